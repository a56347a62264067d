#pragma once
// Toggle: an on/off selectable; a tap flips isOn and raises onValueChanged with the new value. Its graphic
// (the checkmark) shows while on (faded over 0.1 s with the Fade transition). In a ToggleGroup, switching
// one on switches the others off, and the group keeps one on unless allowSwitchOff.
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

class Toggle : public Selectable, public EventSystems::IPointerClickHandler, public EventSystems::ISubmitHandler {
    ENGINE_COMPONENT(Toggle)
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = BindingEvent<bool>;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleTransition toggleTransition() const { return transition_; }
    void SetToggleTransition(ToggleTransition t) { transition_ = t; }
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;
    void OnSubmit(EventSystems::BaseEventData& eventData) override;
    void Start() override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void SetToggleGroup(ToggleGroup* g, bool setMember);

    bool isOn_ = false;
    ToggleTransition transition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ToggleEvent onValueChanged_;
};

}  // namespace Engine::UI
