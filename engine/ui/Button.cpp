/*
 * Funnels left clicks, submits and direct calls into Press, so the live and interactable checks
 * sit in one place.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(EventSystems::PointerEventData& eventData) {
    if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(EventSystems::BaseEventData&) { Press(); }

}  // namespace Engine::UI
