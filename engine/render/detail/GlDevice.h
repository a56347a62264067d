#pragma once
// The SDL window and its OpenGL 3.3 core context. Private to engine/render (and the modules that need the raw
// window, such as the debug panels): no public header includes this.
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Detail {

struct DeviceConfig {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false;
};

class GlDevice {
public:
    // Creates the window and the context; nullptr with `error` filled when the platform refuses.
    static std::unique_ptr<GlDevice> Create(const DeviceConfig& config, std::string& error);
    ~GlDevice();
    // The window was destroyed under us: its context and window are let go without the calls that destroy
    // them (each would only be refused by the display server, and on X11 end the process).
    void Abandon();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    SDL_Window* window() const { return window_; }
    void* context() const { return context_; }
    // Size of the default framebuffer in pixels (may differ from the window size on high-dpi screens).
    void DrawableSize(int& width, int& height) const;
    void SetVSync(bool on);
    bool vSync() const { return vsync_; }
    void SetTitle(const std::string& title);
    void Swap();
    void MakeCurrent();
    const std::string& rendererName() const { return renderer_; }
    const std::string& videoDriver() const { return driver_; }

private:
    GlDevice() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool ownsVideo_ = false;
    std::string renderer_;
    std::string driver_;
};

}  // namespace Engine::Detail
