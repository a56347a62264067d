/*
 * Turns SDL window events into the frame's keyboard, mouse, touch and text state.
 * HandleWindowEvent translates an event and queues it; Input takes the queue once a frame and
 * applies it in arrival order, so the held, down and up queries change at one point in the frame.
 * The order in Input matters: frame_ is set first because Press and Release stamp it, then
 * BeginFrame settles what the previous frame postponed. Touches, smoothed axes and the desktop key
 * map come last because they read the finished state. A press and release arriving in the same
 * frame are spread over two frames, for keys and contacts alike.
 */
#include "engine/input/detail/InputSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/render/detail/RenderHooks.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Physical keys (scan codes), so WASD stays under the left hand whatever the keyboard layout.
KeyCode FromScancode(SDL_Scancode sc) {
    // Both enums list the letters without gaps, so an offset is enough: SDL_SCANCODE_D is 3 past A
    // and gives 97 + 3 = 100, KeyCode::D.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9, while KeyCode has it before 1, so the offset covers 1 to 9 only and 0
    // has its own case below. The keypad digits work the same way.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    // F13 does not follow F12 in SDL's scan codes, so these three need a range of their own
    // although the KeyCode values run on.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (sc - SDL_SCANCODE_F13));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
        case SDL_SCANCODE_PRINTSCREEN: return KeyCode::Print;
        case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDL_SCANCODE_MENU: return KeyCode::Menu;
        case SDL_SCANCODE_HELP: return KeyCode::Help;
        case SDL_SCANCODE_SYSREQ: return KeyCode::SysReq;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_LGUI: return KeyCode::LeftWindows;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_RGUI: return KeyCode::RightWindows;
        case SDL_SCANCODE_MODE: return KeyCode::AltGr;
        // None makes HandleWindowEvent drop the event, so an unmapped key never reaches the key
        // table.
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2, matching
// Mouse1 and Mouse2. A button without an index gives -1 and its event is dropped.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// Window coordinates (top-left origin, window points) to screen pixels (bottom-left origin).
Vector2 ToScreen(Uint32 windowId, float x, float y) {
    // The size stays 0 when the window no longer exists, and the scale then falls back to 1
    // instead of dividing by zero.
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
    // With an 800x600 window on a 1600x1200 screen both scales are 2, so the point (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100).
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

// Same scaling as ToScreen, but a movement has no origin, so y only changes sign: with a scale of
// 2, (3, 4) becomes (6, -8).
Vector2 ScaleDelta(Uint32 windowId, float dx, float dy) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    const float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
    return {dx * sx, -dy * sy};
}

// Keeping the low 30 bits makes the number non-negative, so a finger can never be taken for
// kMouseContact, the smallest int.
int ContactOfFinger(SDL_FingerID finger) { return static_cast<int>(finger & 0x3fffffff); }

// Limits for chaining taps, in screen pixels and seconds. Both are measured from where and when
// the last contact ended to where and when the next one begins.
constexpr float kTapDistance = 30.0f;
constexpr double kTapInterval = 0.5;

}  // namespace

// The listener captures this, so it must be removed before the object goes away; the destructor
// does that.
InputSystem::InputSystem() {
    listener_ = RenderHooks::AddEventListener([this](const void* e) { HandleWindowEvent(e); }, 0);
}

InputSystem::~InputSystem() {
    if (listener_) RenderHooks::RemoveEventListener(listener_);
    // Relative mode is state of SDL, not of this object, and would otherwise stay on after it is
    // gone.
    if (lockState != CursorLockMode::None && RenderHooks::NativeWindow()) SDL_SetRelativeMouseMode(SDL_FALSE);
}

InputSystem& InputSystem::Get() { return Runtime::GetOrCreateSystem<InputSystem>(); }
InputSystem* InputSystem::Find() { return Runtime::FindSystem<InputSystem>(); }

