// The hero's abilities in regular play: flight, the rope and wall climbing, with the character panel's fly and
// rope buttons (and its run button, hidden while the rope is out) handed to his animation controller. Until
// the shop's ability items exist, the scene's hero starts with all three. What the abilities need of the city:
// props for the rope to pull and the volumes that put him back out of a building he got into.
#include "content/city/BuildingVolumes.h"
#include "content/city/DraggableProps.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/hero/AnimationController.h"
#include "game/hero/PlayerSetuperHelper.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

using Game::Character::CharacterController::PlayerSetuperHelper;

namespace Content {

namespace {

// The first object named `name` under `root`, inactive ones included.
Engine::GameObject* FindNamed(Engine::GameObject* root, std::string_view panel, std::string_view name) {
    if (!root) return nullptr;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true)) {
        const Engine::Transform* parent = t->parent();
        if (t->name() == name && parent && parent->name() == panel) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

bool BuildSkillsStep(GamePlayBuild& build) {
    auto* helper = build.hero ? build.hero->GetComponent<PlayerSetuperHelper>() : nullptr;
    auto* controller = helper ? helper->AnimationController.Get() : nullptr;
    if (!controller) throw Engine::Error("the hero's skills need the hero: put their step after \"hero\"");
    helper->SuperFly = true;
    helper->Rope = true;
    controller->useSuperFly = true;
    controller->useRope = true;
    controller->enableClimbWalls = true;
    controller->flyInputs.clear();
    for (std::string_view panel : {"OnFoot", "OnFly"}) {
        if (Engine::GameObject* fly = FindNamed(build.hud, panel, "FlyButton")) controller->flyInputs.emplace_back(fly);
    }
    controller->shootRopeButtons.clear();
    if (Engine::GameObject* rope = FindNamed(build.hud, "OnFoot", "ShootRopeButton")) controller->shootRopeButtons.emplace_back(rope);
    controller->sprintButton = FindNamed(build.hud, "OnFoot", "SprintButton");

    City::BuildingVolumes::Place(build.city.root);
    if (build.city.playerStart) {
        City::DraggableProps::Place(City::DraggableProps::YardNear(build.city.playerStart->transform()->position()), build.city.root);
    }
    return true;
}

}  // namespace Content
