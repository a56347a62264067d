// The animator side of AnimationController: the parameters written at the end of every Move, the choice of a
// melee swing or a ground smash, and the root motion that becomes the body's velocity on the ground.
#include "game/combat/weapons/TargetManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

namespace Game::Character::CharacterController {

namespace {

using Engine::Vector3;
using Enums::AnimState;
using Enums::MeleeAttackState;

// Damping time in seconds for Forward and Turn, so that a jump in the input reaches the blend
// gradually.
constexpr float kDamping = 0.1f;

// The animator parameters the controller writes, hashed once.
struct Parameters {
    int flying = Engine::Animator::StringToHash("Flying");
    int nearWall = Engine::Animator::StringToHash("NearWall");
    int gliding = Engine::Animator::StringToHash("Gliding");
    int useSuperheroLandings = Engine::Animator::StringToHash("UseSuperheroLandings");
    int strafe = Engine::Animator::StringToHash("Strafe");
    int strafeDir = Engine::Animator::StringToHash("StrafeDir");
    int forward = Engine::Animator::StringToHash("Forward");
    int isOnWater = Engine::Animator::StringToHash("IsOnWater");
    int sprint = Engine::Animator::StringToHash("Sprint");
    int isFlying = Engine::Animator::StringToHash("IsFlying");
    int groundedSpeedMultiplier = Engine::Animator::StringToHash("GroundedSpeedMultiplier");
    int isMoving = Engine::Animator::StringToHash("IsMoving");
    int turn = Engine::Animator::StringToHash("Turn");
    int crouch = Engine::Animator::StringToHash("Crouch");
    int reset = Engine::Animator::StringToHash("Reset");
    int die = Engine::Animator::StringToHash("Die");
    int onGround = Engine::Animator::StringToHash("OnGround");
    int jump = Engine::Animator::StringToHash("Jump");
    int jumpLeg = Engine::Animator::StringToHash("JumpLeg");
    int doSmash = Engine::Animator::StringToHash("DoSmash");
    int doMelee = Engine::Animator::StringToHash("DoMelee");
    int melee = Engine::Animator::StringToHash("Melee");
    int meleeWeaponType = Engine::Animator::StringToHash("MeleeWeaponType");
    int meleeWeaponAttackSpeed = Engine::Animator::StringToHash("MeleeWeaponAttackSpeed");
    int superPower1 = Engine::Animator::StringToHash("superPower1");
    int rangedWeaponShoot = Engine::Animator::StringToHash("RangedWeaponShoot");
    int rangedWeaponType = Engine::Animator::StringToHash("RangedWeaponType");
    int rangedWeaponRecharge = Engine::Animator::StringToHash("RangedWeaponRecharge");
};

// The hashes are computed on the first call rather than during static initialisation, and the same
// set is reused after that.
const Parameters& Hash() {
    static const Parameters parameters;
    return parameters;
}

}  // namespace

// Copies the controller's state into the animator. Some values are written twice on purpose, and
// there the later write wins, so the order of the steps matters.
void AnimationController::UpdateAnimator() {
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator || !animator->isInitialized()) return;
    const Parameters& p = Hash();
    const float dt = Engine::Time::deltaTime();
    const bool swims = HeroSwims();
    const bool aiming = Aiming();

