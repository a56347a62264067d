/*
 * Two independent effects that can also be driven by message name. The shake is a tween on the
 * object's transform, started once after a delay or on request. The panel resets itself to its
 * shown state on every enabling, and its closing runs as a routine that ends by deactivating the
 * object.
 */
#include "game/interface/menus/shakeEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

void shakeEffect::DeclareMessages(Engine::MessageTable& table) {
    table.Add("shake", &shakeEffect::shake);
    table.Add("stop", &shakeEffect::stop);
}

void shakeEffect::Start() { StartRoutine(Delayed()); }

Engine::Routine shakeEffect::Delayed() {
    co_await Engine::WaitSeconds(delay);
    // Tested after the wait, so skipStart can still be set during the delay.
    if (!skipStart) shake();
}

void shakeEffect::shake() {
    // Scaled per axis: (2, 0, 1) with a multiplier of 3 shakes by (6, 0, 3), and an axis of 0
    // stays still.
    const Engine::Vector3 strength = shakePosValue * valueMultiplier;
    if (posOrROT) Engine::DOShakeRotation(transform(), time, strength);
    else Engine::DOShakePosition(transform(), time, strength);
}

void shakeEffect::stop() { Engine::DOKill(transform()); }

void UI_Fade_Effect::DeclareMessages(Engine::MessageTable& table) {
    table.Add("state_enable", &UI_Fade_Effect::state_enable);
    table.Add("state_disable", &UI_Fade_Effect::state_disable);
}

void UI_Fade_Effect::Awake() {
    // An animator that is already assigned is kept; the object's own is only the fallback.
    if (!anim.Get()) anim = gameObject()->GetComponent<Engine::Animator>();
}

void UI_Fade_Effect::OnEnable() { state_enable(); }

void UI_Fade_Effect::state_enable() {
    if (Engine::CanvasGroup* group = CGroup.Get()) group->SetAlpha(1.0f);
    if (Engine::UI::Button* button = okayButton.Get()) button->SetInteractable(true);
    if (Engine::Animator* animator = anim.Get()) animator->Play(EnableState);
    if (Engine::GameObject* panel = innerPanel.Get()) panel->SetActive(true);
}

void UI_Fade_Effect::state_disable() {
    // Switched off first, so the button cannot be pressed again while the fade plays.
    if (Engine::UI::Button* button = okayButton.Get()) button->SetInteractable(false);
    if (Engine::Animator* animator = anim.Get()) animator->Play(FadeState);
    StartRoutine(HideLater());
}

Engine::Routine UI_Fade_Effect::HideLater() {
    co_await Engine::WaitSeconds(HideDelay);
    // Hidden before the alpha is raised, so the panel does not flash up opaque at the end of its
    // fade.
    gameObject()->SetActive(false);
    // Opaque again for the next showing (a group's alpha stops at 1).
    if (Engine::CanvasGroup* group = CGroup.Get()) group->SetAlpha(group->alpha() + 1.0f);
}

}  // namespace Game::UI
