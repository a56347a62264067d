#pragma once
// Internal to engine/input: the input module's engine system. It queues device events (window events handed
// over by the render module's event pump, or injected ones) and turns them into the frame's key, mouse and
// touch state at the start of the Input phase; then it runs the desktop key map.
#include "engine/core/EngineSystem.h"
#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace Engine::Detail {

struct DeviceEvent {
    enum class Kind {
        KeyDown, KeyUp, MouseMove, MouseDelta, MouseDown, MouseUp, Wheel,
        ContactDown, ContactMove, ContactUp, ContactCancel, Text, FocusLost
    };
    Kind kind = Kind::KeyDown;
    int code = 0;      // key code, mouse button or contact
    Vector2 value;     // position, delta or wheel
    std::string text;
};

// The contact number the left mouse button uses when it acts as a finger.
inline constexpr int kMouseContact = std::numeric_limits<int>::min();

class InputSystem final : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    static InputSystem& Get();
    static InputSystem* Find();

    int order() const override { return -90; }  // after the window's event pump, before the interface
    void Input() override;
    void ApplicationFocus(bool focused) override;

    void Queue(DeviceEvent event) { queue_.push_back(std::move(event)); }
    void HandleWindowEvent(const void* sdlEvent);

    // Frame state.
    bool held(int code) const { return Valid(code) && keys_[static_cast<std::size_t>(code)].held; }
    bool down(int code) const { return Valid(code) && keys_[static_cast<std::size_t>(code)].downFrame == frame_; }
    bool up(int code) const { return Valid(code) && keys_[static_cast<std::size_t>(code)].upFrame == frame_; }
    bool anyHeld() const;
    bool anyDown() const;
    Vector2 mouse() const { return mouse_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 scroll() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::string& text() const { return text_; }
    float smoothedAxis(int which) const { return smoothed_[static_cast<std::size_t>(which)]; }
    void ResetSmoothedAxes() { smoothed_ = {}; }

    // The debug overlay has the mouse / keyboard: presses do not reach the game (releases still do).
    bool overlayCapturesMouse = false;
    bool overlayCapturesKeyboard = false;
    // Mouse buttons as the device has them, whoever has the mouse (what the overlay reads).
    bool rawMouseHeld(int button) const { return button >= 0 && button < 8 && rawMouse_[static_cast<std::size_t>(button)]; }

    bool multiTouch = true;
    bool mouseActsAsTouch = true;
    bool realTouchSeen = false;
    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;
    void ApplyCursor();

    // What the desktop key map wrote last frame (reset with the runtime).
    std::vector<float> keyMapAxes;
    std::vector<bool> keyMapButtons;
    float keyMapLookX = 0.0f, keyMapLookY = 0.0f;
    // Mouse buttons that went down while the cursor was free (the click that takes the pointer back): they
    // do not count as the game's buttons until let go.
    std::vector<bool> keyMapMouseFromFree;

private:
    struct KeyState {
        bool held = false;
        bool releaseNext = false;  // released in the frame it went down: report the release next frame
        int downFrame = -5;
        int upFrame = -5;
    };
    struct Contact {
        int contact = 0;
        int fingerId = 0;
        Vector2 position, start, previous;
        bool began = false, moved = false, ended = false, canceled = false;
        bool endNext = false, cancelNext = false;
        int tapCount = 1;
    };
    static bool Valid(int code) { return code > 0 && code < kKeyCodeCount; }

    void BeginFrame();
    void Apply(const DeviceEvent& e);
    void Press(int code);
    void Release(int code);
    void ContactDown(int contact, const Vector2& p);
    void ContactMove(int contact, const Vector2& p);
    void ContactEnd(int contact, bool cancel);
    void ReleaseEverything();
    void BuildTouches();
    void UpdateSmoothedAxes();
    Contact* FindLive(int contact);

    std::vector<DeviceEvent> queue_;
    std::array<KeyState, kKeyCodeCount> keys_{};
    int frame_ = -1;
    Vector2 mouse_;
    Vector2 mouseDelta_;
    Vector2 scroll_;
    std::string text_;
    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
    Vector2 lastTapPosition_;
    double lastTapTime_ = -10.0;
    int lastTapCount_ = 0;
    std::array<float, 2> smoothed_{};
    std::array<bool, 8> rawMouse_{};
    int listener_ = 0;
};

// The desktop key map's frame step (DesktopKeyMap.cpp).
void RunDesktopKeyMap(InputSystem& system);

}  // namespace Engine::Detail