    animator->SetBool(p.flying, ropeState == Enums::RopeShootState::FlyStarting || ropeState == Enums::RopeShootState::Flying);
    // Also while climbing or vaulting in the air: their motion is written in the root-motion pass.
    animator->SetApplyRootMotion(animOnGround || isSuperFlying || swims || animState == AnimState::WallClimb ||
                                 animState == AnimState::Obstacle);
    animator->SetBool(p.nearWall, hasWall);
    animator->SetBool(p.gliding, gliding);
    animator->SetBool(p.useSuperheroLandings, useSuperheroLandings);
    animator->SetBool(p.strafe, aiming);
    animator->SetFloat(p.strafeDir, strafeAmount);
    animator->SetFloat(p.forward, forwardAmount, kDamping, dt);
    animator->SetBool(p.isOnWater, swims);
    animator->SetBool(p.sprint, input.sprint);
    animator->SetBool(p.isFlying, isSuperFlying);
    if (HeroIsTransformer()) {
        const bool drowning = HeroIsDrowning();
        // Overrides the IsOnWater value written above: a drowning transformer moves with the
        // ground animation at its underwater speed. It has to come after that write.
        if (drowning) animator->SetBool(p.isOnWater, false);
        animator->SetFloat(p.groundedSpeedMultiplier,
                           drowning ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }
    // Forward has a dead zone of 0.1 either way, while strafe counts from the slightest value: a
    // forward amount of 0.05 alone is not moving.
    animator->SetBool(p.isMoving, strafeAmount != 0.0f || forwardAmount < -0.1f || forwardAmount > 0.1f);
    // While he aims, Turn and Crouch are not written and keep their last values.
    if (!aiming) {
        animator->SetFloat(p.turn, turnAmount * static_cast<float>(turnAnimMult), kDamping, dt);
        animator->SetBool(p.crouch, animState == AnimState::Crouch);
    }
    if (input.reset) {
        animator->SetTrigger(p.reset);
        animator->ResetTrigger(p.die);
    }
    // Comes after the reset block, so with both inputs set in one frame Die stays set and Reset is
    // withdrawn.
    if (input.die) {
        animator->SetTrigger(p.die);
        animator->ResetTrigger(p.reset);
    }
    animator->SetBool(p.onGround, animOnGround);
    if (!animOnGround && !swims) animator->SetFloat(p.jump, velocity.y);
    // The trigger is fired once for each obstacle found; left set, it would restart the vault on
    // the next update. climbTriggerHash was chosen by CheckForObstacle.
    if (climbTrigger) {
        animator->SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    if (animOnGround) {
        // The whole part of normalizedTime counts finished loops, so floor removes it and leaves
        // the place within the run cycle: 3.4 plus an offset of 0.2 gives 0.6. The sign of JumpLeg
        // then tells which leg leads if he jumps now.
        const float cycle = animator->GetCurrentAnimatorStateInfo(BaseLayer).normalizedTime + advancedSettings.runCycleLegOffset;
        const float p01 = Engine::Mathf::Clamp01(cycle - std::floor(cycle));
        animator->SetFloat(p.jumpLeg, p01 < Half ? forwardAmount : -forwardAmount);
    }
    // With no camera-relative movement, or a multiplier under 1, the animator keeps the speed it
    // had. In the air and in super flight the speed goes back to 1.
    if (animSpeedMultiplier >= 1.0f && input.camMove.magnitude() > 0.0f)
        animator->SetSpeed(animOnGround && !isSuperFlying ? animSpeedMultiplier : 1.0f);
    // Must precede UpdateMelee, which switches the look off again for a ground smash.
    useIkLook = useLOOK || lazerLook;
    // Cleared on each pass that gets this far, so a smash requested by UpdateMelee has to be
    // requested anew to last.
    animator->SetBool(p.doSmash, false);
    if (input.AttackState) {
        UpdateMelee(*input.AttackState);
        const auto ranged = input.AttackState->RangedAttackState;
        animator->SetBool(p.rangedWeaponShoot, ranged == Weapons::RangedAttackState::Shoot);
        animator->SetInteger(p.rangedWeaponType, static_cast<int>(input.AttackState->RangedWeaponType));
        animator->SetBool(p.rangedWeaponRecharge, ranged == Weapons::RangedAttackState::Recharge);
    }
}

// Relies on UpdateAnimator having checked the animator and the attack state; neither is tested
// again here.
void AnimationController::UpdateMelee(const AttackState& attack) {
    Engine::Animator* animator = mainAnimator.Get();
    const Parameters& p = Hash();
    Game::Weapons::TargetManager* targeting = Game::Weapons::TargetManager::Instance();
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        if (input.superPower1) {
            animator->SetBool(p.superPower1, true);
        } else if (meleePerformed) {
            animator->SetBool(p.doMelee, false);
            meleePerformed = false;
        } else {
            if (targeting) targeting->HideCrosshair = false;
            animator->SetInteger(p.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
        }
        return;
    }
    // A hero with a smash prefab hits the ground unless a target stands close in front; then he
    // swings as usual. meleePerformed is left alone here, as DoSmash is cleared by UpdateAnimator.
    if (smashPrefab.Get() && !HasRobotInFront()) {
        useIkLook = false;
        animator->SetBool(p.doMelee, false);
        animator->SetBool(p.doSmash, true);
    } else {
        meleePerformed = true;
        animator->SetBool(p.doMelee, true);
        animator->SetFloat(p.meleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        animator->SetInteger(p.melee, static_cast<int>(attack.MeleeAttackState));
        animator->SetInteger(p.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
    if (targeting) targeting->HideCrosshair = true;
}

// Casts one ray of 4 units from above the hero's position and looks at the first hit alone, so a
// wall standing before a robot makes the answer false.
bool AnimationController::HasRobotInFront() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    const Vector3 offset = hero ? hero->NPCShootVectorOffset() : Vector3::zero;
    // Only the length of the offset is used, as a height: (0, 1.2, 0.5) has length 1.3, so the ray
    // starts 1.3 units up.
    const Vector3 origin = transform()->position() + Vector3::up * offset.magnitude();
    const Game::Weapons::TargetManager* targeting = Game::Weapons::TargetManager::Instance();
    const int mask = targeting ? static_cast<int>(targeting->ShootingLayerMask) : Engine::Physics::DefaultRaycastLayers;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, transform()->forward().normalized(), hit, 4.0f, mask)) return false;
    const Engine::Collider* collider = hit.collider();
    return collider && (collider->gameObject()->CompareTag("Player") || collider->gameObject()->CompareTag("Robot"));
}

// Turns the animation's motion into the body's. The order counts: aiming turns the body first,
// climbing, vaulting and flight then write their motion, and the ground step comes last and may
// replace the velocity.
void AnimationController::OnAnimatorMove() {
    Engine::Animator* animator = mainAnimator.Get();
    // While he gets in or out nothing below may write to the body, and isAiming keeps its value.
    if (!animator || isGetinOutState) return;
    Engine::RigidBody* body = rbody.Get();
    const Vector3 lookDelta = transform()->InverseTransformDirection(lookPos - transform()->position());
    const float dt = Engine::Time::deltaTime();
    if (animState == AnimState::MoveAim) {
        // Angle to the look point about the up axis, in the hero's own space: a local offset of
        // (1, 0, 1) is 45 degrees. With smoothing and a 0.02 s frame a fifth of it is turned, 9
        // degrees.
        float angle = std::atan2(lookDelta.x, lookDelta.z) * Engine::Mathf::Rad2Deg;
        if (input.smoothAimRotation) angle *= dt * 10.0f;
        transform()->Rotate(0.0f, angle, 0.0f);
        // Brings the body in line with the transform, because the root rotation below starts from
        // the body's rotation and would otherwise lose the aim turn.
        if (body) body->SetRotation(transform()->rotation());
    }
    if (animState == AnimState::WallClimb) ClimbMotion();
    if (animState == AnimState::Obstacle) ObstacleMotion();
    if (isSuperFlying) SuperFlyMovement(lookDelta);
    if (!isSuperFlying && body) {
        // From the body's own pose (the transform may show a drawn one); written only when it turns.
        const Engine::Quaternion turned = body->rotation() * animator->deltaRotation();
        if (Engine::Quaternion::Angle(turned, body->rotation()) > 1e-3f) body->SetRotation(turned);
        // In the air the velocity is left to physics and to the climbing step. The test on dt
        // avoids a division by zero while time stands still.
        if ((animOnGround || HeroSwims()) && dt > 0.0f) {
            // Turns the distance of one frame into a speed: 0.06 units in 0.02 s is 3 units per
            // second. The vertical part is dropped, so a clip that bobs up and down cannot lift
            // him.
            const Vector3 moved = animator->deltaPosition() * moveSpeedMultiplier / dt;
            body->SetVelocity(Vector3(moved.x, 0.0f, moved.z));
        }
    }
    const auto* attack = input.AttackState;
    // Recharging suspends aiming although the state stays MoveAim or FlyAim. A missing attack
    // state counts as not recharging.
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               !(attack && attack->RangedAttackState == Weapons::RangedAttackState::Recharge);
}

}  // namespace Game::Character::CharacterController
