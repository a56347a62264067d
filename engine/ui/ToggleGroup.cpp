/*
 * Holds the registered toggles in order of registration and makes them exclusive by calling back
 * into their setters. Each such call can re-enter the group through Toggle::Set, so the loops run
 * over copies of the list.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::UI {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    auto it = std::find(toggles_.begin(), toggles_.end(), t);
    if (it != toggles_.end()) toggles_.erase(it);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        // A callback from an earlier toggle may have unregistered this one, so the live list is
        // checked again before it is touched.
        if (t == toggle || std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // With switching off forbidden, Set would turn the last toggle back on, so the permission is
    // lent for the loop.
    allowSwitchOff_ = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    // The earliest registered wins: with B and C on out of A, B, C, B stays on and C goes off.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
    }
}

}  // namespace Engine::UI
