#pragma once
// Drives a walking mech through its animation controller: stands it up on entry, hands the move stick and the
// turn and fire buttons to the animator every physics step, plays footstep, idle and turn sounds, and sits it
// down on exit. The bigfoot adds 90-degree turn buttons and their sounds; the spider leans to the surface below
// and swings its upper part with the camera.
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <memory>

namespace Game::Mech {

class DrivableMech;

class MechController : public Game::Vehicle::VehicleController {
    ENGINE_COMPONENT(MechController)
public:
    static constexpr const char* FireButton = "Fire";
    static constexpr const char* TurnRightButton = "TurnRight";
    static constexpr const char* TurnLeftButton = "TurnLeft";

    Engine::LayerMask GroundMask;
    std::shared_ptr<Engine::AudioClip> FootStepsClip;
    std::shared_ptr<Engine::AudioClip> IdleClip;
    std::shared_ptr<Engine::AudioClip> StadUp;
    std::shared_ptr<Engine::AudioClip> SitDown;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    MechController() { VehicleType = Game::Vehicle::VehicleType::Mech; }

    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void FixedUpdate() override;
    using VehicleController::DeInit;
    void DeInit(const Callback& callbackAfterDeInit) override;
    virtual void Footsteps();

    const MechInputs& Inputs() const { return inputs; }
    MechAnimationController* Animation() const { return animationController.Get(); }

protected:
    float timerForSpecialSound = 0.0f;
    Engine::Ref<DrivableMech> drivableMech;
    Engine::Ref<MechAnimationController> animationController;
    MechInputs inputs;
};

class MechBigfootController : public MechController {
    ENGINE_COMPONENT(MechBigfootController)
public:
    static constexpr float turnBackInputValue = -0.8f;

    std::shared_ptr<Engine::AudioClip> toSideRotation;
    std::shared_ptr<Engine::AudioClip> toBackRotation;

    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void Footsteps() override;

private:
    void PlayTurnSound(const std::shared_ptr<Engine::AudioClip>& clip);
};

class MechSpiderController : public MechController {
    ENGINE_COMPONENT(MechSpiderController)
public:
    static constexpr float RayDistance = 2.0f;
    static constexpr float CameraOffset = -100.0f;
    static constexpr float EaseRate = 5.0f;

    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void FixedUpdate() override;
    void Update() override;

    const Engine::Quaternion& TargetRotation() const { return targetRotation; }

private:
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Quaternion targetRotation = Engine::Quaternion::identity;
};

}  // namespace Game::Mech
