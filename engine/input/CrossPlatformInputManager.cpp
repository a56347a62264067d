/*
 * Holds the virtual axes, buttons and mouse in one static Layer, which the static methods reach
 * through L(). Writes by name go through LookupOrKeep, which makes an unregistered entry when the
 * name is new; registering later replaces that entry's object and carries its state over. Reads
 * use Lookup, which sees both kinds of entry, while the existence checks and name lists count
 * registered ones only. Buttons store the frame of their last press and release, and the down and
 * up queries compare it with the current frame.
 */
#include "engine/input/CrossPlatformInputManager.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace Engine {
namespace {

// With is_transparent here and equal_to<> in Table, find takes a string_view without building a
// string. The standard gives a string and a string_view of the same text equal hashes.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <typename T>
struct Entry {
    // Shared with whoever registered it, so the object can outlive its entry; for a kept value the
    // table makes the object itself.
    std::shared_ptr<T> item;
    bool registered = false;  // false: only a value kept from a write by name
};

template <typename T>
using Table = std::unordered_map<std::string, Entry<T>, NameHash, std::equal_to<>>;

struct Layer {
    Table<CrossPlatformInputManager::VirtualAxis> axes;
    Table<CrossPlatformInputManager::VirtualButton> buttons;
    bool virtualMouse = false;
    // Means something only while virtualMouse is true.
    Vector3 mouse;
};

Layer& L() {
    static Layer layer;
    // Subscribes to the reset once, on the first call. The handler assigns a fresh Layer in place,
    // so references from L() stay valid, but pointers to entries' items may not.
    static const bool subscribed = [] {
        Runtime::resetting().Add([] { layer = Layer{}; });
        return true;
    }();
    (void)subscribed;
    return layer;
}

// The frame in which a change made now is seen as "down" / "up" (see the header).
int EffectiveFrame() {
    const int frame = Time::frameCount();
    // In frame 10 a press during the Input phase is stamped 10; one in a later phase is stamped
    // 11, since some readers of frame 10 may already have run.
    return PlayerLoop::phase() == LoopPhase::Input ? frame : frame + 1;
}

template <typename T>
T* Lookup(Table<T>& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.item.get();
}

template <typename T>
T* LookupRegistered(Table<T>& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() || !it->second.registered ? nullptr : it->second.item.get();
}

// The new entry is marked unregistered, so a later registration can claim the name without an
// error.
template <typename T>
T& LookupOrKeep(Table<T>& table, std::string_view name) {
    auto it = table.find(name);
    if (it == table.end()) {
        it = table.emplace(std::string(name), Entry<T>{std::make_shared<T>(std::string(name)), false}).first;
    }
    return *it->second.item;
}

template <typename T>
std::vector<std::string> Names(const Table<T>& table) {
    std::vector<std::string> out;
    for (const auto& [name, entry] : table)
        if (entry.registered) out.push_back(name);
    // The hash table has no useful order, so sorting keeps the list steady between calls.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Axis and button objects -----------------------------------------------------------------------------------

void CrossPlatformInputManager::VirtualAxis::Remove() {
    auto& table = L().axes;
    auto it = table.find(name_);
    // The erase may drop the last reference and destroy this object, so nothing may touch its
    // members afterwards.
    if (it != table.end() && it->second.item.get() == this) table.erase(it);
}

void CrossPlatformInputManager::VirtualButton::Pressed() {
    // Keeps the first stamp: pressed in frame 10 and again in 12 without a release, GetButtonDown
    // is true in 10 only.
    if (pressed_) return;
    pressed_ = true;
    pressedFrame_ = EffectiveFrame();
}

void CrossPlatformInputManager::VirtualButton::Released() {
    // Releasing a button that is not down leaves no stamp, so GetButtonUp does not report it. A
    // press and release in the same Input phase give the same stamp: down and up both read true
    // that frame, while GetButton reads false.
    if (!pressed_) return;
    pressed_ = false;
    releasedFrame_ = EffectiveFrame();
}

void CrossPlatformInputManager::VirtualButton::Remove() {
    auto& table = L().buttons;
    auto it = table.find(name_);
    if (it != table.end() && it->second.item.get() == this) table.erase(it);
}

// The exact match makes a stamp expire by itself when the frame count moves on, so nothing has to
// clear it.
bool CrossPlatformInputManager::VirtualButton::GetButtonDown() const { return pressedFrame_ == Time::frameCount(); }
bool CrossPlatformInputManager::VirtualButton::GetButtonUp() const { return releasedFrame_ == Time::frameCount(); }

// Registration ----------------------------------------------------------------------------------------------

bool CrossPlatformInputManager::RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis) {
    if (!axis) return false;
    auto& table = L().axes;
    auto it = table.find(axis->name());
    if (it != table.end()) {
        if (it->second.registered) {
            // Registering the same object again succeeds and changes nothing.
            if (it->second.item == axis) return true;
            Log::Error("There is already a virtual axis named {} registered.", axis->name());
            return false;
        }
        axis->Update(it->second.item->GetValue());  // take over what was written by name
        // Must follow the Update above, since this replaces the entry holding the kept value.
        // After SetAxis wrote 0.5, the newly registered axis starts at 0.5 whatever it held
        // before.
        it->second = Entry<VirtualAxis>{std::move(axis), true};
        return true;
    }
    // Copied first because axis is moved from in the same call below, and the order in which
    // arguments are evaluated is not fixed.
    const std::string name = axis->name();
    table.emplace(name, Entry<VirtualAxis>{std::move(axis), true});
    return true;
}

bool CrossPlatformInputManager::RegisterVirtualButton(std::shared_ptr<VirtualButton> button) {
    if (!button) return false;
    auto& table = L().buttons;
    auto it = table.find(button->name());
    if (it != table.end()) {
        if (it->second.registered) {
            if (it->second.item == button) return true;
            Log::Error("There is already a virtual button named {} registered.", button->name());
            return false;
        }
        *button = *it->second.item;  // same name: the kept pressed state and frames carry over
        it->second = Entry<VirtualButton>{std::move(button), true};
        return true;
    }
    const std::string name = button->name();
    table.emplace(name, Entry<VirtualButton>{std::move(button), true});
    return true;
}

// Erases kept values as well as registered axes; the name then reads 0 until it is written or
// registered again.
void CrossPlatformInputManager::UnRegisterVirtualAxis(std::string_view name) {
    auto& table = L().axes;
    auto it = table.find(name);
    if (it != table.end()) table.erase(it);
}

void CrossPlatformInputManager::UnRegisterVirtualButton(std::string_view name) {
    auto& table = L().buttons;
    auto it = table.find(name);
    if (it != table.end()) table.erase(it);
}

// The pointer does not own the axis, so do not keep it past an unregistration, a takeover of the
// name or a runtime reset.
CrossPlatformInputManager::VirtualAxis* CrossPlatformInputManager::VirtualAxisReference(std::string_view name) {
    return Lookup(L().axes, name);
}

CrossPlatformInputManager::VirtualButton* CrossPlatformInputManager::VirtualButtonReference(std::string_view name) {
    return Lookup(L().buttons, name);
}

bool CrossPlatformInputManager::AxisExists(std::string_view name) { return LookupRegistered(L().axes, name) != nullptr; }
bool CrossPlatformInputManager::ButtonExists(std::string_view name) {
    return LookupRegistered(L().buttons, name) != nullptr;
}

// Reads -----------------------------------------------------------------------------------------------------

float CrossPlatformInputManager::GetAxis(std::string_view name, bool raw) {
    const VirtualAxis* axis = Lookup(L().axes, name);
    if (!axis) return 0.0f;
    // Both branches give the same number today, as an axis stores one unsmoothed value.
    return raw ? axis->GetValueRaw() : axis->GetValue();
}

bool CrossPlatformInputManager::GetButton(std::string_view name) {
    const VirtualButton* b = Lookup(L().buttons, name);
    return b && b->GetButton();
}

bool CrossPlatformInputManager::GetButtonDown(std::string_view name) {
    const VirtualButton* b = Lookup(L().buttons, name);
    return b && b->GetButtonDown();
}

bool CrossPlatformInputManager::GetButtonUp(std::string_view name) {
    const VirtualButton* b = Lookup(L().buttons, name);
    return b && b->GetButtonUp();
}

// Writes by name --------------------------------------------------------------------------------------------

void CrossPlatformInputManager::SetButtonDown(std::string_view name) { LookupOrKeep(L().buttons, name).Pressed(); }
// A release for an unknown name still creates a kept entry, but it stays unpressed and reports no
// up.
void CrossPlatformInputManager::SetButtonUp(std::string_view name) { LookupOrKeep(L().buttons, name).Released(); }
void CrossPlatformInputManager::SetAxis(std::string_view name, float value) { LookupOrKeep(L().axes, name).Update(value); }

Vector3 CrossPlatformInputManager::mousePosition() {
    const Layer& l = L();
    return l.virtualMouse ? l.mouse : Input::mousePosition();
}

void CrossPlatformInputManager::SetVirtualMousePositionX(float x) {
    Layer& l = L();
    // The first virtual write copies the real pointer so that unset components keep sensible
    // values: with the pointer at (100, 200, 0), setting x to 5 gives (5, 200, 0). From then on
    // real movement is ignored until the runtime resets.
    if (!l.virtualMouse) l.mouse = Input::mousePosition();
    l.virtualMouse = true;
    l.mouse.x = x;
}

void CrossPlatformInputManager::SetVirtualMousePositionY(float y) {
    Layer& l = L();
    // The same seeding in each setter lets x, y and z be set in any order; once virtual, the
    // others are left as they were.
    if (!l.virtualMouse) l.mouse = Input::mousePosition();
    l.virtualMouse = true;
    l.mouse.y = y;
}

void CrossPlatformInputManager::SetVirtualMousePositionZ(float z) {
    Layer& l = L();
    if (!l.virtualMouse) l.mouse = Input::mousePosition();
    l.virtualMouse = true;
    l.mouse.z = z;
}

std::vector<std::string> CrossPlatformInputManager::axisNames() { return Names(L().axes); }
std::vector<std::string> CrossPlatformInputManager::buttonNames() { return Names(L().buttons); }

}  // namespace Engine
