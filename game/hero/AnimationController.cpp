/*
 * Moves a character one step at a time: Move stores the input, settles the animation state, turns
 * and resizes the body, checks for ground, and shapes a velocity that goes back to the rigid body
 * at the end. The steps share the input copy, animState, animOnGround and velocity, so their order
 * matters: the ground check decides whether grounded or airborne rules follow. Initialization
 * gathers the components Move works on, and FixedUpdate keeps the counters and reacts to landings.
 * Flight, rope, water and wall climbing each switch off part of the ground handling, mostly
 * through ShouldStickToTheGround.
 */
#include "game/hero/AnimationController.h"

#include "game/camera/CameraManager.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/Player.h"
#include "game/hero/Rope.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

using Game::Character::Stats::StatsList;

namespace Game::Character::CharacterController {

namespace {

Engine::Ref<AnimationController> g_instance;

using Engine::Vector3;
using Enums::AnimState;

constexpr Engine::RigidbodyConstraints kUprightConstraints =
    Engine::RigidbodyConstraints::FreezeRotationX | Engine::RigidbodyConstraints::FreezeRotationZ;

bool OneOf(AnimState state, std::initializer_list<AnimState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Degrees of a local point's direction about the vertical axis (0 ahead, positive to the right).
float YawOf(const Vector3& local) { return std::atan2(local.x, local.z) * Engine::Mathf::Rad2Deg; }

// Only the yaw of a rotation.
Engine::Quaternion Levelled(const Engine::Quaternion& rotation) {
    return Engine::Quaternion::Euler(0.0f, rotation.eulerAngles().y, 0.0f);
}

// The limit equals a tilt of about 0.26 degrees, so rounding noise does not make Level rewrite the
// rotation.
bool IsLevel(const Engine::Quaternion& rotation) {
    const Vector3 up = rotation * Vector3::up;
    return up.y > 0.99999f;
}

}  // namespace

AnimationController* AnimationController::Instance() { return g_instance.Get(); }

void AnimationController::Awake() {
    if (!surfaceSensor.Get())
        surfaceSensor = GetComponentInChildren<Game::Character::CharacterController::SurfaceSensor>(true);
    // The first live controller keeps the slot; later ones do not replace it.
    if (!g_instance.Get()) g_instance = this;
}

void AnimationController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// --- set-up -----------------------------------------------------------------------------------------------------

void AnimationController::ComponentInitialize() {
    rbody = GetComponent<Engine::RigidBody>();
    // Remembered here so that ResetDrag can restore it after other code has changed the drag.
    if (Engine::RigidBody* body = rbody.Get()) defaultDrag = body->drag();
    coll = GetComponent<Engine::Collider>();
    weaponController = GetComponent<Game::Weapons::WeaponController>();
    player = GetComponentInParent<Game::Character::CharacterController::Player>(true);
    if (!surfaceSensor.Get())
        surfaceSensor = GetComponentInChildren<Game::Character::CharacterController::SurfaceSensor>(true);
    if (!climbingSensors.Get())
        climbingSensors = GetComponentInChildren<Game::Character::CharacterController::ClimbingSensors>(true);
    if (!rope.Get()) rope = GetComponentInChildren<RopeNamespace::Rope>(true);
    isPlayer = player.Get() != nullptr;
    if (!mainAnimator.Get()) mainAnimator = GetComponentInChildren<Engine::Animator>(true);
    capsule = dynamic_cast<Engine::CapsuleCollider*>(coll.Get());
    if (Engine::CapsuleCollider* body = capsule.Get()) {
        originalHeight = body->height();
        // Raising the centre by half the height puts the capsule's bottom at the object's origin,
        // the point that the ground check compares with the ground height.
        body->SetCenter(Vector3::up * originalHeight * Half);
    } else {
        Engine::Log::Error(" collider cannot be cast to CapsuleCollider");
    }
}

void AnimationController::InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }

void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    if (auto* cameras = Game::Character::CameraManager::Instance()) {
        if (Engine::Camera* view = cameras->GetViewCamera()) cameraTransform = view->transform();
    }
    simpleObjectsLh = Engine::LayerMask::TryNameToLayer("SimpleStaticObject");
    complexObjectsLh = Engine::LayerMask::TryNameToLayer("ComplexStaticObject");
    smallDynamicLh = Engine::LayerMask::TryNameToLayer("SmallDynamic");
}

