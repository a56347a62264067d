#pragma once
// The hero's locomotion and animator driver. Once every physics step its driver hands it one Input through
// Move: it picks the locomotion state, turns the input into forward, strafe and turn amounts, scales the
// capsule, checks the ground, sets friction, computes the body's velocity on the ground and in the air, feeds
// the animator and writes the velocity into the body. When the animator applies root motion the animation's
// displacement becomes the body's velocity on the ground. Super flight and gliding live in
// AnimationControllerFlight.cpp, vaults and wall climbing in AnimationControllerClimb.cpp.
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/AnimState.h"
#include "game/hero/Input.h"
#include "game/hero/LookAtWeights.h"
#include "game/hero/ObstacleHelper.h"
#include "game/hero/RopeShootState.h"
#include "game/hero/SurfaceSensor.h"
#include "game/vehicles/VehicleType.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class ClimbingSensors;
class Player;
}  // namespace Game::Character::CharacterController
namespace Game::Vehicle {
class DrivableVehicle;
class VehicleIkPoints;
}
namespace RopeNamespace {
class Rope;
class RopePull;
}

namespace Game::Character::CharacterController {

// Editor settings of one controller.
class AdvancedSettings {
public:
    // Degrees per second of extra turn standing and at full forward speed.
    float stationaryTurnSpeed = 180.0f;
    float movingTurnSpeed = 360.0f;
    float headLookResponseSpeed = 2.0f;
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    float crouchChangeSpeed = 4.0f;
    // Degrees: standing still, he turns towards the look point only beyond this.
    float autoTurnThresholdAngle = 100.0f;
    float autoTurnSpeed = 2.0f;
    // Moving or in the air, and standing without move input.
    std::shared_ptr<Engine::PhysicMaterial> zeroFrictionMaterial;
    std::shared_ptr<Engine::PhysicMaterial> highFrictionMaterial;
    // Seconds after the last airborne step before a new jump.
    float jumpRepeatDelayTime = 0.25f;
    float runCycleLegOffset = 0.2f;
    // Ground of the head-room, forward and glide probes.
    Engine::LayerMask GroundLayerMask = 0;
    float groundStickyEffect = 1.0f;
    float climbVelocityLow = 1.0f;
    float climbVelocityMedium = 1.0f;
    float climbVelocityHigh = 1.0f;
    float wallClimbDistanceLow = 0.6f;
    float wallClimbDistanceMedium = 0.6f;
    float wallClimbDistanceHigh = 0.6f;
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    float DefaultSpeedMult = 1.0f;
    float UnderWaterSpeedMult = 0.5f;
};

class AnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(AnimationController)
public:
    using AnimState = Enums::AnimState;
    using RopeShootState = Enums::RopeShootState;
    // Called on landing with the fall velocity in the hero's frame.
    using OnFallImpact = std::function<void(const Engine::Vector3&)>;
    using SuperFlyDelegate = Engine::Event<>;
    using Jumping = Engine::Event<>;

    static constexpr float MaxmaxHeightObstacle = 3.0f;
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr int BaseLayer = 0;
    static constexpr int PowerUpComboLayer = 2;
    static constexpr int DrivingLayer = 3;
    // Seconds a melee combo's look target holds the head.
    static constexpr float LookHoldTime = 3.0f;
    static constexpr float Half = 0.5f;

