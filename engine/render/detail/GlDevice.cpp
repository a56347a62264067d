/*
 * Brings up SDL video, a window and an OpenGL 3.3 core context as one owned unit, then wraps the
 * per-window calls on it. Create builds in stages, and each stage stores its handle in the device
 * before the next begins. A failure at any stage fills the error text and returns null, and the
 * destructor then releases just the stages that were reached. The window and context calls need a
 * device that Create returned and that Abandon has not emptied.
 */
#include "engine/render/detail/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"

#include <SDL.h>

namespace Engine::Detail {

std::unique_ptr<GlDevice> GlDevice::Create(const DeviceConfig& config, std::string& error) {
    std::unique_ptr<GlDevice> device(new GlDevice());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video device: ") + SDL_GetError() +
                " (run with SDL_VIDEODRIVER=offscreen where there is no display)";
        return nullptr;
    }
    // Set only after the init succeeded, so a failed init is not paired with a quit in the
    // destructor.
    device->ownsVideo_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver()) device->driver_ = driver;

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // No alpha in the window: nothing reads it back, and a compositor would show the desktop through pixels
    // whose alpha is below 1 (cameras clear with their background's alpha).
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Desktop fullscreen keeps the desktop's resolution, so config.width and config.height do not
    // set the drawn size then.
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    device->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       config.width, config.height, flags);
    if (!device->window_) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    device->context_ = SDL_GL_CreateContext(device->window_);
    if (!device->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(device->window_, static_cast<SDL_GLContext>(device->context_));
    // epoxy encodes the version as major * 10 + minor (4.1 gives 41) and needs a current context
    // to query it.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is required, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    device->renderer_ = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
    device->SetVSync(false);
    return device;
}

// Teardown reverses creation: the context goes before its window, and the video subsystem last.
GlDevice::~GlDevice() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Forgets the handles without releasing them, which turns the destructor into a no-op.
void GlDevice::Abandon() {
    context_ = nullptr;
    window_ = nullptr;
    ownsVideo_ = false;
}

// Size in pixels, which high-DPI displays can make larger than the window size: 800x600 at 2x
// scale gives 1600x1200.
void GlDevice::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlDevice::SetVSync(bool on) {
    // Adaptive sync first, then plain; offscreen drivers may refuse both, which is harmless.
    if (on) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // Records the requested setting, whether or not the driver accepted an interval.
    vsync_ = on;
}

void GlDevice::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void GlDevice::Swap() { SDL_GL_SwapWindow(window_); }

void GlDevice::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

}  // namespace Engine::Detail
