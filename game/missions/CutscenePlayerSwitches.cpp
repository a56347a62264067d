/*
 * Ties the active state of a referenced object to the enabling and disabling of the switch itself.
 * One switch hides its target on enable and shows it on disable; the other three do the reverse,
 * two of them after a delay. An empty reference is ignored in SetShown.
 */
#include "game/missions/CutscenePlayerSwitches.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (Engine::GameObject* o = go.Get()) o->SetActive(shown);
}
}  // namespace

void DisablePlayerOnEnable::OnEnable() { SetShown(heroes, false); }
void DisablePlayerOnEnable::OnDisable() { SetShown(heroes, true); }

void EnbaleDisablePlayer::OnEnable() { SetShown(Heroes, true); }
void EnbaleDisablePlayer::OnDisable() { SetShown(Heroes, false); }

void EnablePlayerWithDelay::DeclareMessages(Engine::MessageTable& table) {
    table.Add("enablePlayer", &EnablePlayerWithDelay::enablePlayer);
}
// The name must match the one registered in DeclareMessages.
void EnablePlayerWithDelay::OnEnable() { Invoke("enablePlayer", 2.5f); }
void EnablePlayerWithDelay::OnDisable() { SetShown(heroes, false); }
void EnablePlayerWithDelay::enablePlayer() { SetShown(heroes, true); }

Engine::Routine EnableContinueButton::EnableButton() {
    co_await Engine::WaitRealSeconds(1.5f);
    SetShown(continueButton, true);
}
// Hidden again so that the next opening starts its wait without the button.
void EnableContinueButton::OnDisable() { SetShown(continueButton, false); }

}  // namespace Game::Missions
