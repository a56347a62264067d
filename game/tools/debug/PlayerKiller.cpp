/*
 * The key and the "KillPlayer" message lead to the same method, which asks the player manager for
 * the current target and calls Die on it.
 */
#include "game/tools/debug/PlayerKiller.h"

#include "game/hero/PlayerManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Game::Tools {

void PlayerKiller::DeclareMessages(Engine::MessageTable& table) { table.Add("KillPlayer", &PlayerKiller::KillPlayer); }

void PlayerKiller::Update() {
    if (Engine::Input::GetKeyDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    // A missing manager also gives a null target, so the one check below covers both cases.
    auto* target = players ? players->PlayerAsTarget() : nullptr;
    if (!target) {
        Engine::Log::Warning("PlayerKiller: no player to kill");
        return;
    }
    target->Die();
}

}  // namespace Game::Tools
