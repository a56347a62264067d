#pragma once
// Turns a robot into a drivable car and back. The robot and the car are separate objects: in car form the
// robot rides hidden inside the pooled car as its child, its body kinematic, and the car's health is the
// robot's. A change is a timed routine: the robot's model gives way to a transformation model with its own
// animator while a temporary box collider grows (robot to car) and a sound plays. Requests come through
// Transform, which refuses with the Fail sound when there is no room and ignores calls within 1 s of the last.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace Game::Character::CharacterController {
class DontGoThroughThings;
class HitEntity;
class AnimationController;
}  // namespace Game::Character::CharacterController
namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Character::CharacterController {
enum class TransformerForm { Robot = 0, Car = 1 };

class Transformer : public Engine::Behaviour {
    ENGINE_COMPONENT(Transformer)
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7.0f;
    static constexpr float relativeSpeedForStrongHit = 30.0f;
    static constexpr const char* TransformatingBool = "Transformating";
    static constexpr const char* SpeedMultiplerFloat = "SpeedMultipler";
    // Metres above the would-be robot's feet that must be free, from 0.2 m up.
    static constexpr float RobotRoomHeight = 4.0f;
    static constexpr float RobotRoomLift = 0.2f;
    static constexpr float LightBodyMass = 5.0f;
    // The side of the growing box at the start of a change (metres).
    static constexpr float MinColliderSide = 0.001f;

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    Engine::Ref<Engine::GameObject> robotModel;
    Engine::Ref<Engine::GameObject> transformationModel;
    bool transformating = false;
    float timeToTPose = 0.3f;
    float timeToTransformation = 3.54f;
    // The pooled car template taken for car form.
    Engine::Ref<Engine::GameObject> carPrefab;
    // The car's place relative to the robot, along the robot's right, up and forward.
    Engine::Vector3 carOffset;
    Engine::Ref<Engine::BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1.0f;
    Engine::LayerMask SpaceCheckMask;
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<Engine::Animator> transformAnimator;
    Engine::Ref<Game::Character::CharacterController::AnimationController> mainController;
    Engine::Ref<Game::Enemy::BaseNPC> baseNpc;
    Engine::Vector3 trColSize;
    Engine::Vector3 trColCenter;
    Engine::Ref<Game::Character::CharacterController::HitEntity> owner;
    Engine::Ref<Game::Character::CharacterController::DontGoThroughThings> dontGoThroughThings;
    Engine::Ref<Engine::GameObject> car;
    float transformationStartTime = 0.0f;
    Engine::Ref<Engine::RigidBody> rb;
    bool inited = false;
    float hitTimer = 1.0f;
    int bigDynamicLayer = 0;
    float transformationTryTime = -1000.0f;
    float transformationTryCD = 1.0f;

    // One-time set-up after creation or after DeInit; also brings back a robot a stopped change left hidden.
    void Init(TransformerForm form);
    // Stops a running change at once; the form stays.
    void DeInit();
    void Transform();
    // existingCar stands in for the car form (a robot car of the traffic); target is whom an NPC robot attacks.
    void Transform(Engine::GameObject* existingCar, Game::Character::CharacterController::HitEntity* target);
    bool EnoughSpaceForRobot();
    bool EnoughSpaceForCar();
    Engine::Routine TransformToCarCorutine();
    Engine::Routine TransformToRobotCorutine(Engine::Ref<Engine::GameObject> existingCar,
                                             Engine::Ref<Game::Character::CharacterController::HitEntity> target);
    // Back to robot form at once, without animation.
    void ResetToRobotForm();
    void Effects(const Engine::Collision& c);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Log(const char* line) const;
    void SetTransformationModel(bool shown, float speedMultipler);
    void SetColliderScale(float f);
    // The robot's place beside the car, facing along the car's level forward.
    void PlaceBesideCar(Engine::GameObject* carObject);
    // The car's status gets a health record of its own again; the car goes back to its pool.
    void ReleaseCar(Engine::GameObject* carObject);
    // The hero's exit marks: started (his own control off) or ended (his body and control back).
    void SetHeroExit(bool started);
    void LeaveCarAsHero();
    void ResetTunnellingGuard();
    // The robot riding inside touches nothing of its own car.
    void IgnoreCar(Engine::GameObject* carObject, bool ignore);
    void SetNpcController(bool enabled);
    Engine::Vector3 OffsetAlongRobot() const;

    // The robot animator's own root-motion setting, held off while a change runs.
    bool rootMotion = false;
};

}  // namespace Game::Character::CharacterController