// The pointer must refer to an SDL_Event; the cast is not checked. An early return drops the
// event, and what is left reaches the single Queue call at the end. lockState is read when the
// event arrives, not when it is applied, so it decides here whether a motion becomes a delta or a
// position.
void InputSystem::HandleWindowEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    DeviceEvent d;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends further key downs while a key is held; they are not new presses.
            if (e.key.repeat) return;
            const KeyCode key = FromScancode(e.key.keysym.scancode);
            if (key == KeyCode::None) return;
            d.kind = e.type == SDL_KEYDOWN ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp;
            d.code = static_cast<int>(key);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // made from a finger: the finger is reported
            // While locked only the relative motion counts, so mouse_ keeps the position it had
            // before.
            if (lockState == CursorLockMode::Locked) {
                d.kind = DeviceEvent::Kind::MouseDelta;
                d.value = ScaleDelta(e.motion.windowID, static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
            } else {
                d.kind = DeviceEvent::Kind::MouseMove;
                d.value = ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const int b = MouseButtonIndex(e.button.button);
            if (b < 0) return;
            // The position is queued ahead of the button, so a press lands where the click
            // happened even if no motion event came first. Apply starts the mouse's contact at
            // mouse_, which this move has just set.
            if (lockState != CursorLockMode::Locked) {
                DeviceEvent move;
                move.kind = DeviceEvent::Kind::MouseMove;
                move.value = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                Queue(move);
            }
            d.kind = e.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Kind::MouseDown : DeviceEvent::Kind::MouseUp;
            d.code = b;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            d.kind = DeviceEvent::Kind::Wheel;
            d.value = Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
            // A flipped wheel reports both axes with the opposite sign; negating them gives one
            // convention for all devices.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d.value = -d.value;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            realTouchSeen = true;
            d.kind = e.type == SDL_FINGERDOWN   ? DeviceEvent::Kind::ContactDown
                     : e.type == SDL_FINGERUP ? DeviceEvent::Kind::ContactUp
                                              : DeviceEvent::Kind::ContactMove;
            d.code = ContactOfFinger(e.tfinger.fingerId);
            // SDL gives finger positions as fractions from the top-left corner. On a 1000x500
            // screen (0.25, 0.2) becomes (250, 0.8 * 500) = (250, 400).
            d.value = Vector2(e.tfinger.x * static_cast<float>(Screen::width()),
                              (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
            break;
        }
        case SDL_TEXTINPUT:
            d.kind = DeviceEvent::Kind::Text;
            d.text = e.text.text;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            d.kind = DeviceEvent::Kind::FocusLost;
            break;
        default: return;
    }
    Queue(std::move(d));
}

// Focus loss can come from here and from the window event too. A repeat does no harm, because
// ReleaseEverything skips what is already let go. Gaining focus queues nothing.
void InputSystem::ApplicationFocus(bool focused) {
    if (!focused) Queue(DeviceEvent{DeviceEvent::Kind::FocusLost, 0, {}, {}});
}

// Frame -----------------------------------------------------------------------------------------------------

void InputSystem::Input() {
    frame_ = Time::frameCount();
    BeginFrame();
    // Swapping empties the queue before the loop, so anything queued from here on waits for the
    // next frame and cannot disturb the iteration.
    std::vector<DeviceEvent> events;
    events.swap(queue_);
    for (const DeviceEvent& e : events) Apply(e);
    BuildTouches();
    UpdateSmoothedAxes();
    RunDesktopKeyMap(*this);
}

void InputSystem::BeginFrame() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        KeyState& k = keys_[i];
        // A key pressed and released in frame 10 has downFrame 10 and stays held; here, in frame
        // 11, it gets upFrame 11. Code that polls once a frame therefore sees both.
        if (k.releaseNext) {
            k.releaseNext = false;
            k.held = false;
            k.upFrame = frame_;
        }
    }
    // Finished contacts were kept through the last frame so that their final phase showed in the
    // touches. They must be erased before the loop below turns postponed ends into real ones, or a
    // quick tap would vanish without its Ended phase.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.ended || c.canceled; }),
                    contacts_.end());
    for (Contact& c : contacts_) {
        c.began = false;
        c.moved = false;
        // Taken before this frame's events, so that position minus previous is the whole movement
        // of one frame.
        c.previous = c.position;
        if (c.endNext) {
            c.endNext = false;
            c.ended = true;
        }
        if (c.cancelNext) {
            c.cancelNext = false;
            c.canceled = true;
        }
    }
    // These are totals for one frame; mouse_ itself carries over.
    mouseDelta_ = Vector2::zero;
    scroll_ = Vector2::zero;
    text_.clear();
}

void InputSystem::Press(int code) {
    if (!Valid(code)) return;
    KeyState& k = keys_[static_cast<std::size_t>(code)];
    // A key already down keeps its first downFrame. With a release pending, a new press cancels
    // that release: down, up, down within one frame leaves the key held.
    if (k.held && !k.releaseNext) return;
    k.releaseNext = false;
    k.held = true;
    k.downFrame = frame_;
}

void InputSystem::Release(int code) {
    if (!Valid(code)) return;
    KeyState& k = keys_[static_cast<std::size_t>(code)];
    // A release without a press is ignored, so a key whose press the overlay took never reports
    // up.
    if (!k.held) return;
    if (k.downFrame == frame_) {
        k.releaseNext = true;
        return;
    }
    k.held = false;
    k.upFrame = frame_;
}