void AnimationController::SetUpAnimator() {
    // Replaces whatever ComponentInitialize found with the animator on this very object. If there
    // is none, mainAnimator becomes null and Move returns at once.
    mainAnimator = GetComponent<Engine::Animator>();
    if (Engine::Animator* main = mainAnimator.Get()) {
        for (Engine::Animator* child : GetComponentsInChildren<Engine::Animator>(true)) {
            if (child == main || !child->avatar()) continue;
            // The first child animator with an avatar gives it to the main one and is destroyed,
            // so that two animators do not drive the same model.
            main->SetAvatar(child->avatar());
            Engine::DestroyImmediate(child);
            break;
        }
    }
    UpdatePlayerStats();
}

void AnimationController::UpdatePlayerStats() {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (!isPlayer || !hero) return;
    meleeWeaponAttackSpeedMultipler = hero->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float fly = hero->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    // Without a fly-speed row the speeds stay as authored.
    if (fly <= 0.0f) return;
    // Computed from the default speeds and not from the current ones, so repeated calls do not add
    // up: a default of 10 and a stat of 1.5 give 15 however often this runs.
    superFlySpeed = superFlyDefaultSpeed * fly;
    superFlySprintSpeed = superFlyDefaultSprintSpeed * fly;
    superFlyBackwardsSpeed = superFlyDefaultSpeed * fly * Half;
    superFlyStrafeSpeed = superFlyDefaultSpeed * fly * Half;
}

// --- one step ---------------------------------------------------------------------------------------------------

void AnimationController::Move(const Input& controllerInput) {
    // Without an animator the whole step is skipped, the storing of the input included.
    if (!mainAnimator.Get()) return;
    input = controllerInput;
    if (isPlayer) ManageSuperFlying();
    UpdateAnimState();
    if (!isSuperFlying) CheckForObstacle();
    lookPos = input.lookPos;
    Engine::RigidBody* body = rbody.Get();
    // Read once here and written back at the end of Move. The steps between must change this copy,
    // because a velocity they set on the body itself would be overwritten.
    velocity = body ? body->velocity() : Vector3::zero;

    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();

    const bool heroFlies = isPlayer && isSuperFlying;
    // A swimming hero enters this branch but fails ShouldStickToTheGround, so neither the grounded
    // nor the airborne rules touch his velocity.
    if (animOnGround || HeroSwims()) {
        if (ShouldStickToTheGround() && !heroFlies) HandleGroundedVelocities();
    } else if (!heroFlies) {
        HandleAirborneVelocities();
    }
    if (isPlayer) {
        if (enableClimbWalls && !isSuperFlying) WallClimbCheck();
        if ((useRope || (isSuperFlying && useRopeWhileFlying)) && !(animState == AnimState::Fly && input.sprint)) RopeStage();
    }
    UpdateAnimator();
    if (body) body->SetVelocity(velocity);
}

void AnimationController::UpdateAnimState() {
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim: {
            const bool flying = animState == AnimState::Fly || animState == AnimState::FlyAim;
            // The order sets the priority: death beats crouching, and crouching beats aiming. In
            // flight the crouch input is ignored. States outside this group are not left here,
            // apart from Death on a reset and Jump when flight begins.
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !flying) {
                animState = AnimState::Crouch;
            } else if (Aiming()) {
                animState = flying ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        }
        case AnimState::Death:
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (isSuperFlying) animState = AnimState::Fly;
            break;
        default:
            break;
    }
}

void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        // Scales the stored input itself, so the jump and air control further down also use the
        // reduced value: a full push of 1 with a multiplier of 0.5 counts as 0.5 unless sprinting.
        input.camMove = input.camMove * moveToSprintMultiplier;
        input.inputMove = input.inputMove * moveToSprintMultiplier;
    }
    const Vector3 local = transform()->InverseTransformDirection(input.camMove);
    // While aiming or hovering the body keeps its heading, and the stick maps straight to strafe
    // and forward.
    if (Aiming() || (isSuperFlying && !input.sprint)) {
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        turnAmount = 0.0f;
    } else {
        forwardAmount = local.z;
        // An angle in radians: a push straight to the right has local x 1 and z 0, which gives a
        // forward amount of 0 and a turn of about 1.57.
        turnAmount = std::atan2(local.x, local.z);
        strafeAmount = local.x;
    }
}

