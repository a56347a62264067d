#pragma once
// Screen: size of the render surface and phone display settings. The renderer sets the size when a window
// exists; headless runs keep the settable value (default 1280 x 720).
#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    // Render resolution request (the renderer listens); width and height read the new size at once.
    static void SetResolution(int width, int height, bool fullScreen);
    static Event<int, int, bool>& resolutionChanged();
    // The display's own size (what width/height start as).
    static Resolution currentResolution();
    // Set by the renderer (window size) or by tests: changes both the display size and width/height.
    static void SetDisplaySize(int width, int height);

    static bool fullScreen();
    static void SetFullScreen(bool value);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static float dpi();
    static void SetDpi(float value);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    // The part of the screen not covered by notches (whole screen by default).
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
};

}  // namespace Engine
