/*
 * Turns held keys, mouse buttons and mouse motion into writes on the virtual axes and buttons of
 * CrossPlatformInputManager, and builds the short key labels shown for them. Settings, the enabled
 * flag and the taken keys sit in one shared state reached through M(). RunDesktopKeyMap reads that
 * state on each pass and keeps what it last wrote in the InputSystem, in arrays matched to the
 * bindings by index. Comparing with those values is what lets it write an axis only while it
 * matters and a button only when it changes.
 */
#include "engine/input/DesktopKeyMap.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/detail/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Engine {
namespace {

// An entry in `taken` exists only while its count is above zero, so contains() alone answers
// whether a key is taken.
struct MapState {
    DesktopKeyMapSettings settings = DesktopKeyMap::Defaults();
    bool enabled = true;
    std::map<KeyCode, int> taken;
};

MapState& M() {
    static MapState state;
    // A new run starts with every key free (the settings are the application's and stay).
    static const bool subscribed = [] {
        // The lambda needs no capture because `state` is static. Being the initialiser of a
        // static, the subscription happens once, on the first call of M(). The enabled flag
        // survives a reset too.
        Runtime::resetting().Add([] { state.taken.clear(); });
        return true;
    }();
    (void)subscribed;
    return state;
}

// Both tests rely on the codes between the two ends being contiguous in KeyCode.
bool IsMouse(KeyCode k) { return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse6; }
bool IsArrow(KeyCode k) { return k >= KeyCode::UpArrow && k <= KeyCode::LeftArrow; }

// The first two keys of a list, arrows left out when anything else is there.
std::string Join(const std::vector<KeyCode>& keys) {
    // An empty list also counts as only arrows, but then the loop does not run and the result is
    // empty.
    const bool onlyArrows = std::all_of(keys.begin(), keys.end(), IsArrow);
    std::string out;
    int taken = 0;
    for (KeyCode k : keys) {
        if (taken == 2 || (IsArrow(k) && !onlyArrows)) continue;
        // The old value of `taken` decides the separator, so only the second label gets a slash:
        // {Mouse0, LeftControl} gives "LMB/Ctrl", while {A, LeftArrow} gives "A".
        out += (taken++ ? "/" : "") + DesktopKeyMap::KeyLabel(k);
    }
    return out;
}

}  // namespace

DesktopKeyMapSettings DesktopKeyMap::Defaults() {
    using K = KeyCode;
    DesktopKeyMapSettings s;
    // The keys follow the member order of KeyAxisBinding: negative first, then positive.
    s.axes = {
        {"Horizontal", {K::A, K::LeftArrow}, {K::D, K::RightArrow}},
        {"Vertical", {K::S, K::DownArrow}, {K::W, K::UpArrow}},
        {"Vertical_Heli", {K::PageDown}, {K::PageUp}},
    };
    s.buttons = {
        {{"Jump"}, {K::Space}},
        {{"Fire"}, {K::Mouse0, K::LeftControl}},
        {{"Aim"}, {K::Mouse1}},
        {{"Sprint"}, {K::LeftShift}},
        {{"ShootRope"}, {K::E}},
        {{"GetIn", "GetOut"}, {K::F}},
        {{"Fly"}, {K::Q}},
        {{"Crouch"}, {K::C}},
        {{"Walk"}, {K::Z}},
        {{"Reset"}, {K::R}},
        {{"Action"}, {K::X}},
        {{"Jab"}, {K::Alpha1}},
        {{"Cross"}, {K::Alpha2}},
        {{"superPower1"}, {K::Alpha3}},
        {{"superPower2"}, {K::Alpha4}},
        {{"superPower3"}, {K::Alpha5}},
        {{"superPower4"}, {K::Alpha6}},
        {{"SuperKick"}, {K::Alpha7}},
        {{"lazer"}, {K::Alpha8}},
        {{"fireball"}, {K::Alpha9}},
        {{"ThrowAxe"}, {K::T}},
        {{"Fire2"}, {K::Mouse2}},
        {{"TurnLeft"}, {K::Comma}},
        {{"TurnRight"}, {K::Period}},
        {{"WeaponPanel"}, {K::G}},
        {{"AxeActivate"}, {K::Y}},
        {{"ChangeControl"}, {K::N}},
        {{"Transformation"}, {K::M}},
        {{"QuestList"}, {K::U}},
        {{"Shop"}, {K::I}},
        {{"UseHealthKit"}, {K::P}},
        {{"UseBodyArmor"}, {K::V}},
        {{"Achievements"}, {K::LeftBracket}},
    };
    return s;
}