// Finds a contact that has neither finished nor is due to finish, so a finger that returns at once
// gets a new contact while the old one plays out. The pointer is valid only until contacts_ grows
// or is erased from.
InputSystem::Contact* InputSystem::FindLive(int contact) {
    for (Contact& c : contacts_)
        if (c.contact == contact && !c.ended && !c.canceled && !c.endNext && !c.cancelNext) return &c;
    return nullptr;
}

void InputSystem::ContactDown(int contact, const Vector2& p) {
    // A second down for a live contact counts as a move, which keeps one live entry per contact
    // number.
    if (FindLive(contact)) {
        ContactMove(contact, p);
        return;
    }
    // Contacts still finishing count as users of their id, so two touches in one frame never share
    // one. With 0 and 2 taken, the new finger gets 1.
    int id = 0;
    while (std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) { return c.fingerId == id; })) ++id;
    Contact c;
    c.contact = contact;
    c.fingerId = id;
    c.position = c.start = c.previous = p;
    c.began = true;
    const double now = Time::realtimeSinceStartupAsDouble();
    // If the last contact ended 0.3 s ago and 10 pixels away with a count of 1, this one gets 2.
    // Otherwise the count stays at its default of 1.
    if (now - lastTapTime_ <= kTapInterval && Vector2::Distance(p, lastTapPosition_) <= kTapDistance)
        c.tapCount = lastTapCount_ + 1;
    contacts_.push_back(c);
}

void InputSystem::ContactMove(int contact, const Vector2& p) {
    if (Contact* c = FindLive(contact)) {
        c->position = p;
        c->moved = true;
    }
}

void InputSystem::ContactEnd(int contact, bool cancel) {
    Contact* c = FindLive(contact);
    if (!c) return;
    // A cancelled contact leaves the tap record alone, so it cannot start or extend a multi-tap.
    if (!cancel) {
        lastTapTime_ = Time::realtimeSinceStartupAsDouble();
        lastTapPosition_ = c->position;
        lastTapCount_ = c->tapCount;
    }
    // A contact that began this frame must be seen as Began first; its end is left for the next
    // BeginFrame.
    if (c->began) {
        (cancel ? c->cancelNext : c->endNext) = true;
    } else {
        (cancel ? c->canceled : c->ended) = true;
    }
}

// Applies the same one-frame delay as Release. Contacts are cancelled, not ended, so losing focus
// never counts as a tap.
void InputSystem::ReleaseEverything() {
    for (int code = 1; code < kKeyCodeCount; ++code) {
        KeyState& k = keys_[static_cast<std::size_t>(code)];
        if (!k.held || k.releaseNext) continue;
        if (k.downFrame == frame_) {
            k.releaseNext = true;
        } else {
            k.held = false;
            k.upFrame = frame_;
        }
    }
    std::vector<int> live;
    for (const Contact& c : contacts_)
        if (!c.ended && !c.canceled && !c.endNext && !c.cancelNext) live.push_back(c.contact);
    for (int contact : live) ContactEnd(contact, true);
}

void InputSystem::Apply(const DeviceEvent& e) {
    using K = DeviceEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
            if (!overlayCapturesKeyboard) Press(e.code);
            break;
        // Releases ignore the overlay flags; otherwise a key pressed before the overlay took the
        // keyboard would stay held.
        case K::KeyUp: Release(e.code); break;
        case K::MouseMove:
            // The difference needs the old mouse_, so it is added before the position is replaced.
            // Moves in one frame add up: from x 10 to 14 to 20 gives 10.
            mouseDelta_ += e.value - mouse_;
            mouse_ = e.value;
            ContactMove(kMouseContact, mouse_);
            break;
        case K::MouseDelta: mouseDelta_ += e.value; break;
        case K::MouseDown:
            // Recorded before the capture check, since the overlay reads these flags while the
            // game's press is held back.
            if (e.code >= 0 && e.code < 8) rawMouse_[static_cast<std::size_t>(e.code)] = true;
            if (overlayCapturesMouse) break;
            Press(static_cast<int>(KeyCode::Mouse0) + e.code);
            if (e.code == 0 && mouseActsAsTouch && lockState != CursorLockMode::Locked) ContactDown(kMouseContact, mouse_);
            break;
        case K::MouseUp:
            if (e.code >= 0 && e.code < 8) rawMouse_[static_cast<std::size_t>(e.code)] = false;
            Release(static_cast<int>(KeyCode::Mouse0) + e.code);
            // Does nothing if the mouse has no live contact, so it also ends one correctly when
            // mouseActsAsTouch was switched off during the press.
            if (e.code == 0) ContactEnd(kMouseContact, false);
            break;
        case K::Wheel:
            if (!overlayCapturesMouse) scroll_ += e.value;
            break;
        case K::ContactDown: ContactDown(e.code, e.value); break;
        case K::ContactMove: ContactMove(e.code, e.value); break;
        case K::ContactUp: ContactEnd(e.code, false); break;
        case K::ContactCancel: ContactEnd(e.code, true); break;
        case K::Text:
            if (!overlayCapturesKeyboard) text_ += e.text;
            break;
        case K::FocusLost:
            rawMouse_ = {};
            ReleaseEverything();
            break;
    }
}

