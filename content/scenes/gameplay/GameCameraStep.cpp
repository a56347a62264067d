// The game camera rig behind the hero at the player's start (the gameplay bootstrap points it at the chosen
// hero again). Its camera "MainCamera" is the sector streaming's viewer.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/camera/GameCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {

bool BuildGameCameraStep(GamePlayBuild& build) {
    const Engine::Vector3 start =
        build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    Engine::Transform* target = build.hero ? build.hero->transform() : nullptr;
    const GameCameraRigObjects rig = GameCameraRig::Build(target, start + Engine::Vector3(0.0f, 2.0f, -3.0f));
    build.camera = rig.camera;
    build.cameraManager = rig.manager;
    return true;
}

}  // namespace Content