std::string DesktopKeyMap::KeyLabel(KeyCode key) {
    switch (key) {
        case KeyCode::Mouse0: return "LMB";
        case KeyCode::Mouse1: return "RMB";
        case KeyCode::Mouse2: return "MMB";
        case KeyCode::LeftShift: case KeyCode::RightShift: return "Shift";
        case KeyCode::LeftControl: case KeyCode::RightControl: return "Ctrl";
        case KeyCode::LeftAlt: case KeyCode::RightAlt: return "Alt";
        case KeyCode::PageUp: return "PgUp";
        case KeyCode::PageDown: return "PgDn";
        case KeyCode::Escape: return "Esc";
        case KeyCode::BackQuote: return "`";
        case KeyCode::UpArrow: return "Up";
        case KeyCode::DownArrow: return "Down";
        case KeyCode::LeftArrow: return "Left";
        case KeyCode::RightArrow: return "Right";
        case KeyCode::None: return "";
        default: break;
    }
    // Letters and function keys upper case, words capitalised ("space" -> "Space", "f1" -> "F1").
    std::string name(KeyCodeName(key));
    // KeyCodeName answers "none" for a code without a name; a label shows nothing instead.
    if (name == "none") return "";
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Reads the current settings only, so the label stays the same while the map is disabled or the
// key is taken.
std::string DesktopKeyMap::ButtonLabel(std::string_view button) {
    for (const KeyButtonBinding& b : M().settings.buttons)
        if (std::find(b.buttons.begin(), b.buttons.end(), button) != b.buttons.end()) return Join(b.keys);
    return "";
}

std::string DesktopKeyMap::AxisLabel(std::string_view axis, int direction) {
    for (const KeyAxisBinding& b : M().settings.axes) {
        if (b.axis != axis) continue;
        if (direction > 0) return Join(b.positive);
        if (direction < 0) return Join(b.negative);
        const std::string positive = Join(b.positive), negative = Join(b.negative);
        // Direction 0 puts the negative side first, so the default "Vertical" reads "S/W". With
        // one side empty, the other stands alone without a slash.
        return negative.empty() || positive.empty() ? negative + positive : negative + "/" + positive;
    }
    return "";
}

const DesktopKeyMapSettings& DesktopKeyMap::settings() { return M().settings; }
void DesktopKeyMap::SetSettings(DesktopKeyMapSettings settings) { M().settings = std::move(settings); }
// A key listed twice is counted twice, so giving back the same list balances it.
void DesktopKeyMap::TakeKeys(const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys) ++M().taken[k];
}

// Keys that are not taken are skipped, so a count never drops below zero. After two takes the
// first give leaves 1 and the key stays taken; the second reaches 0 and erases the entry.
void DesktopKeyMap::GiveBackKeys(const std::vector<KeyCode>& keys) {
    auto& taken = M().taken;
    for (KeyCode k : keys)
        if (auto it = taken.find(k); it != taken.end() && --it->second <= 0) taken.erase(it);
}

bool DesktopKeyMap::IsTaken(KeyCode key) { return M().taken.contains(key); }

bool DesktopKeyMap::enabled() { return M().enabled; }
void DesktopKeyMap::SetEnabled(bool enabled) { M().enabled = enabled; }