void InputSystem::BuildTouches() {
    touches_.clear();
    std::vector<const Contact*> order;
    for (const Contact& c : contacts_) order.push_back(&c);
    // contacts_ is in order of arrival, and a freed low id may go to a late finger, so the list is
    // sorted by fingerId.
    std::stable_sort(order.begin(), order.end(), [](const Contact* a, const Contact* b) { return a->fingerId < b->fingerId; });
    const float dt = Time::unscaledDeltaTime();
    for (const Contact* c : order) {
        // Without multi-touch only the contact with the lowest fingerId is reported.
        if (!multiTouch && !touches_.empty()) break;
        Touch t;
        t.SetFingerId(c->fingerId);
        t.SetPosition(c->position);
        t.SetRawPosition(c->start);
        // A contact may move in the frame it begins; its delta is still reported as zero.
        t.SetDeltaPosition(c->began ? Vector2::zero : c->position - c->previous);
        t.SetDeltaTime(dt);
        t.SetTapCount(c->tapCount);
        t.SetType(c->contact == kMouseContact ? TouchType::Indirect : TouchType::Direct);
        TouchPhase phase = TouchPhase::Stationary;
        // Began wins over the other phases. A contact that moved and came back to the same point
        // within the frame counts as Stationary.
        if (c->began) phase = TouchPhase::Began;
        else if (c->ended) phase = TouchPhase::Ended;
        else if (c->canceled) phase = TouchPhase::Canceled;
        else if (c->moved && t.deltaPosition().sqrMagnitude() > 0.0f) phase = TouchPhase::Moved;
        t.SetPhase(phase);
        touches_.push_back(t);
    }
}

void InputSystem::UpdateSmoothedAxes() {
    // "Horizontal" and "Vertical" as desktop games expect them: ease in and out at 3 units a second.
    const float dt = Time::unscaledDeltaTime();
    // Two keys for the same direction count once, and opposite directions cancel to 0.
    const auto raw = [this](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0.0f;
        if (held(static_cast<int>(pos1)) || held(static_cast<int>(pos2))) v += 1.0f;
        if (held(static_cast<int>(neg1)) || held(static_cast<int>(neg2))) v -= 1.0f;
        return v;
    };
    const float targets[2] = {raw(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
                              raw(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
    for (int i = 0; i < 2; ++i) {
        float& v = smoothed_[static_cast<std::size_t>(i)];
        const float target = targets[i];
        if (target != 0.0f && v * target < 0.0f) v = 0.0f;  // snap through zero on reversal
        const float step = 3.0f * dt;
        // Landing on the target when it is within one step prevents overshoot. With dt 0.02 the
        // step is 0.06, so going from 0 to 1 takes 17 frames, the last one covering the remaining
        // 0.04.
        if (std::fabs(target - v) <= step) v = target;
        else v += target > v ? step : -step;
    }
}

bool InputSystem::anyHeld() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.held; });
}

// Compares frame stamps, so a key tapped within a single frame counts too. The initial downFrame
// of -5 differs from the initial frame_ of -1, so nothing reads as pressed before the first frame.
bool InputSystem::anyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [this](const KeyState& k) { return k.downFrame == frame_; });
}

// Passes lockState and cursorVisible on to SDL; setting those fields does not change the window's
// cursor until this runs. Locked hides the cursor whatever cursorVisible says, and a mode other
// than None keeps the mouse inside the window.
void InputSystem::ApplyCursor() {
    if (!RenderHooks::NativeWindow()) return;
    SDL_SetRelativeMouseMode(lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursorVisible && lockState != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    if (auto* window = static_cast<SDL_Window*>(RenderHooks::NativeWindow()))
        SDL_SetWindowGrab(window, lockState == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
}

}  // namespace Engine::Detail
