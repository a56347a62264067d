/*
 * Forwards to the render system and keeps no window state of its own. Getters and Close go through
 * Find, which may give null, and then return a plain default or do nothing; Open, SetVSync and
 * SetResolutionScale go through Get, which returns an object to call directly.
 */
#include "engine/render/Window.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GlDevice.h"
#include "engine/render/detail/RenderSystem.h"

namespace Engine {

using Detail::RenderSystem;

bool Window::Open(const WindowSettings& settings) { return RenderSystem::Get().OpenWindow(settings); }

void Window::Close() {
    if (auto* s = RenderSystem::Find()) s->CloseWindow();
}

bool Window::isOpen() {
    auto* s = RenderSystem::Find();
    return s && s->hasDevice();
}

int Window::width() {
    auto* s = RenderSystem::Find();
    return s ? s->windowWidth() : 0;
}

int Window::height() {
    auto* s = RenderSystem::Find();
    return s ? s->windowHeight() : 0;
}

void Window::SetVSync(bool on) { RenderSystem::Get().SetVSync(on); }

// Without a device the title is dropped, not kept for a later Open.
void Window::SetTitle(const std::string& title) {
    auto* s = RenderSystem::Find();
    if (s && s->device()) s->device()->SetTitle(title);
}

void Window::SetResolutionScale(float scale) { RenderSystem::Get().SetResolutionScale(scale); }

float Window::resolutionScale() {
    auto* s = RenderSystem::Find();
    return s ? s->resolutionScale() : 1.0f;
}

// A 1280 wide window with a 1920 wide screen gives 1.5. The fallback of 1 also avoids dividing by
// zero when there is no window.
float Window::screenPixelsPerWindowPixelX() {
    const int w = width();
    return w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
}

float Window::screenPixelsPerWindowPixelY() {
    const int h = height();
    return h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
}

std::string Window::rendererName() {
    auto* s = RenderSystem::Find();
    return s && s->device() ? s->device()->rendererName() : std::string();
}

// glFinish needs a GL context, hence the isOpen test.
void Window::WaitForGpu() {
    if (isOpen()) glFinish();
}

int Window::drawCallsLastFrame() {
    auto* s = RenderSystem::Find();
    return s ? s->drawCallsLastFrame() : 0;
}

int Window::visibleRenderersLastFrame() {
    auto* s = RenderSystem::Find();
    return s ? s->visibleRenderersLastFrame() : 0;
}

}  // namespace Engine
