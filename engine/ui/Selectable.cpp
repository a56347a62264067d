#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/detail/UISystem.h"

namespace Engine::UI {

using EventSystems::BaseEventData;
using EventSystems::EventSystem;
using EventSystems::PointerEventData;

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      navigation_(other.navigation_),
      targetGraphic_(other.targetGraphic_) {}

std::vector<Selectable*> Selectable::allSelectablesArray() {
    auto* s = Detail::UISystem::Find();
    return s ? s->selectables() : std::vector<Selectable*>{};
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return targetGraphic_.isAssigned() || !gameObject() ? nullptr : gameObject()->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    shownValid_ = false;
    Evaluate(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        isPointerDown_ = false;
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    Evaluate();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    shownValid_ = false;
    Evaluate(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    shownValid_ = false;
    Evaluate(true);
}

void Selectable::SetSpriteState(const SpriteState& s) {
    spriteState_ = s;
    shownValid_ = false;
    Evaluate(true);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Evaluate(bool instant) {
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    if (shownValid_ && state == shown_ && !instant) return;
    shown_ = state;
    shownValid_ = true;
    DoStateTransition(state, instant);
}

void Selectable::EngineRefreshState() {
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    if (!shownValid_ || state != shown_) {
        shown_ = state;
        shownValid_ = true;
        DoStateTransition(state, false);
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::ColorTint: {
            Color c = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal: c = colors_.normalColor; break;
                case SelectionState::Highlighted: c = colors_.highlightedColor; break;
                case SelectionState::Pressed: c = colors_.pressedColor; break;
                case SelectionState::Selected: c = colors_.selectedColor; break;
                case SelectionState::Disabled: c = colors_.disabledColor; break;
            }
            if (Graphic* g = targetGraphic())
                g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            std::shared_ptr<Sprite> s;
            switch (state) {
                case SelectionState::Normal: break;
                case SelectionState::Highlighted: s = spriteState_.highlightedSprite; break;
                case SelectionState::Pressed: s = spriteState_.pressedSprite; break;
                case SelectionState::Selected: s = spriteState_.selectedSprite; break;
                case SelectionState::Disabled: s = spriteState_.disabledSprite; break;
            }
            if (Image* img = image()) img->SetOverrideSprite(s);
            break;
        }
        case Transition::None:
        case Transition::Animation: break;
    }
}

void Selectable::Select() {
    auto* es = EventSystem::current();
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None) {
        if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &e);
    }
    isPointerDown_ = true;
    Evaluate();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    Evaluate();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    Evaluate();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    Evaluate();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Evaluate();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Evaluate();
}

void Selectable::OnEngineEnable() {
    Detail::UISystem::Get().AddSelectable(this);
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) hasSelection_ = true;
    shownValid_ = false;
    Evaluate(true);
}

void Selectable::OnEngineDisable() {
    if (auto* s = Detail::UISystem::Find()) s->RemoveSelectable(this);
    isPointerDown_ = false;
    isPointerInside_ = false;
    hasSelection_ = false;
    // Back to normal at once, so a panel shown again does not keep the last pressed look.
    shown_ = SelectionState::Normal;
    shownValid_ = true;
    DoStateTransition(SelectionState::Normal, true);
}

}  // namespace Engine::UI
