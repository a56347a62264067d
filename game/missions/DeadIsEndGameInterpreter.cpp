/*
 * Replaces the die manager's handling of a death for as long as the rule is in force. RuleBegin
 * subscribes PlayerDied, which ends the mode through Manager::Final, and installs a short death
 * coroutine; RuleEnd takes both back, so the two calls belong in pairs.
 */
#include "game/missions/DeadIsEndGameInterpreter.h"

#include "game/hero/PlayerDieManager.h"
#include "game/missions/Manager.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Character::CharacterController::PlayerDieManager;

void DeadIsEndGameInterpreter::RuleBegin() {
    PlayerDieManager* dies = PlayerDieManager::Instance();
    if (!dies) return;
    // Removing first keeps a repeated RuleBegin from subscribing twice, which would call Final
    // twice per death.
    dies->PlayerDiedEvent -= Engine::Bind(this, &DeadIsEndGameInterpreter::PlayerDied);
    dies->PlayerDiedEvent += Engine::Bind(this, &DeadIsEndGameInterpreter::PlayerDied);
    dies->SetPlayerDieCoroutine(&DeadIsEndGameInterpreter::PlayerDieCoroutine);
}

void DeadIsEndGameInterpreter::RuleEnd() {
    PlayerDieManager* dies = PlayerDieManager::Instance();
    if (!dies) return;
    dies->PlayerDiedEvent -= Engine::Bind(this, &DeadIsEndGameInterpreter::PlayerDied);
    dies->SetPlayerDieCoroutine({});
}

void DeadIsEndGameInterpreter::PlayerDied(float) { Game::Missions::Manager::Final(); }

Engine::Routine DeadIsEndGameInterpreter::PlayerDieCoroutine() {
    co_await Engine::NextFrame();
    if (PlayerDieManager* dies = PlayerDieManager::Instance()) dies->ResetDeadEventTriggered();
}

}  // namespace Vorbek::GameModes::Inheritors
