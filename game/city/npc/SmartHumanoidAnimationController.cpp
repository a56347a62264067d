/*
 * Turns a move request into body rotation, ground contact, friction, gravity and animator
 * parameters. Init takes the animator, body, collider and root from the NPC, and DeInit puts back
 * what Move changed on them before letting go. Move is the frame step: it derives turn, forward
 * and strafe amounts, lets GroundCheck decide whether the NPC stands, corrects the velocity, and
 * calls UpdateAnimator before writing the velocity to the body. The steps share velocity and
 * onGround, so their order matters. The car exit, the smash and the look-at are separate entry
 * points outside that step.
 */
#include "game/city/npc/SmartHumanoidAnimationController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

using Game::Character::CharacterController::HitEntity;
using Game::Vehicle::VehicleType;
using Engine::Mathf;
using Engine::Vector3;

namespace Game::Enemy {

namespace {

// Parameter ids, hashed once.
const int kForward = Engine::Animator::StringToHash("Forward");
const int kTurn = Engine::Animator::StringToHash("Turn");
const int kOnGround = Engine::Animator::StringToHash("OnGround");
const int kStrafe = Engine::Animator::StringToHash("Strafe");
const int kStrafeDir = Engine::Animator::StringToHash("StrafeDir");
const int kIsMoving = Engine::Animator::StringToHash("IsMoving");
const int kDoMelee = Engine::Animator::StringToHash("DoMelee");
const int kMelee = Engine::Animator::StringToHash("Melee");
const int kMeleeWeaponType = Engine::Animator::StringToHash("MeleeWeaponType");
const int kDoSmash = Engine::Animator::StringToHash("DoSmash");
const int kRangedWeaponType = Engine::Animator::StringToHash("RangedWeaponType");
const int kRangedWeaponShoot = Engine::Animator::StringToHash("RangedWeaponShoot");
const int kRangedWeaponRecharge = Engine::Animator::StringToHash("RangedWeaponRecharge");
const int kVehicleType = Engine::Animator::StringToHash("VehicleType");
const int kForceGet = Engine::Animator::StringToHash("ForceGet");
const int kDeadInCar = Engine::Animator::StringToHash("DeadInCar");
const int kStartInCar = Engine::Animator::StringToHash("StartInCar");

}  // namespace

void SmartHumanoidAnimationController::Awake() { isRobot_ = gameObject()->CompareTag("Robot"); }

void SmartHumanoidAnimationController::Init(BaseNPC* npc) {
    if (!npc) return;
    controlledAnimator = npc->NPCAnimator;
    // The NPC's own animator comes first, the one on its root model second. With neither, Move
    // returns at once.
    if (!controlledAnimator.Get() && npc->RootModel.Get()) controlledAnimator = npc->RootModel->GetComponent<Engine::Animator>();
    rbody = npc->NPCRigidbody;
    mainCollider = npc->RootModel.Get() ? npc->RootModel->GetComponent<Engine::Collider>() : nullptr;
    if (!mainCollider.Get()) mainCollider = npc->GetComponent<Engine::Collider>();
    rootTransform = npc->transform();
}

// Gravity, root motion and the friction material were set by Move, so they are put back while the
// references still resolve. The references are cleared last, which also makes a later Move do
// nothing.
void SmartHumanoidAnimationController::DeInit() {
    if (Engine::RigidBody* body = rbody.Get()) body->SetUseGravity(true);
    if (Engine::Animator* animator = controlledAnimator.Get()) animator->SetApplyRootMotion(true);
    if (Engine::Collider* collider = mainCollider.Get()) collider->SetSharedMaterial(nullptr);
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    Engine::Animator* animator = controlledAnimator.Get();
    Engine::Transform* root = rootTransform.Get();
    if (!animator || !root) return;
    const float dt = Engine::Time::deltaTime();
    input = newInput;
    lookPos = input.LookPos;
    Engine::RigidBody* body = rbody.Get();
    velocity = body ? body->velocity() : Vector3();

    // The move in the NPC's own frame. A unit move straight ahead gives turn 0 and forward 1; one
    // straight to the right gives a turn of atan2(1, 0) = 1.57 radians, forward 0 and strafe 1.
    const Vector3 local = root->InverseTransformDirection(input.CamMove);
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
    // With almost no forward pace the look point may turn the body, but only past the threshold
    // angle. With the default settings a point 120 degrees to the right adds 120 x 2 x 0.001 =
    // 0.24 to the turn, and one at 90 degrees adds nothing.
    if (std::fabs(forwardAmount) < 0.01f) {
        const Vector3 look = root->InverseTransformDirection(lookPos - root->position());
        const float angle = std::atan2(look.x, look.z) * 57.29578f;
        if (std::fabs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * 0.001f;
    }
    // A forward amount of 0.5 gives 270 degrees per second between the defaults of 180 and 360.
    // Walking backwards clamps to 0 and so turns at the standing rate.
    const float turnSpeed = Mathf::Lerp(StationaryTurnSpeed, MovingTurnSpeed, Mathf::Clamp01(forwardAmount));
    root->Rotate({0.0f, dt * turnAmount * turnSpeed, 0.0f});

    // Reads the velocity fetched above and sets onGround for everything below, so it has to sit
    // between the two.
    GroundCheck(dt);

    const bool moving = input.CamMove.magnitude() >= Mathf::Epsilon;
    // High friction keeps a standing NPC from sliding down a slope; zero friction lets a moving or
    // falling one slip along what it touches.
    if (Engine::Collider* collider = mainCollider.Get())
        collider->SetSharedMaterial(onGround && !moving ? HighFrictionMaterial : ZeroFrictionMaterial);
    if (onGround) {
        velocity.y = 0.0f;
        if (!moving) velocity.x = velocity.z = 0.0f;
    } else if (body) {
        // In the air the sideways speed only drifts towards the wanted one: a 0.02 s frame closes
        // 2 x 0.02 = 4 percent of the gap. The vertical speed is left to gravity.
        const float t = Mathf::Clamp01(AirControl * dt);
        velocity.x = Mathf::Lerp(velocity.x, AirSpeed * input.CamMove.x, t);
        velocity.z = Mathf::Lerp(velocity.z, AirSpeed * input.CamMove.z, t);
        body->SetUseGravity(true);
        // The engine already applies gravity once, so only the surplus is added; a multiplier of 1
        // adds nothing.
        body->AddForce(Engine::Physics::gravity() * (GravityMultiplier - 1.0f));
    }
    UpdateAnimator(dt);
    if (body && !body->isKinematic()) body->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::GroundCheck(float dt) {
    Engine::Transform* root = rootTransform.Get();
    Engine::RigidBody* body = rbody.Get();
    const bool wasOnGround = onGround;
    // The ray starts 0.1 above the root so that a floor level with the feet is still in front of
    // it. At a length of 0.5 it reaches 0.4 below the root.
    const Vector3 origin = root->position() + Vector3(0.0f, 0.1f, 0.0f);
    groundHitCount = Engine::Physics::RaycastNonAlloc(origin, Vector3(0.0f, -1.0f, 0.0f), currentHits, 0.5f, GroundLayerMask);
    // Nearest hit first, because the loop below settles on the first solid one. Only the filled
    // part of the array is sorted; the rest holds hits from earlier calls.
    std::sort(currentHits.begin(), currentHits.begin() + groundHitCount,
              [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance() < b.distance(); });
    // Rising fast (a jump, a blast): keep what was decided before.
    if (velocity.y >= MaxCheckGroundVerticalVelocity * 0.5f) return;
    onGround = false;
    if (body) body->SetUseGravity(true);
    for (int i = 0; i < groundHitCount; ++i) {
        const Engine::RaycastHit& hit = currentHits[static_cast<std::size_t>(i)];
        const Engine::Collider* collider = hit.collider();
        // Trigger volumes are not ground, so the search goes on to the next hit.
        if (!collider || collider->isTrigger()) continue;
        onGround = true;
        // The body is pulled to the ground only when it is not rising and nothing on the ground
        // layers stands within 0.4 ahead. Otherwise it still counts as grounded but is not moved.
        if (body && velocity.y <= 0.0f &&
            !Engine::Physics::Raycast(root->position(), root->forward(), 0.4f, GroundLayerMask)) {
            const Vector3 at = body->position();
            const Vector3 to = hit.point();
            const Vector3 step = to - at;
            // The pull is limited per call: with the default of 1 and a 0.02 s frame the body
            // moves at most 0.02 towards the hit point, and a shorter gap is closed at once.
            const float most = dt * GroundStickyEffect;
            body->MovePosition(step.magnitude() > most && step.magnitude() > 0.0f ? at + step.normalized() * most : to);
            body->SetRotation(Engine::Quaternion::Euler(0.0f, root->eulerAngles().y, 0.0f));
        }
        if (body) body->SetUseGravity(false);
        break;
    }
    // Fires once per landing. The velocity still holds the falling speed here, because Move zeroes
    // its vertical part only after this method returns.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::fabs(velocity.y));
}

void SmartHumanoidAnimationController::UpdateAnimator(float dt) {
    Engine::Animator* animator = controlledAnimator.Get();
    const auto& attack = input.AttackState;
    // On the ground the clip moves the body; in the air the velocity from Move does.
    animator->SetApplyRootMotion(onGround);
    animator->SetBool(kStrafe, attack.Aim);
    animator->SetFloat(kStrafeDir, strafeAmount);
    animator->SetFloat(kForward, forwardAmount, 0.1f, dt);
    animator->SetBool(kIsMoving, std::fabs(strafeAmount) >= 0.1f || std::fabs(forwardAmount) > 0.1f);
    // While aiming, the turn parameter keeps its last value.
    if (!attack.Aim) animator->SetFloat(kTurn, turnAmount, 0.1f, dt);
    animator->SetBool(kOnGround, onGround);
    animator->SetSpeed(AnimSpeedMultiplier);
    // The melee flags are cleared on each step and set again below, so they stay up only as long
    // as the attack state asks for melee.
    animator->SetBool(kDoMelee, false);
    if (isRobot_) animator->SetBool(kDoSmash, false);
    using Game::Character::CharacterController::Enums::MeleeAttackState;
    // Melee takes priority: the ranged parameters are written only when no melee attack is on.
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator->SetInteger(kRangedWeaponType, static_cast<int>(attack.RangedWeaponType));
        animator->SetBool(kRangedWeaponShoot, attack.RangedAttackState == Game::Weapons::RangedAttackState::Shoot);
        animator->SetBool(kRangedWeaponRecharge, attack.RangedAttackState == Game::Weapons::RangedAttackState::Recharge);
        return;
    }
    animator->SetBool(kDoMelee, true);
    // A robot with a smash prefab smashes the ground unless the hero or another robot is close
    // ahead; then it falls through to the ordinary melee clip.
    if (isRobot_ && SmashPrefab.Get() && !HasRobotInFront()) {
        animator->SetBool(kDoSmash, true);
        return;
    }
    animator->SetInteger(kMelee, static_cast<int>(attack.MeleeAttackState));
    animator->SetInteger(kMeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
}

void SmartHumanoidAnimationController::ApplyLookAt(Engine::Animator& animator) {
    const auto& w = LookAtWeights;
    animator.SetLookAtWeight(w.weight, w.bodyWeight, w.headWeight, w.eyesWeight, w.clampWeight);
    if (const Engine::Transform* target = LookTarget.Get()) lookPos = target->position();
    animator.SetLookAtPosition(lookPos);
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    cannotMove = true;
    // The trigger is set last, so the vehicle kind and both flags are in place when the transition
    // is evaluated.
    if (Engine::Animator* a = controlledAnimator.Get(); a && a->runtimeAnimatorController()) {
        a->SetInteger(kVehicleType, static_cast<int>(vehicleType));
        a->SetBool(kForceGet, force);
        a->SetBool(kDeadInCar, driverDead);
        a->SetTrigger(kStartInCar);
    }
    // A get-out started at game time 10 holds the NPC until 16.8.
    moveUnlockTime_ = Engine::Time::time() + InCarMovementLock;
}

void SmartHumanoidAnimationController::Smash(HitEntity* owner, std::span<Engine::GameObject* const> ignored) {
    Engine::GameObject* prefab = SmashPrefab.Get();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools) return;
    const Engine::Transform* at = transform();
    // Without a pool manager or a prefab nothing is set off. The blast uses its own damage and
    // range from the prefab.
    auto* blast = pools->GetFromPool<Game::Effects::Explosion>(prefab, at->position() + at->forward(), at->rotation());
    if (blast) blast->Init(owner, blast->MaxDamage, blast->ExplosionRange, ignored);
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const auto* targets = Game::Weapons::TargetManager::Instance();
    const Engine::Transform* at = transform();
    Engine::RaycastHit hit;
    const int mask = targets ? static_cast<int>(targets->ShootingLayerMask) : Engine::Physics::DefaultRaycastLayers;
    if (!Engine::Physics::Raycast(at->position() + Vector3(0.0f, 3.0f, 0.0f), at->forward().normalized(), hit, 5.0f, mask))
        return false;
    // Only the first thing the ray meets counts, so a wall in front of a robot gives false.
    const Engine::Collider* collider = hit.collider();
    return collider && (collider->gameObject()->CompareTag("Player") || collider->gameObject()->CompareTag("Robot"));
}

}  // namespace Game::Enemy