namespace Detail {

void RunDesktopKeyMap(InputSystem& system) {
    const MapState& map = M();
    const DesktopKeyMapSettings& s = map.settings;
    // Entries added here start as idle; those already there keep what the last pass wrote.
    system.keyMapAxes.resize(s.axes.size(), 0.0f);
    system.keyMapButtons.resize(s.buttons.size(), false);
    if (!map.enabled) return;
    const bool locked = system.lockState == CursorLockMode::Locked;
    constexpr int kMouseButtons = static_cast<int>(KeyCode::Mouse6) - static_cast<int>(KeyCode::Mouse0) + 1;
    system.keyMapMouseFromFree.resize(kMouseButtons, false);
    // Marks each mouse button seen held while the cursor was free. The mark outlasts the change to
    // locked and clears only on release: the click that locks the cursor stays marked, and the
    // next press counts. This must run before heldKey reads the marks.
    for (int b = 0; b < kMouseButtons; ++b) {
        const bool held = system.held(static_cast<int>(KeyCode::Mouse0) + b);
        if (!held) system.keyMapMouseFromFree[static_cast<std::size_t>(b)] = false;
        else if (!locked) system.keyMapMouseFromFree[static_cast<std::size_t>(b)] = true;
    }
    // A key taken while it is down reads as released here, so its axis falls back and its button
    // gets its release in the same pass.
    const auto heldKey = [&](KeyCode k) {
        if (map.taken.contains(k)) return false;
        if (!IsMouse(k)) return system.held(static_cast<int>(k));
        const auto b = static_cast<std::size_t>(static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0));
        return locked && system.held(static_cast<int>(k)) && !system.keyMapMouseFromFree[b];
    };

    for (std::size_t i = 0; i < s.axes.size(); ++i) {
        const KeyAxisBinding& b = s.axes[i];
        float v = 0.0f;
        // any_of makes several keys on one side count once: D with the right arrow gives 1, A with
        // D gives 0.
        if (std::any_of(b.positive.begin(), b.positive.end(), heldKey)) v += 1.0f;
        if (std::any_of(b.negative.begin(), b.negative.end(), heldKey)) v -= 1.0f;
        float& last = system.keyMapAxes[i];
        // The test on `last` lets one closing 0 through after release; without it the axis would
        // keep its final value. After that the binding is silent.
        if (v != 0.0f || last != 0.0f) CrossPlatformInputManager::SetAxis(b.axis, v);
        last = v;
    }

    if (s.mouseLook) {
        float x = 0.0f, y = 0.0f;
        if (!s.look.onlyWhileLocked || locked) {
            // The 1 keeps the division valid when the screen reports no size. On a 1920 × 1080
            // screen a motion of 96 pixels at sensitivity 1 gives 96 / 1920 = 0.05.
            const float side = static_cast<float>(std::max({Screen::width(), Screen::height(), 1}));
            const Vector2 d = system.mouseDelta();
            x = d.x / side * s.look.sensitivity;
            y = d.y / side * s.look.sensitivity;
        }
        // When motion stops or the cursor is unlocked, x and y are 0 and one last 0 is written, so
        // the view does not go on turning.
        if (x != 0.0f || system.keyMapLookX != 0.0f) CrossPlatformInputManager::SetAxis(s.look.horizontalAxis, x);
        if (y != 0.0f || system.keyMapLookY != 0.0f) CrossPlatformInputManager::SetAxis(s.look.verticalAxis, y);
        system.keyMapLookX = x;
        system.keyMapLookY = y;
    }

    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        const KeyButtonBinding& b = s.buttons[i];
        const bool held = std::any_of(b.keys.begin(), b.keys.end(), heldKey);
        // Only a change of the combined state goes further. With "Fire" held by both left mouse
        // and left ctrl, letting go of one changes nothing; letting go of the second sends the
        // release.
        if (held == system.keyMapButtons[i]) continue;
        system.keyMapButtons[i] = held;
        for (const std::string& name : b.buttons) {
            if (held) CrossPlatformInputManager::SetButtonDown(name);
            else CrossPlatformInputManager::SetButtonUp(name);
        }
    }
}

}  // namespace Detail
}  // namespace Engine
