/*
 * Two named messages reach the player manager: one hands it the hero template to switch to, the
 * other asks it to reset the player. Each only logs a warning when something it needs is absent.
 */
#include "game/tools/debug/PlayerSwitchTest.h"

#include "game/hero/PlayerManager.h"

#include "engine/core/Log.h"

namespace Game::Tools {

using Game::Character::CharacterController::PlayerManager;

void PlayerSwitchTest::DeclareMessages(Engine::MessageTable& table) {
    table.Add("StartTest", &PlayerSwitchTest::StartTest);
    table.Add("StopTest", &PlayerSwitchTest::StopTest);
}

void PlayerSwitchTest::StartTest() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players || !NewPlayerPref.Get()) {
        // The manager decides the text, so with both absent the line names the manager.
        Engine::Log::Warning("PlayerSwitchTest: {}", players ? "no hero template to switch to" : "no player manager");
        return;
    }
    players->SwitchPlayer(NewPlayerPref.Get());
}

void PlayerSwitchTest::StopTest() {
    PlayerManager* players = PlayerManager::Instance();
    if (!players) {
        Engine::Log::Warning("PlayerSwitchTest: no player manager");
        return;
    }
    players->ResetPlayer();
}

}  // namespace Game::Tools
