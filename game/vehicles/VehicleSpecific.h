#pragma once
// A vehicle model's data sheet, on its detailed-model template: model name, size box, driver poses, the traffic
// driving forces, radio. The template is also a pooled object: the driving controller attaches a copy under
// the vehicle while the hero drives, and a car attaches one while a door opens.
//
// CarSpecific adds the door animator, the engine sounds and tail lights, and rights a car lying on its roof.
#include "game/foundation/IInitable.h"
#include "game/vehicles/VehicleList.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class MyCustomIK;
}

namespace Game::Vehicle {

// A door rig, filled by the editor-time vehicle kit.
class vehDoorsSetting {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> doorLeft;
    Engine::Ref<Engine::Transform> doorRight;
    float maxOpenAngle = 0.0f;

    void setDefaultDoor(Engine::Transform* lDoor) {
        doorLeft = lDoor;
        maxOpenAngle = 90.0f;
    }
};

// The data-sheet fields both sheets share (the pose transforms are each sheet's own).
class VehicleSheet {
public:
    VehicleList Name = VehicleList::None;
    Engine::Vector3 DriverStatusPosition;
    Engine::Vector3 DriverStatusRotation;
    Engine::Vector3 PlayerDriverStatusPosition;
    Engine::Vector3 PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;
    float MaxLength = 3.0f;
    float MaxHeight = 2.0f;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3.0f;
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50.0f;
    int SteerMaxAngle = 60;
    Engine::Vector3 ArrowPosOffset;
};

class VehicleSpecific : public Engine::Behaviour, public VehicleSheet {
    ENGINE_COMPONENT(VehicleSpecific)
public:
    Engine::Ref<Engine::Transform> Skeleton;
    Engine::Ref<Engine::Transform> SkeletonDead;
    Engine::Ref<Engine::Transform> PlayerOnlySkeleton;
    Engine::Ref<Engine::Transform> PlayerOnlyDeadSkeleton;

    Engine::Transform* PlayerSkeleton() const { return PlayerOnlySkeleton.Get() ? PlayerOnlySkeleton.Get() : Skeleton.Get(); }
    Engine::Transform* PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton.Get() ? PlayerOnlyDeadSkeleton.Get() : SkeletonDead.Get();
    }
};

// A stand-alone twin of the data sheet with its own pose field names.
class VehicleSpecificZ2 : public Engine::Behaviour, public VehicleSheet {
    ENGINE_COMPONENT(VehicleSpecificZ2)
public:
    Engine::Ref<Engine::Transform> SkelVex1;
    Engine::Ref<Engine::Transform> SkelDeadVex2;
    Engine::Ref<Engine::Transform> PlayerOnlySkelVex3;
    Engine::Ref<Engine::Transform> PlayerOnlyDeadSkelVex4;

    Engine::Transform* PlayerSkeleton() const { return PlayerOnlySkelVex3.Get() ? PlayerOnlySkelVex3.Get() : SkelVex1.Get(); }
    Engine::Transform* PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkelVex4.Get() ? PlayerOnlyDeadSkelVex4.Get() : SkelDeadVex2.Get();
    }
};

// The car fields shared by CarSpecific and CarSpecificZ2.
class CarParts {
public:
    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    vehDoorsSetting vehicleDoorSetting;
    Engine::Ref<Engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3.0f;
    float PitchOffset = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> Taillights;
    std::shared_ptr<Engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<Engine::AudioClip>> EngineSounds;
    std::shared_ptr<Engine::AudioClip> BrakeSound;
    std::vector<Engine::Ref<Engine::Renderer>> BodyRenderers;

protected:
    // Take from the pool: the body wears the paint of the hero's last entered vehicle.
    void PaintLikeHeroVehicle();
    // Return to the pool: the animated parts go back to the template's rest pose.
    void ResetAnimatedParts(const Engine::GameObject& self, const CarParts* templateParts);
};

class CarSpecific : public VehicleSpecific, public CarParts, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(CarSpecific)
public:
    static constexpr float FlipCheckPeriod = 2.0f;
    static constexpr float FlipConfirmWait = 0.6f;
    // Up·down above this: the car lies on its roof (more than about 139 degrees from upright).
    static constexpr float RoofDot = 0.75f;

    // The model's name, set by the vehicle kit when it made the car.
    std::string NameStr;
    Engine::Ref<Engine::Transform> vehicleTransform;
    float downDotValue = 0.0f;
    bool flipStart = false;

    void Init() override;
    void DeInit() override;
    // Starts or stops the flip check.
    void flipRoutine(bool value);

private:
    Engine::Routine FlipCheck();
};

class CarSpecificZ2 : public VehicleSpecific, public CarParts, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(CarSpecificZ2)
public:
    void Init() override;
    void DeInit() override;
};

class HelicopterSpecific : public VehicleSpecific {
    ENGINE_COMPONENT(HelicopterSpecific)
public:
    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    Engine::Ref<Engine::Animator> CabinAnimator;
    float GetOutAnimationTime = 0.0f;
};

class MotorcycleSpecific : public CarSpecific {
    ENGINE_COMPONENT(MotorcycleSpecific)
public:
    static constexpr float IKDriverUpdateTime = 3.0f;

    Engine::Ref<Engine::GameObject> DriverModel;
    Engine::Ref<Engine::GameObject> Helm;
    float HelmAngle = 40.0f;
    Engine::Ref<Engine::GameObject> FrontWheelPoint;
    float MaxLeanAngle = 35.0f;
    Engine::Ref<Game::Character::CharacterController::MyCustomIK> HandsIKController;
    Engine::Ref<Engine::Transform> playerHeroSeatPos;
};

}  // namespace Game::Vehicle
