/*
 * Holds the screen settings in one shared state that the static Screen methods read and write.
 * Display size and current resolution are separate: SetDisplaySize changes both silently, while
 * SetResolution changes only the latter and notifies listeners.
 */
#include "engine/core/Screen.h"

namespace Engine {
namespace {

struct ScreenState {
    int displayWidth = 1280;
    int displayHeight = 720;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool safeAreaSet = false;
    Rect safeArea;
    Event<int, int, bool> resolutionChanged;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

namespace Detail {
// Restores the defaults and drops the resolutionChanged listeners, which must subscribe again
// afterwards.
void ResetScreenState() {
    ScreenState& s = S();
    s.resolutionChanged.Clear();
    s = ScreenState{};
}
}  // namespace Detail

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = S();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    // Raised after all three fields are stored, so listeners read the new values, and even when
    // nothing differs.
    s.resolutionChanged.Invoke(width, height, fullScreen);
}

Event<int, int, bool>& Screen::resolutionChanged() { return S().resolutionChanged; }
Resolution Screen::currentResolution() { return Resolution{S().displayWidth, S().displayHeight, 60}; }

void Screen::SetDisplaySize(int width, int height) {
    ScreenState& s = S();
    s.displayWidth = s.width = width;
    s.displayHeight = s.height = height;
}

bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetFullScreen(bool value) { S().fullScreen = value; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }
float Screen::dpi() { return S().dpi; }
void Screen::SetDpi(float value) { S().dpi = value; }
ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation value) { S().orientation = value; }

Rect Screen::safeArea() {
    const ScreenState& s = S();
    // Until an area is set, this follows the current resolution: 1280 by 720 gives a rectangle
    // from 0, 0 with that size. A set area stays fixed through resolution changes.
    return s.safeAreaSet ? s.safeArea : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    S().safeAreaSet = true;
}

}  // namespace Engine