void AnimationController::TurnTowardsCameraForward() {
    // Applies only when there is next to no forward movement. The correction is added to
    // turnAmount, so it has to come before ApplyExtraTurnRotation uses it: 90 degrees off at a
    // turn speed of 2 adds 0.18.
    if (std::fabs(forwardAmount) >= 0.01f) return;
    const float angle = YawOf(transform()->InverseTransformPoint(lookPos));
    if (std::fabs(angle) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += angle * advancedSettings.autoTurnSpeed * 0.001f;
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!OneOf(animState, {AnimState::Move, AnimState::Crouch, AnimState::Fly}) || turnAmount == 0.0f) return;
    // The turn speed lies between the standing and the moving one: with 180 and 360, a forward
    // amount of 0.5 gives 270. A turnAmount of 1 then rotates 5.4 degrees in a step of 0.02 s.
    const float speed = Engine::Mathf::Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    transform()->Rotate(0.0f, turnAmount * speed * Engine::Time::deltaTime(), 0.0f);
}

void AnimationController::Level(Engine::RigidBody* body) {
    if (body && !IsLevel(body->rotation())) body->SetRotation(Levelled(body->rotation()));
    if (isPlayer && !IsLevel(transform()->rotation())) transform()->SetRotation(Levelled(transform()->rotation()));
}

void AnimationController::ScaleCapsule() {
    Engine::CapsuleCollider* body = capsule.Get();
    if (!body) return;
    float factor = 1.0f;
    if (animState == AnimState::Fly || animState == AnimState::FlyAim) {
        factor = advancedSettings.FlyHeightFactor;
    } else if (animState == AnimState::Crouch && animOnGround) {
        factor = advancedSettings.crouchHeightFactor;
    }
    const float dt = Engine::Time::deltaTime();
    const float height = originalHeight * factor;
    // The height changes at 4 units per second and the centre at 2, so the capsule's bottom stays
    // in place while it shrinks or grows. In a step of 0.02 s the height changes by 0.08 and the
    // centre by 0.04.
    if (std::fabs(body->height() - height) > 0.01f) body->SetHeight(Engine::Mathf::MoveTowards(body->height(), height, 4.0f * dt));
    const Vector3 centre = Vector3::up * height * Half;
    if ((body->center() - centre).sqrMagnitude() >= 1e-10f) body->SetCenter(Vector3::MoveTowards(body->center(), centre, 2.0f * dt));
}

