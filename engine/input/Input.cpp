/*
 * Answers the static queries of Input and Cursor from the single InputSystem, keeping no device
 * state here. Mouse button numbers and key names are first translated into key codes, and the
 * classic button names into short key lists. Each query then asks the system whether such a code
 * is held, went down or went up. The Cursor setters store their value in the same system and then
 * have it applied.
 */
#include "engine/input/Input.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/detail/InputSystem.h"

#include <fmt/format.h>

namespace Engine {

using Detail::InputSystem;

namespace {

InputSystem& S() { return InputSystem::Get(); }

int Code(KeyCode key) { return static_cast<int>(key); }

// An unknown name is logged on every call, so a query repeated each frame logs each frame.
std::optional<KeyCode> Named(std::string_view name) {
    auto key = KeyCodeFromName(name);
    if (!key) Log::Error("Input Key named: {} is unknown", name);
    return key;
}

// On false `code` is left untouched. Callers join this with && so that the system is not asked
// about a button outside 0..6.
bool MouseCode(int button, int& code) {
    if (button < 0 || button > 6) return false;
    code = Code(KeyCode::Mouse0) + button;
    return true;
}

enum class NamedButton { Fire1, Fire2, Fire3, Jump, Submit, Cancel, Unknown };

// The match is exact and case-sensitive, unlike key names, which KeyCodeFromName lowers first:
// "jump" is Unknown here.
NamedButton ButtonOf(std::string_view name) {
    if (name == "Fire1") return NamedButton::Fire1;
    if (name == "Fire2") return NamedButton::Fire2;
    if (name == "Fire3") return NamedButton::Fire3;
    if (name == "Jump") return NamedButton::Jump;
    if (name == "Submit") return NamedButton::Submit;
    if (name == "Cancel") return NamedButton::Cancel;
    return NamedButton::Unknown;
}

// Keys of the classic named buttons.
std::initializer_list<KeyCode> KeysOf(NamedButton b) {
    // The lists are static because an initializer_list does not own its elements: returning a copy
    // of an automatic one would leave the caller with a dead array.
    static const std::initializer_list<KeyCode> fire1 = {KeyCode::LeftControl, KeyCode::Mouse0};
    static const std::initializer_list<KeyCode> fire2 = {KeyCode::LeftAlt, KeyCode::Mouse1};
    static const std::initializer_list<KeyCode> fire3 = {KeyCode::LeftShift, KeyCode::Mouse2};
    static const std::initializer_list<KeyCode> jump = {KeyCode::Space};
    static const std::initializer_list<KeyCode> submit = {KeyCode::Return, KeyCode::KeypadEnter};
    static const std::initializer_list<KeyCode> cancel = {KeyCode::Escape};
    static const std::initializer_list<KeyCode> none = {};
    switch (b) {
        case NamedButton::Fire1: return fire1;
        case NamedButton::Fire2: return fire2;
        case NamedButton::Fire3: return fire3;
        case NamedButton::Jump: return jump;
        case NamedButton::Submit: return submit;
        case NamedButton::Cancel: return cancel;
        case NamedButton::Unknown: break;
    }
    return none;
}

// Applies the test to each key on its own, not to the button as a whole. With left ctrl held, a
// click still makes GetButtonDown("Fire1") true, and letting go of the mouse makes GetButtonUp
// true while ctrl stays down.
template <typename Test>
bool AnyKeyOf(std::string_view name, Test test) {
    const NamedButton b = ButtonOf(name);
    if (b == NamedButton::Unknown) {
        Log::Error("Input Button {} is not set up", name);
        return false;
    }
    for (KeyCode k : KeysOf(b))
        if (test(Code(k))) return true;
    return false;
}

// Each side adds at most 1 because the loop stops at its first held key. The result is -1, 0 or 1,
// and opposite keys cancel to 0.
float RawKeys(const InputSystem& s, std::initializer_list<KeyCode> negative, std::initializer_list<KeyCode> positive) {
    float v = 0.0f;
    for (KeyCode k : positive)
        if (s.held(Code(k))) {
            v += 1.0f;
            break;
        }
    for (KeyCode k : negative)
        if (s.held(Code(k))) {
            v -= 1.0f;
            break;
        }
    return v;
}

}  // namespace

void Input::Initialize() { (void)S(); }

bool Input::GetKey(KeyCode key) { return S().held(Code(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().down(Code(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().up(Code(key)); }

bool Input::GetKey(std::string_view name) {
    auto k = Named(name);
    // The && keeps an empty optional from being dereferenced; an unknown name reads false.
    return k && GetKey(*k);
}
bool Input::GetKeyDown(std::string_view name) {
    auto k = Named(name);
    return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(std::string_view name) {
    auto k = Named(name);
    return k && GetKeyUp(*k);
}

bool Input::anyKey() { return S().anyHeld(); }
bool Input::anyKeyDown() { return S().anyDown(); }

bool Input::GetMouseButton(int button) {
    int code = 0;
    return MouseCode(button, code) && S().held(code);
}
bool Input::GetMouseButtonDown(int button) {
    int code = 0;
    return MouseCode(button, code) && S().down(code);
}
bool Input::GetMouseButtonUp(int button) {
    int code = 0;
    return MouseCode(button, code) && S().up(code);
}

Vector3 Input::mousePosition() {
    const Vector2 m = S().mouse();
    // Pixel coordinates pass through unchanged; z only fills the vector.
    return {m.x, m.y, 0.0f};
}
Vector2 Input::mouseDelta() { return S().mouseDelta(); }
Vector2 Input::mouseScrollDelta() { return S().scroll(); }

int Input::touchCount() { return static_cast<int>(S().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    // The size is cast to int so that a negative index is compared as signed. With two touches, 0
    // and 1 are valid and 2 throws. The touch is returned by value, so the caller keeps its own
    // copy.
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw Error(fmt::format("Index out of bounds: touch {} of {}", index, t.size()));
    return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches(); }
// The answer can change during a run: it turns true when a real touch has been seen, and follows
// the mouse setting otherwise.
bool Input::touchSupported() { return S().realTouchSeen || S().mouseActsAsTouch; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::mouseActsAsTouch() { return S().mouseActsAsTouch; }
void Input::SetMouseActsAsTouch(bool enabled) { S().mouseActsAsTouch = enabled; }
const std::string& Input::inputString() { return S().text(); }

// Only these two axes are eased, kept under indices 0 and 1. Other names fall through to the raw
// reading, which also reports unknown ones.
float Input::GetAxis(std::string_view name) {
    InputSystem& s = S();
    if (name == "Horizontal") return s.smoothedAxis(0);
    if (name == "Vertical") return s.smoothedAxis(1);
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    InputSystem& s = S();
    if (name == "Horizontal")
        return RawKeys(s, {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D});
    if (name == "Vertical") return RawKeys(s, {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W});
    // Mouse axes are this frame's motion, not a position or a speed: 20 pixels to the right read
    // as 2.0. They are not limited to -1..1 as the key axes are.
    if (name == "Mouse X") return s.mouseDelta().x * 0.1f;
    if (name == "Mouse Y") return s.mouseDelta().y * 0.1f;
    // Only vertical scrolling reaches this axis; the horizontal part is available through
    // mouseScrollDelta().
    if (name == "Mouse ScrollWheel") return s.scroll().y * 0.1f;
    Log::Error("Input Axis {} is not setup.", name);
    return 0.0f;
}

bool Input::GetButton(std::string_view name) {
    InputSystem& s = S();
    return AnyKeyOf(name, [&s](int code) { return s.held(code); });
}
bool Input::GetButtonDown(std::string_view name) {
    InputSystem& s = S();
    return AnyKeyOf(name, [&s](int code) { return s.down(code); });
}
bool Input::GetButtonUp(std::string_view name) {
    InputSystem& s = S();
    return AnyKeyOf(name, [&s](int code) { return s.up(code); });
}

// Raw axes are not affected: GetAxisRaw works them out from the held keys on each call.
void Input::ResetInputAxes() { S().ResetSmoothedAxes(); }

// Cursor ----------------------------------------------------------------------------------------------------

CursorLockMode Cursor::lockState() { return S().lockState; }

void Cursor::SetLockState(CursorLockMode mode) {
    InputSystem& s = S();
    // Setting the mode already in force does nothing, so callers may repeat it each frame without
    // the cursor being applied again.
    if (s.lockState == mode) return;
    // The mode is stored first because ApplyCursor takes no argument and works from the system's
    // own state.
    s.lockState = mode;
    s.ApplyCursor();
}

bool Cursor::visible() { return S().cursorVisible; }

// Unlike SetLockState, this applies the cursor even when the value is unchanged.
void Cursor::SetVisible(bool visible) {
    InputSystem& s = S();
    s.cursorVisible = visible;
    s.ApplyCursor();
}

}  // namespace Engine
