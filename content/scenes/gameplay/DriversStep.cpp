// What NPC drivers and autopilots need of the play scene: the driver pose handler with its reference driver
// (a police figure seated as the cars' seat skeletons sit, kept out of sight below the managers) and the race
// table with its interface. The traffic manager seats the drivers and starts the autopilots.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/missions/RacePositionController.h"
#include "game/missions/UiRaceManager.h"
#include "game/vehicles/drivers/DriverPoseHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using Game::Vehicle::DriverPoseHandler;
using Game::Missions::RacePositionController;
using Game::Missions::UiRaceManager;

namespace Content {

bool BuildDriversStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    Engine::Transform* managers = build.managers->transform();
    Engine::GameObject* handlerObject = Engine::GameObject::Create("DriverPoseHandler", managers);
    Engine::GameObject* reference = Engine::GameObject::Create("ReferenceDriver", handlerObject->transform());
    Figures::HumanoidFigure::Build(*reference, Figures::FigureLooks::Police());
    Vehicles::DriverTemplates::Seat(reference->transform(), false);
    reference->transform()->SetLocalPosition({0, -50.0f, 0});
    Engine::GameObject* heroReference = Engine::GameObject::Create("HeroReferenceDriver", handlerObject->transform());
    heroReference->transform()->SetLocalPosition({0, -50.0f, 0});
    auto* handler = handlerObject->AddComponent<DriverPoseHandler>();
    handler->refDriver = reference->transform();
    handler->playerRefDriver = heroReference->transform();
    if (auto* animator = reference->GetComponent<Engine::Animator>())
        handler->driverSpine = animator->GetBoneTransform(Engine::HumanBodyBones::Spine);

    Engine::GameObject* race = Engine::GameObject::Create("Race", managers);
    race->AddComponent<RacePositionController>();
    race->AddComponent<UiRaceManager>();
    return true;
}

}  // namespace Content
