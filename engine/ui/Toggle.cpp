/*
 * Keeps a toggle's on/off value, its graphic's alpha and its place in a group in step. Clicks and
 * submits pass through InternalToggle to Set, which stores the value, lets the group settle it,
 * fades the graphic and then raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace Engine::UI {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* g) {
    SetToggleGroup(g, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* g, bool setMember) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    // Disabling passes null with setMember false, so group_ is remembered and enabling can
    // register with it again.
    if (setMember) group_ = g;
    if (g && isActiveAndEnabled()) g->RegisterToggle(this);
    if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ is already false here, so AnyTogglesOn sees only the others: switching off the
        // last one puts it back on unless the group allows none.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(transition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(EventSystems::PointerEventData& e) {
    if (e.button() != EventSystems::PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(EventSystems::BaseEventData&) { InternalToggle(); }

void Toggle::Start() { PlayEffect(true); }

void Toggle::OnEngineEnable() {
    Selectable::OnEngineEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnEngineDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnEngineDisable();
}

}  // namespace Engine::UI