    Engine::Vector3 targetOffset{0.0f, 1.0f, 0.0f};
    // Capsule centre upright and lying in sprint flight.
    Engine::Vector3 verticalCapsule{0.0f, 1.0f, 0.0f};
    Engine::Vector3 horizontalCapsule{0.0f, 0.55f, 0.0f};
    // Upward speed of a jump; half of it is the ground-check threshold.
    float jumpPower = 12.0f;
    // Horizontal speed of a jump and the air-control target speed.
    float airSpeed = 6.0f;
    float superheroAirSpeed = 5.0f;
    float superheroFastAirSpeed = 10.0f;
    float airControl = 2.0f;
    float gravityMultiplier = 1.0f;
    // Input scale when not sprinting.
    float moveToSprintMultiplier = 0.8f;
    float moveSpeedMultiplier = 1.0f;
    float animSpeedMultiplier = 1.0f;
    AdvancedSettings advancedSettings;
    bool isAiming = false;
    Engine::LayerMask obstaclesLayerMask = 0;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    // Ground and water sensor; the one in the children when not set.
    Engine::Ref<Game::Character::CharacterController::SurfaceSensor> surfaceSensor;
    Engine::Ref<Engine::Animator> mainAnimator;
    bool useIkLook = true;
    bool useLOOK = true;
    bool lazerLook = false;
    bool debugLog = false;
    Engine::Ref<Engine::GameObject> smashPrefab;
    Engine::Vector3 smashOffset{0.0f, 0.0f, 1.0f};
    SuperFlyDelegate startSuperFlyEvent;
    SuperFlyDelegate stopSuperFlyEvent;
    float originalHeight = 0.0f;
    // Game time of the last airborne step.
    float lastAirTime = 0.0f;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    // The last input received.
    Input input;
    // Converted input; turnAmount in radians.
    float forwardAmount = 0.0f;
    float turnAmount = 0.0f;
    float strafeAmount = 0.0f;
    int turnAnimMult = 1;
    Engine::Vector3 lookPos;
    AnimState animState = AnimState::Move;
    bool climbTrigger = false;
    int climbTriggerHash = 0;
    float climbVelocity = 0.0f;
    bool startClimbEvent = false;
    // This step's velocity, written into the body at the end of Move.
    Engine::Vector3 velocity;
    bool isGetinOutState = false;
    Engine::Ref<Engine::RigidBody> rbody;
    Engine::Ref<Engine::Collider> coll;
    // A melee swing went to the animator last step.
    bool meleePerformed = false;
    bool isSuperFlying = false;
    // While true a ragdoll leaves the hero's flying mode alone.
    bool keepFlyingAfterRagdoll = true;
    // A rope shot, drag or rope flight is going on.
    bool ropeIsActive = false;
    bool isPlayer = false;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    float meleeWeaponAttackSpeedMultipler = 1.0f;
    float defaultDrag = 0.0f;
    // Velocity in the hero's frame, sampled every 5 physics steps: what a landing reports.
    Engine::Vector3 prevFallVelocity;
    float fuCounts = 0.0f;
    bool resetNearWalls = false;
    bool previousIsAnimOnGround = false;
    int simpleObjectsLh = -1;
    int complexObjectsLh = -1;
    int smallDynamicLh = -1;
    AnimState defAnimState = AnimState::Move;
    bool enableClimbWalls = false;
    bool hasWall = false;
    float climbingSpeed = 2.0f;
    // The wall sensors on a child; without them no wall is ever found.
    Engine::Ref<Game::Character::CharacterController::ClimbingSensors> climbingSensors;
    // Sum of the climbable contact normals of the last contact step, normalised.
    Engine::Vector3 wallNormal;
    // A lift over the wall's top is running.
    bool tweening = false;
    // The contacts disagree about the wall's direction: no push into it.
    bool reverseTurn = false;
    float climbingForwardSpeed = 3.0f;
    float jumpOffTheWallForce = 500.0f;
    // Surfaces with |normal·up| below this are steep enough to climb.
    float climbDotParameter = 0.5f;
    Obstacle obstacle;
    Engine::Vector3 obstacleVelocity;
    // Rope stage and the rope visual.
    RopeShootState ropeState = RopeShootState::Default;
    Engine::Ref<RopeNamespace::Rope> rope;
    // The rope's anchor.
    Engine::RaycastHit target;
    // Climbable walls, shot blockers and draggable objects.
    Engine::LayerMask wallsLayerMask = 0;
    Engine::LayerMask doNotShootThroughThisLayerMask = 0;
    Engine::LayerMask dragLayerMask = 0;
    // Horizontal reach of a shot.
    float maxRopeXzDistance = 100.0f;
    // Take-off impulse and pull force of a rope flight.
    float ropeStartForce = 1000.0f;
    float ropeForce = 800.0f;
    // Game time of the last rope stage start; waits before take-off and before a drag pulls.
    float startTime = 0.0f;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    // Upward part of a drag's pull.
    float dragVerticalSpeedComponent = 5.0f;
    float cooldownTime = 1.0f;
    float cooldownStartTime = -1000.0f;
    // Stamina per rope use.
    float staminaCost = 10.0f;
    // Shared reveal timer of the rope buttons.
    float activateTimer = 0.0f;
    // Anchor relative to the dragged object's position.
    Engine::Vector3 movingTargetOffset;
    // The cheer near the anchor is still due in this flight.
    bool isExitJump = true;
    Engine::Ref<Engine::AudioSource> wooHooSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> woohooClips;
    // Rope and sprint buttons, whether the rope and superhero landings are allowed.
    std::vector<Engine::Ref<Engine::GameObject>> shootRopeButtons;
    Engine::Ref<Engine::GameObject> sprintButton;
    bool useRope = false;
    bool useSuperheroLandings = false;
    // The visible model; its local rotation is zeroed on the ground.
    Engine::Ref<Engine::GameObject> characterModel;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1.0f;
    float fallGravityMultiplier = 1.0f;
    // Cap on the downward speed.
    float maxFallSpeed = 110.0f;
    // Downward speed at which a jump turns back into Move, and at which gliding may start.
    float jumpToFallSpeed = 3.0f;
    float fallToGlideSpeed = 10.0f;
    bool gliding = false;
    bool useSuperFly = false;
    // The fly buttons, shown while flying is allowed; hidden for flyInputsCd seconds after each start or stop.
    std::vector<Engine::Ref<Engine::GameObject>> flyInputs;
    float flyInputsCd = 1.0f;
    float flyInputsCDstart = 0.0f;
    // Largest pitch in degrees near ground or water.
    float maxAngleNearTheGround = 5.0f;
    // Base flight speeds, and those in use (from the SuperFlySpeedMult stat).
    float superFlyDefaultSpeed = 10.0f;
    float superFlyDefaultSprintSpeed = 30.0f;
    float superFlySpeed = 10.0f;
    float superFlyBackwardsSpeed = 5.0f;
    float superFlyStrafeSpeed = 5.0f;
    float superFlySprintSpeed = 30.0f;
    // Rate of the yaw blend of flight without sprint.
    float flyRotationLerpMult = 10.0f;
    // Upward speed a flight started on the ground takes off with: drag 1 leaves him about 0.85 of it in
    // metres above the street 2 s later, clear of the people and cars around him.
    float superFlyTakeOffSpeed = 8.0f;
    // Clearance below a glide.
    float minHeightForGlide = 5.0f;
    // The glide's (or the rope's) camera mode is on.
    bool flyCameraEnabled = false;
    // Normalised impulse of the last contact with a static city object while flying.
    Engine::Vector3 collisionNormal;
    bool useRopeWhileFlying = false;
    // Super flight makes him immune to being knocked down by explosions and by collisions.
    bool rdExpInvulOnFly = false;
    bool rdCollInvulOnFly = false;
    // Flight ceiling and the damage per second above it (applied by the hero).
    float maxHigh = 100.0f;
    float overHighDamagePerTic = 25.0f;
    Engine::Ref<Engine::Transform> cameraTransform;
    bool flyNearWalls = false;
    OnFallImpact onFallImpactCallback;
    bool tweakStart = false;
    bool animOnGround = false;
    Engine::Ref<Engine::Transform> lookTarget;
    bool rootZeroHuman = false;
    // The rider's IK on a motorcycle.
    Engine::Ref<Game::Vehicle::VehicleIkPoints> PlayerIKPoints;
    // Raised on every jump and rope take-off.
    Jumping JumpEvent;
    // Shown only while on the ground.
    Engine::Ref<Engine::GameObject> powerUpsButtonsGroup;

