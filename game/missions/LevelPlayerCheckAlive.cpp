/*
 * Catches the hero's death through the disabling of his object. OnEnable keeps the Player found on
 * the same object, Init stores the zone to notify, and OnDisable reads the health and calls
 * PlayerDeadCallFail on the zone's Mission_Zone.
 */
#include "game/missions/LevelPlayerCheckAlive.h"

#include "game/missions/Mission_Zone.h"

#include "game/foundation/Debugg.h"
#include "game/foundation/STATICS.h"
#include "game/hero/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Missions {

void LevelPlayerCheckAlive::Init(Engine::Transform* zone) {
    Game::GlobalComponent::Debugg::Log(gameObject()->name() + "------------------------------------");
    CallBack = zone;
}

void LevelPlayerCheckAlive::OnEnable() { temp = GetComponent<Game::Character::CharacterController::Player>(); }

void LevelPlayerCheckAlive::OnDisable() {
    if (Game::Character::CharacterController::Player* hero = temp.Get()) {
        if (Game::GlobalComponent::STATICS::TESTING_PHASE)
            Engine::Log::Error("oN diSABLE player Health :: {}", hero->Health.Current);
        // Health above zero means the object went down for some other reason, so the mission goes
        // on; exactly 0 counts as dead.
        if (hero->Health.Current <= 0.0f) {
            if (Game::GlobalComponent::STATICS::TESTING_PHASE) Engine::Log::Error("oN diSABLE player dead");
            if (Engine::Transform* zone = CallBack.Get())
                if (auto* mission = zone->gameObject()->GetComponent<Mission_Zone>()) mission->PlayerDeadCallFail();
        }
    }
    // Removes this component whether or not the hero died, so one instance reports at most one
    // disabling.
    Engine::Object::Destroy(this);
}

}  // namespace Game::Missions
