#pragma once
// The animation and locomotion layer of a smart NPC: each frame it turns the NPC, keeps it on the ground,
// picks friction and gravity and drives the animator, whose root motion moves the body. It also plays the
// get-out of a car (no moving of its own for 6.8 s) and a robot's ground smash.
#include "game/combat/AttackState.h"
#include "game/hero/LookAtWeights.h"
#include "game/vehicles/VehicleType.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"

#include <array>
#include <functional>
#include <memory>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Enemy {

class BaseNPC;

class SmartHumanoidAnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(SmartHumanoidAnimationController)
public:
    struct Input {
        // World move: direction times speed factor.
        Engine::Vector3 CamMove;
        // While aiming: x strafe amount, y forward amount.
        Engine::Vector3 InputMove;
        Engine::Vector3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::Character::CharacterController::AttackState AttackState;
    };
    using OnFallImpact = std::function<void(float)>;

    static constexpr float MaxCheckGroundVerticalVelocity = 5.0f;
    static constexpr float AirSpeed = 6.0f;
    static constexpr float AirControl = 2.0f;
    static constexpr float AnimSpeedMultiplier = 1.0f;
    static constexpr float InCarMovementLock = 6.8f;

    Engine::Ref<Engine::Transform> LookTarget;
    bool cannotMove = false;
    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100.0f;
    float AutoTurnSpeed = 2.0f;
    float StationaryTurnSpeed = 180.0f;
    float MovingTurnSpeed = 360.0f;
    float MoveSpeedMultiplier = 1.0f;
    Engine::LayerMask GroundLayerMask = 0;
    float GroundStickyEffect = 1.0f;
    std::shared_ptr<Engine::PhysicMaterial> ZeroFrictionMaterial;
    std::shared_ptr<Engine::PhysicMaterial> HighFrictionMaterial;
    float GravityMultiplier = 2.0f;
    Game::Character::CharacterController::LookAtWeights LookAtWeights;
    OnFallImpact OnFallImpactCallback;
    Engine::Ref<Engine::Animator> controlledAnimator;
    Engine::Ref<Engine::RigidBody> rbody;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::Transform> rootTransform;
    Input input;
    Engine::Vector3 velocity;
    Engine::Vector3 lookPos;
    float turnAmount = 0.0f;
    float forwardAmount = 0.0f;
    float strafeAmount = 0.0f;
    bool onGround = false;
    int groundHitCount = 0;
    std::array<Engine::RaycastHit, 5> currentHits{};
    // The pooled blast of the ground smash (robots only); none: no smash.
    Engine::Ref<Engine::GameObject> SmashPrefab;

    // Locked by a get-out until its time has passed; read by game time, so an object switched off meanwhile (the
    // driver hides while he climbs out) does not stay locked for good.
    bool CantMove() const { return cannotMove && Engine::Time::time() < moveUnlockTime_; }

    void Init(BaseNPC* npc);
    void DeInit();
    // The frame step; nothing without an animator.
    void Move(const Input& newInput);
    // The get-out clip of that vehicle kind (forced, dead or normal); no moving of its own for 6.8 s.
    void StartInCar(Game::Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    void setMoveStatus() { cannotMove = false; }
    // The pooled blast 1 m ahead, set off for owner, sparing the ignored objects.
    void Smash(Game::Character::CharacterController::HitEntity* owner, std::span<Engine::GameObject* const> ignored);
    // The hero or a robot within 5 m ahead of a point 3 m above.
    bool HasRobotInFront() const;
    // The look-at of the animator's IK pass.
    void ApplyLookAt(Engine::Animator& animator);

    void Awake() override;

private:
    void GroundCheck(float dt);
    void UpdateAnimator(float dt);

    bool isRobot_ = false;
    float moveUnlockTime_ = 0.0f;
};

}  // namespace Game::Enemy
