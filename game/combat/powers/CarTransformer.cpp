/*
 * Looks up two health statuses, one in the robot template and one under the car, and copies values
 * from the first to the second.
 */
#include "game/combat/powers/CarTransformer.h"

#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/vehicles/VehicleStatus.h"

using Game::Enemy::HumanoidStatusNPC;

namespace Game::Character::CharacterController {

void CarTransformer::Awake() {
    Engine::GameObject* robot = NPCRobotPrefab.Get();
    auto* robotStatus = robot ? robot->GetComponentInChildren<HumanoidStatusNPC>(true) : nullptr;
    auto* status = GetComponentInChildren<Game::Vehicle::VehicleStatus>(true);
    // Both must be found before anything is written, so the car takes all three values or keeps
    // its own.
    if (!robotStatus || !status) return;
    status->Health = robotStatus->Health;
    status->Defence.Set(robotStatus->Defence);
    status->ExperienceForAKill = robotStatus->ExperienceForAKill;
}

}  // namespace Game::Character::CharacterController