void AnimationController::AnimOnGroundCheck() {
    // During a vault the ground flag and gravity are left exactly as they are.
    if (animState == AnimState::Obstacle) return;
    Engine::RigidBody* body = rbody.Get();
    const bool swimming = HeroSwims();
    if (swimming && !ropeIsActive) {
        if (body) body->SetUseGravity(false);
        // Overrides what UpdateAnimState chose, so a swimming hero off the rope is in Move after
        // every ground check.
        animState = AnimState::Move;
    }
    const bool wasOnGround = animOnGround;
    bool query = true;
    // A jump starts with velocity.y equal to jumpPower. With a power of 8 the sensor is not asked
    // until the rise has slowed below 4; until then animOnGround keeps the false that the jump
    // set.
    if (velocity.y < jumpPower * Half) {
        animOnGround = false;
        // The rope's pull and the wall hold him without gravity, as the airborne step keeps them.
        const bool held = ropeIsActive || animState == AnimState::WallClimb;
        // Gravity goes on before the sensor is asked; if ground is found and the state sticks to
        // it, it is switched off again below.
        if (!isSuperFlying && !swimming && !held && body) body->SetUseGravity(true);
    } else if (isSuperFlying) {
        animOnGround = false;
    } else {
        // Rising fast on foot: no landing in the first part of a jump.
        query = false;
    }
    if (query) {
        Game::Character::CharacterController::SurfaceSensor* sensor = surfaceSensor.Get();
        animOnGround = sensor && sensor->AboveGround();
        if (animOnGround) {
            if (ShouldStickToTheGround() && !isSuperFlying) {
                // The body's own (stepped) pose: the transform may show a drawn pose between steps.
                const Vector3 position = body ? body->position() : transform()->position();
                const Vector3 groundPoint(position.x, sensor->groundHeight, position.z);
                // No pull to the ground while rising, nor with an obstacle within 0.7 ahead.
                if (velocity.y <= 0.0f &&
                    !Engine::Physics::Raycast(position, transform()->forward(), 0.7f, advancedSettings.GroundLayerMask,
                                              Engine::QueryTriggerInteraction::Ignore)) {
                    const Vector3 bodyForward = body ? body->rotation() * Vector3::forward : transform()->forward();
                    // The pull grows with forward speed and never drops below a small minimum.
                    // With an effect of 5 and a step of 0.02 s, a speed of 3 allows 0.3 of
                    // movement; a gap above 0.2 raises the speed to at least 5, which allows 0.5.
                    // Standing still allows 0.01.
                    float s = std::max(Vector3::Dot(velocity, bodyForward), 0.1f);
                    if (std::fabs(sensor->groundHeight - position.y) > 0.2f) s = std::max(s, advancedSettings.groundStickyEffect);
                    const float step = s * Engine::Time::deltaTime() * advancedSettings.groundStickyEffect;
                    // Only a real move is written: every write of the pose is a teleport, which also ends the
                    // smoothing of the body's drawn pose.
                    const Vector3 stuck = Vector3::MoveTowards(position, groundPoint, step);
                    if ((stuck - position).sqrMagnitude() > 1e-10f) {
                        if (body) {
                            body->SetPosition(stuck);
                        } else {
                            transform()->SetPosition(stuck);
                        }
                    }
                }
                Level(body);
                SetGliding(false);
                if (body) body->SetUseGravity(false);
            }
            if (animState == AnimState::Jump) animState = defAnimState;
        }
    }
    // Only the change from air to ground counts as an impact. The callback receives the earlier
    // sample, since the sampling further down has not yet run in this step. The sideways speed is
    // dropped afterwards.
    if (animOnGround && !wasOnGround && !isSuperFlying && onFallImpactCallback) {
        onFallImpactCallback(prevFallVelocity);
        velocity.x = 0.0f;
        velocity.z = 0.0f;
    }
    // Written on each airborne step, so after landing it holds the last moment in the air, from
    // which CanJump measures its delay.
    if (!animOnGround) lastAirTime = Engine::Time::time();
    // FixedUpdate raises the counter, so a new sample, in local space, is taken about once per
    // five physics steps.
    if (fuCounts >= 5.0f) {
        prevFallVelocity = transform()->InverseTransformDirection(velocity);
        fuCounts = 0.0f;
    }
}

void AnimationController::SetMaterial(const std::shared_ptr<Engine::PhysicMaterial>& material) {
    Engine::Collider* collider = coll.Get();
    if (collider && collider->sharedMaterial() != material) collider->SetSharedMaterial(material);
}

void AnimationController::SetFriction() {
    Engine::RigidBody* body = rbody.Get();
    // Without friction the body neither sticks to walls in the air nor brakes while walking; high
    // friction is kept for standing still, where it stops sliding on slopes.
    if (!animOnGround || isSuperFlying || input.camMove.magnitude() >= Engine::Mathf::Epsilon) {
        SetMaterial(advancedSettings.zeroFrictionMaterial);
        if (body && body->constraints() != kUprightConstraints) body->SetConstraints(kUprightConstraints);
    } else {
        SetMaterial(advancedSettings.highFrictionMaterial);
    }
}

void AnimationController::HandleGroundedVelocities() {
    // Cleared before the jump test, so a jump starts with exactly jumpPower.
    velocity.y = 0.0f;
    if (input.camMove.magnitude() < Engine::Mathf::Epsilon) {
        velocity.x = 0.0f;
        velocity.z = 0.0f;
    }
    if (input.jump && CanJump()) {
        JumpEvent.Invoke();
        // Clearing the flag here makes the rest of this step, the animator update included, treat
        // him as airborne already.
        animOnGround = false;
        animState = AnimState::Jump;
        velocity.y = jumpPower;
        velocity.x = input.camMove.x * airSpeed;
        velocity.z = input.camMove.z * airSpeed;
    }
    if (Engine::GameObject* model = characterModel.Get()) model->transform()->SetLocalRotation(Engine::Quaternion::identity);
}

