#pragma once
// The game window and its GL context. Without Open the renderer is the null renderer: components work,
// nothing is drawn. The same binary runs under X, Wayland or SDL_VIDEODRIVER=offscreen.
#include <string>

namespace Engine {

struct WindowSettings {
    std::string title = "Superhero";
    int width = 1280;   // below 1: an error in the log and 1280 x 720
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false;
    bool vSync = false;  // benchmarks keep it off
};

class Window {
public:
    // False (with the reason in the log) when no window or no GL 3.3 context can be had.
    static bool Open(const WindowSettings& settings = {});
    static void Close();
    static bool isOpen();
    // Window size in pixels (0 without a window).
    static int width();
    static int height();
    static void SetVSync(bool on);
    static void SetTitle(const std::string& title);
    // Extra factor on the quality level's render scale (0.25..2); the back buffer is the window size times both.
    static void SetResolutionScale(float scale);
    static float resolutionScale();
    // Screen pixels (Screen::width x height) per window pixel: input maps mouse positions with it.
    static float screenPixelsPerWindowPixelX();
    static float screenPixelsPerWindowPixelY();
    // "llvmpipe (LLVM 15) / 4.5 (Core Profile) Mesa ..." or empty.
    static std::string rendererName();
    // Blocks until the GPU has finished every command so far (benchmarks time whole frames with it).
    static void WaitForGpu();
    // Draw calls and drawn renderers of the last frame (for the debug panels and benchmarks).
    static int drawCallsLastFrame();
    static int visibleRenderersLastFrame();
};

}  // namespace Engine
