#pragma once
// ToggleGroup: the toggles registered with it (live ones that name it) are exclusive.
#include "engine/core/Behaviour.h"

#include <vector>

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One toggle on unless switching off is allowed, and never more than one.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Start() override { EnsureValidState(); }

protected:
    void OnEngineEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine::UI
