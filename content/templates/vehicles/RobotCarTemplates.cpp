#include "content/templates/vehicles/RobotCarTemplates.h"

#include "content/templates/hero/RobotForms.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/combat/powers/CarTransformer.h"
#include "game/vehicles/TransformerAutopilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

using Game::Character::CharacterController::CarTransformer;

namespace Content::Vehicles {

namespace {

using Engine::GameObject;

void BuildNpcRobot(GameObject& root) {
    DriverTemplates::BuildNpc(root, Hero::RobotForms::Look(), Game::Character::CharacterController::Faction::Transformer,
                              RobotCarTemplates::RobotHealth);
    auto* npc = root.GetComponent<Game::Enemy::BaseNPC>();
    // An NPC robot only unfolds out of the car it came in: it has no car of its own to fold into.
    Hero::RobotForms::Build(root, npc->RootModel.Get(), nullptr, false);
    // Its melee is a ground smash whenever neither the hero nor another robot stands in front.
    if (auto* smart = root.GetComponentInChildren<Game::Enemy::SmartHumanoidController>(true)) {
        smart->gameObject()->SetTag("Robot");
        smart->AnimationController->SmashPrefab = Engine::Templates::Get(Weapons::ProjectileTemplates::kExplosion);
    }
}

}  // namespace

void RobotCarTemplates::RegisterTemplates() {
    Engine::Templates::Register(kNpcRobot, &BuildNpcRobot);
    Engine::Templates::Register(kCar, [](GameObject& root) {
        CarTemplates::BuildRobotCar(root, false);
        root.AddComponent<CarTransformer>()->NPCRobotPrefab = Engine::Templates::Get(kNpcRobot);
    });
    Engine::Templates::Register(kAutopilot, [](GameObject& root) {
        DriverTemplates::BuildAutopilot(root, *root.AddComponent<Game::Vehicle::TransformerAutopilot>());
    });
}

}  // namespace Content::Vehicles