bool AnimationController::CanJump() const {
    if (Engine::Time::time() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    const Engine::Animator* animator = mainAnimator.Get();
    if (!animator || !animator->GetCurrentAnimatorStateInfo(BaseLayer).IsName("Grounded")) return false;
    if (const Engine::Collider* collider = coll.Get()) {
        const Vector3 up = transform()->up();
        const Vector3 top(transform()->position().x, collider->bounds().max().y, transform()->position().z);
        // The ray starts 0.2 below the collider's top so that a ceiling touching the head is still
        // hit. With a length of 0.7 it asks for 0.5 of free space above the head.
        const Vector3 origin = top - up * 0.2f;
        if (Engine::Physics::Raycast(origin, up, 0.7f, advancedSettings.GroundLayerMask, Engine::QueryTriggerInteraction::Ignore))
            return false;
    }
    return OneOf(animState, {AnimState::Move, AnimState::Jump, AnimState::WallClimb, AnimState::GetInOutVehicle});
}

void AnimationController::HandleAirborneVelocities() {
    Engine::RigidBody* body = rbody.Get();
    if (body && !ropeIsActive && animState != AnimState::WallClimb) body->SetUseGravity(true);
    if (useGravityMults) {
        // With these multipliers in use there is no air control: the horizontal velocity keeps its
        // course and only the pull of gravity varies.
        gravityMultiplier = animState != AnimState::Move ? jumpGravityMultiplier : fallGravityMultiplier;
    } else {
        const Vector3 target(input.camMove.x * airSpeed, velocity.y, input.camMove.z * airSpeed);
        // Covers part of the gap to the wanted horizontal speed per step: an air control of 5 at
        // 0.02 s closes a tenth of it. The vertical part is its own target and stays unchanged.
        velocity = Vector3::Lerp(velocity, target, Engine::Time::deltaTime() * airControl);
    }
    if (body && body->useGravity()) {
        Engine::RigidBody* main = isPlayer && player.Get() ? player->MainRigidbody() : body;
        const Vector3 gravity = Engine::Physics::gravity();
        // The engine already applies gravity once, so only the difference is added: a multiplier
        // of 1 adds nothing, and 2 adds one more gravity.
        body->AddForce((gravity * gravityMultiplier - gravity) * (main ? main->mass() : body->mass()));
    }
    if (!isPlayer) return;
    velocity = velocity + transform()->forward() * 0.1f;
    const float fall = body ? -body->velocity().y : -velocity.y;
    // Ending the jump state here also moves the next step from the jump to the fall gravity
    // multiplier.
    if (fall > jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    SetGliding(fall > fallToGlideSpeed && EnoughHeightForGlide());
    // Limits the fall only: with a maximum of 20, a velocity of -25 becomes -20, while rising
    // speeds pass unchanged.
    velocity.y = std::max(velocity.y, -maxFallSpeed);
}

void AnimationController::Reset() {
    // A vault cut short (knocked down, woken up) never sees its end event: end it here, or gravity and the
    // collider would stay off.
    if (animState == AnimState::Obstacle || startClimbEvent) ClimbEnd();
    Engine::Animator* animator = mainAnimator.Get();
    if (animator) animator->StopPlayback();
    if (input.AttackState) input.AttackState->Aim = false;
    // Takes the default that was in force before the reset; defAnimState itself returns to Move
    // only further down.
    animState = defAnimState;
    input.die = false;
    input.shootRope = false;
    input.crouch = false;
    input.jump = false;
    animOnGround = true;
    hasWall = false;
    strafeAmount = 0.0f;
    forwardAmount = 0.0f;
    turnAmount = 0.0f;
    velocity = Vector3::zero;
    prevFallVelocity = Vector3::zero;
    if (Game::Character::CharacterController::SurfaceSensor* sensor = surfaceSensor.Get()) sensor->SetAboveGround(true);
    defAnimState = AnimState::Move;
    // Without the stop-flight steps: a hero still in his flying state takes off again in this Move.
    isSuperFlying = false;
    Move(input);
}

void AnimationController::FixedUpdate() {
    fuCounts += 1.0f;
    if (useSuperFly) AutoResetButtonsState(flyInputs, flyInputsCDstart, flyInputsCd);
    // Compares with the flag from the previous physics step, so the rotation is reset once per
    // landing.
    if (animOnGround && !previousIsAnimOnGround) {
        if (Game::Character::CharacterController::Player* hero = player.Get()) hero->ResetRotation();
    }
    previousIsAnimOnGround = animOnGround;
    if (Engine::GameObject* buttons = powerUpsButtonsGroup.Get(); buttons && powerUpsShown_ != static_cast<int>(animOnGround)) {
        // Called only when the ground flag differs from the state last shown, not on every step.
        buttons->SetActive(animOnGround);
        powerUpsShown_ = static_cast<int>(animOnGround);
    }
}

// --- state questions --------------------------------------------------------------------------------------------

bool AnimationController::ShouldStickToTheGround() const {
    return !OneOf(animState, {AnimState::Jump, AnimState::WallClimb, AnimState::Fly, AnimState::FlyAim}) && !ropeIsActive &&
           !HeroSwims();
}

bool AnimationController::CanClimb() const {
    return input.jump && OneOf(animState, {AnimState::Move, AnimState::MoveAim, AnimState::GetInOutVehicle}) && !ropeIsActive &&
           animOnGround;
}

bool AnimationController::CanRotate() const { return OneOf(animState, {AnimState::Move, AnimState::Crouch, AnimState::Fly}); }

bool AnimationController::CanShootInCurrentState() const {
    if (ropeIsActive || animState == AnimState::WallClimb) return false;
    return isSuperFlying || animOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !isSuperFlying && !useSuperheroLandings && !useRope && animOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    if (ropeIsActive || gliding) return false;
    return !isSuperFlying || !rdCollInvulOnFly;
}

void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch) return;
    const Engine::CapsuleCollider* body = capsule.Get();
    const Engine::RigidBody* rigid = rbody.Get();
    if (!body || !rigid) return;
    // Half the capsule's radius keeps walls beside him from counting as a low ceiling. For a
    // height of 1.8 and a capsule radius of 0.4, a sphere of 0.2 starts 0.2 above the feet and
    // travels 1.6, so its centre ends at standing height.
    const float radius = body->radius() * Half;
    Engine::RaycastHit hit;
    if (Engine::Physics::SphereCast(rigid->position() + Vector3::up * radius, radius, Vector3::up, hit, originalHeight - radius))
        animState = AnimState::Crouch;
}

