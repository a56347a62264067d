// The game camera rig, following its stand-in target at the player's start until the hero exists; its
// camera "MainCamera" is the sector streaming's viewer.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/camera/DummyTargetWalker.h"
#include "content/templates/camera/GameCameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {

bool BuildGameCameraStep(GamePlayBuild& build) {
    const Engine::Vector3 start =
        build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    Engine::GameObject* target = DummyTargetWalker::Create(start);
    build.camera = GameCameraRig::Build(target->transform(), start + Engine::Vector3(0.0f, 2.0f, -3.0f)).camera;
    return true;
}

}  // namespace Content
