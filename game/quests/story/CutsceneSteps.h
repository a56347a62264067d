#pragma once
// The step kinds of cutscenes: a fade of the cutscene panel, a fixed camera point, the hero's walk to a spot,
// a teleport and a resurrection.
#include "game/camera/InputFilter.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/quests/story/SpatialPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Game::Character::CharacterController {
class Player;
}
namespace Engine {
class NavMeshAgent;
}
namespace Game::Character::Modes {
class CameraMode;
}

namespace Game::Cutscenes {

// Blends the cutscene panel's image from StartColor toward EndColor for TimeOut seconds.
class AnimatePanel : public Cutscene {
    ENGINE_COMPONENT(AnimatePanel)
public:
    Engine::Color StartColor = Engine::Color(0, 0, 0, 0);
    Engine::Color EndColor = Engine::Color(0, 0, 0, 1);
    Engine::Color CurrentColor;
    float TimeOut = 1.0f;
    float Speed = 1.0f;
    float timer = 0.0f;
    Engine::Ref<Engine::UI::Image> img;

    void StartScene() override;
    void EndScene(bool isCheck) override;
    void Update() override;
};

// Holds the game camera at CameraPosition, looking at the hero, through a pooled camera mode.
class CustscenCameraControl : public Cutscene {
    ENGINE_COMPONENT(CustscenCameraControl)
public:
    // Template of the camera mode taken from the pool.
    Engine::Ref<Engine::GameObject> CameraMode;
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> CameraPosition;
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Ref<Game::Character::Modes::CameraMode> cameraMode;
    bool isChangeMode = false;

    void StartScene() override;
    void EndScene(bool isCheck) override;
    void LateUpdate() override;

private:
    void HoldCamera();
    bool NextFrameHoldsTheCamera() const;
};

// Walks the hero to EndPosition by navigation, his own controls switched off.
class CutscenePlayerMoveToPoint : public Cutscene {
    ENGINE_COMPONENT(CutscenePlayerMoveToPoint)
public:
    static constexpr float CheckPeriod = 0.25f;

    float MoveSpeed = 1.0f;
    Engine::Ref<Engine::Transform> StartPosition;
    Engine::Ref<Engine::Transform> EndPosition;
    float DistanceToPoint = 0.5f;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Game::Character::Input::InputFilter velocityFilter{10, 1.0f};

    void StartScene() override;
    void EndScene(bool isCheck) override;
    void FixedUpdate() override;

private:
    Engine::Routine Walk();
    // Where the hero heads now: the agent's steering target, or the end point itself where the agent has no
    // mesh under it.
    Engine::Vector3 SteeringTarget() const;
};

// Puts the hero at teleportPosition after DelayedLaunch seconds, and ends 0.25 s later.
class CutscenePlayerTeleport : public Cutscene {
    ENGINE_COMPONENT(CutscenePlayerTeleport)
public:
    static constexpr float SettleTime = 0.25f;

    Vorbek::SpatialPoint teleportPosition;
    float DelayedLaunch = 0.0f;

    void StartScene() override;

private:
    Engine::Routine Teleport();
};

// Brings the hero back to life and ends at once.
class CutsceneResurrection : public Cutscene {
    ENGINE_COMPONENT(CutsceneResurrection)
public:
    void StartScene() override;
};

}  // namespace Game::Cutscenes
