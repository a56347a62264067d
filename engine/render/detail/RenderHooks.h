#pragma once
// Engine-internal hooks of the render module for the input, interface and debug-panel modules. Game code
// does not use them.
#include "engine/render/ScreenBatch.h"

#include <functional>

namespace Engine {
class Renderer;
}

namespace Engine::RenderHooks {

// `sdlEvent` is a `const SDL_Event*`. Listeners run in ascending order during the Input phase's event pump,
// before any system's Input(); window-close also calls Application::Quit().
int AddEventListener(std::function<void(const void* sdlEvent)> listener, int order = 0);
void RemoveEventListener(int id);

// After every camera has drawn, into the back buffer, in ascending order.
int AddOverlay(std::function<void(ScreenBatch& batch)> callback, int order = 0);
void RemoveOverlay(int id);

// After the overlays, with the window's own framebuffer bound and the back buffer already shown in it (the
// debug panels draw here at window resolution). Not part of screenshots.
int AddPresentHook(std::function<void()> callback, int order = 0);
void RemovePresentHook(int id);

// `SDL_Window*` and `SDL_GLContext` of the open window, null without one.
void* NativeWindow();
void* GlContext();
// Without a window the cameras cull only the renderers whose visibility something reads this frame (an
// animator's culling): each asks here before the frame is drawn. With a window every renderer is culled.
void WatchVisibility(const Renderer& renderer);

// GL name of a texture's uploaded copy (0 without a device), for modules that draw with GL themselves.
unsigned TextureHandle(const Texture& texture);

}  // namespace Engine::RenderHooks