Vector3 AnimationController::TargetDirection() const {
    const Engine::RigidBody* body = rbody.Get();
    const Vector3 to = target.point() - (body ? body->position() : transform()->position());
    // At the target itself there is no direction, so callers get a zero vector.
    return to.magnitude() < 1e-5f ? Vector3::zero : to.normalized();
}

float AnimationController::TargetDistance() const {
    const Engine::RigidBody* body = rbody.Get();
    return Vector3::Distance(target.point(), body ? body->position() : transform()->position());
}

void AnimationController::ResetDrag() {
    if (Engine::RigidBody* body = rbody.Get()) body->SetDrag(defaultDrag);
}

void AnimationController::SetCapsuleToVertical() {
    if (Engine::CapsuleCollider* body = capsule.Get()) {
        body->SetDirection(1);
        body->SetCenter(verticalCapsule);
    }
}

void AnimationController::aimCamRotation(float fSmoothness) {
    const float angle = YawOf(transform()->InverseTransformPoint(lookPos));
    // Turns by a share of the remaining angle, so the turn slows as it nears the look point: a
    // smoothness of 10 at 0.02 s covers a fifth per call. A product above 1 would overshoot.
    transform()->Rotate(0.0f, angle * Engine::Time::deltaTime() * fSmoothness, 0.0f);
    // The body takes the same rotation, so the two poses agree.
    if (Engine::RigidBody* body = rbody.Get()) body->SetRotation(transform()->rotation());
}

bool AnimationController::HeroSwims() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    // A character without a player component answers no, which lets the shared steps ask without
    // testing isPlayer first.
    return hero && hero->IsSwiming;
}

bool AnimationController::HeroIsTransformer() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    return hero && hero->IsTransformer;
}

bool AnimationController::HeroIsDrowning() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    return hero && hero->IsDrowning;
}

}  // namespace Game::Character::CharacterController