    // The first controller created.
    static AnimationController* Instance();

    // Component set-up, the animator, the camera, the layer numbers.
    void Initialization();
    // Component set-up only.
    void InicializeWithoutDestroyChildAnimator();
    // The animator on this object takes the avatar of the first other animator below it, which goes.
    void SetUpAnimator();
    void SetAnimator(Engine::Animator* newAnimator) { mainAnimator = newAnimator; }
    // One locomotion step.
    void Move(const Input& controllerInput);
    // Back to a standing state, then one Move with the stored input.
    void Reset();
    // The hero's melee attack speed and super-fly speeds from his stats.
    void UpdatePlayerStats();
    // Turns him about the vertical axis towards the look point.
    void aimCamRotation(float fSmoothness);
    void StartTweak() { tweakStart = true; }

    // Vehicles, the look-at and the animation events (AnimationControllerVehicle.cpp).
    Engine::Vector3 lookOffset() const;
    bool UseIkLook() const { return useIkLook; }
    void SetUseIkLook(bool value) { useIkLook = (useLOOK || lazerLook) && value; }
    // The head follows the enemy for 3 s (a later call restarts the hold).
    void setLookTarget(Engine::Transform* TEnemy);
    void SetGetInTrigger(Game::Vehicle::DrivableVehicle* vehicle);
    void GetInOutVehicle(Game::Vehicle::VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                         bool jumpInAir);
    void StartInCar(Game::Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    void ExitAnimEndDelay(float delay);
    // The hero's own steps stop until ExitAnimEnd.
    void ExitAnimStart();
    // Control goes back to the hero.
    void ExitAnimEnd();
    void NotAnimatedGetInOutVehicle(bool on, Engine::GameObject* hidedObject);
    // The riding layer on (at the rider's weight) or off.
    void moto_sitting(bool value);
    void powerUpAnim(int i);
    void stopPUCombo();
    void AnimatorEvent(const std::string& msg);
    void PlayEffect(const std::string& msg);
    void PlaySFX(const std::string& msg) { (void)msg; }
    void debugShootOrAim(const std::string& msg) { (void)msg; }
    // The ground smash of an animation event.
    void Smash();
    static void DeclareMessages(Engine::MessageTable& messages);
    void OnAnimatorIK(int layerIndex) override;
    bool IsAming() const { return isAiming; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    bool CanJump() const;
    bool CanClimb() const;
    bool CanRotate() const;
    bool ShouldStickToTheGround() const;
    static bool LayerInLayerMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
    void PreventStandingInLowHeadroom();
    // The body's drag as it was at set-up (flight changes it).
    void ResetDrag();
    // Capsule upright (flight lays it down).
    void SetCapsuleToVertical();
    // Capsule lying along his forward (sprint flight).
    void SetCapsuleToHorizontal();
    // Forgets the wall he flew along; the next flight step reports one once.
    void ResetCollisionNormal() {
        resetNearWalls = true;
        collisionNormal = Engine::Vector3::zero;
    }

    // Super flight follows the hero's flying state (start of every Move).
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    // One flight step of the root-motion pass; lookDelta is the look point in his own frame.
    void SuperFlyMovement(const Engine::Vector3& lookDelta);
    // Immunities of flight; switching one off during flight withdraws it at once.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetGliding(bool setGliding);
    bool EnoughHeightForGlide() const;
    // Hides the buttons when the cool-down since CDstartTime has passed and returns the new start time.
    static float SwitchButtonsState(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, float CDstartTime, float CD);
    // Shows hidden buttons again once the cool-down has passed.
    static void AutoResetButtonsState(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, float CDstartTime, float CD);
    bool FlyNearWalls() const { return flyNearWalls; }
    // One rope step of Move.
    void HandleRopeStage();
    void ShootRope();
    void RopeFlyReshoot();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void RopeFlyCancel();
    void Drag();
    void BeginRopeFlyStage();
    void BeginDragStage();
    // Stops r, then changes its velocity by the drag's pull at its position + offset.
    void Push(Engine::RigidBody* r, float directionMultiplier, float upMultiplier, const Engine::Vector3& offset);
    // The pull of a drag at the anchor now, by the hero.
    RopeNamespace::RopePull DragPull() const;
    // The pull of a drag over a distance: strongest at 50 m, a slight push within 1 m and beyond 99 m.
    static float ForceScale(float distance) { return distance - 0.01f * distance * distance - 1.0f; }
    // Length of a shot along a unit direction whose horizontal reach is maxXz; a vertical shot is unbounded.
    static float ShotLength(const Engine::Vector3& direction, float maxXz);
    bool RopeAnimationsFinished() const;
    void HideShowButtons();
    void ActivateObjectWithDelay(Engine::GameObject* obj, float delay);
    void PlayWooHoo();
    // Unit vector from the body to the rope's anchor (zero when closer than 1e-5), and the distance.
    Engine::Vector3 TargetDirection() const;
    float TargetDistance() const;

    // Writing it switches the current camera mode's set between "WallClimb" and "Default".
    bool HasWall() const { return hasWall; }
    void SetHasWall(bool value);
    bool IsClimbAngle(const Engine::Vector3& normal) const;
    void JumpOffTheWall();
    // Animation events of the vault clips.
    void ClimbStart();
    void ClimbEnd();
    bool IsGliding() const { return gliding; }

    Engine::Animator* MainAnimator() const { return mainAnimator.Get(); }
    Game::Character::CharacterController::SurfaceSensor* SurfaceSensor() const { return surfaceSensor.Get(); }
    const OnFallImpact& OnFallImpactCallback() const { return onFallImpactCallback; }
    void SetOnFallImpactCallback(OnFallImpact callback) { onFallImpactCallback = std::move(callback); }
    bool TweakStart() const { return tweakStart; }
    bool AnimOnGround() const { return animOnGround; }
    void SetAnimOnGround(bool value) { animOnGround = value; }
    Engine::LayerMask ObstaclesLayerMask() const { return obstaclesLayerMask; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    Engine::Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(const Engine::Vector2& value) {
        moveSpeedMultiplier = value.x;
        animSpeedMultiplier = value.y;
    }
    AnimState CurAnimState() const { return animState; }
    const Engine::Vector3& Velocity() const { return velocity; }
    bool UseSuperheroLandings() const { return useSuperheroLandings; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool KeepFlyingAfterRagdoll() const { return keepFlyingAfterRagdoll; }
    bool CanStartSuperFly() const { return animState != AnimState::WallClimb && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    // Whether the current state lets speed and collisions knock the body down.
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool RootZeroHuman() const { return rootZeroHuman; }

    void Awake() override;
    void OnDestroy() override;
    // Bookkeeping of every physics step, apart from Move.
    void FixedUpdate() override;
    void OnAnimatorMove() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    void ComponentInitialize();
    // Locomotion stages of one Move, in their order.
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ApplyExtraTurnRotation();
    void ScaleCapsule();
    void AnimOnGroundCheck();
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator();
    void UpdateMelee(const AttackState& attack);
    bool HasRobotInFront() const;
    void CheckForObstacle();
    void WallClimbCheck();
    void CheckClimbSensors();
    void FaceWall(const Engine::Collision& collision);
    // Root-motion pass of the vault and of the climb.
    void ObstacleMotion();
    void ClimbMotion();
    void SwitchRopeOff();
    void RopeStage() { HandleRopeStage(); }
    // A contact while flying on the rope ends the flight: on a climbable wall by arriving, else cancelled.
    void OnRopeContact(const Engine::Collision& collision);
    bool CooldownPassed() const;
    bool NearGroundOrWater() const;
    // Turns the body (the transform follows it), or the transform of a controller without one.
    void SetBodyRotation(const Engine::Quaternion& rotation);
    bool IsStaticCityLayer(int layer) const { return layer >= 0 && (layer == simpleObjectsLh || layer == complexObjectsLh); }

    bool HeroSwims() const;
    bool HeroIsTransformer() const;
    bool HeroIsDrowning() const;
    bool Aiming() const { return input.AttackState && input.AttackState->Aim; }
    void SetMaterial(const std::shared_ptr<Engine::PhysicMaterial>& material);
    // The body, and the hero's transform, keep only their yaw.
    void Level(Engine::RigidBody* body);

    Engine::Routine LookHold();

    Engine::RoutineHandle lookHold_;
    // Shown state of the power-up buttons (-1: not yet written).
    int powerUpsShown_ = -1;
};

}  // namespace Game::Character::CharacterController
