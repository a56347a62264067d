// The rope of the hero's AnimationController: the shot through the rope crosshair, the flight to a climbable
// anchor, the drag of props, people and vehicles, the cool-down, the stamina cost and the rope buttons.
#include "game/camera/CameraManager.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/IRopeDraggable.h"
#include "game/hero/Player.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/hero/Rope.h"
#include "game/interface/audio/PointSoundManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace RopeNamespace {

// Objects a drag shot hits may carry components that react to it.
class IRopeActivable {
public:
    virtual ~IRopeActivable() = default;
    // Drag calls this on each such component of the hit object and passes the controller's own
    // game object. Having at least one of them also means that the object is not pulled.
    virtual void Activate(Engine::GameObject* activator) = 0;
};

}  // namespace RopeNamespace

namespace Game::Character::CharacterController {

namespace {

using Engine::Vector3;
using Enums::AnimState;
using Enums::RopeShootState;
using RopeNamespace::IRopeDraggable;

struct RopeHashes {
    int shootRopeFly = Engine::Animator::StringToHash("ShootRopeFly");
    int shootRopeDrag = Engine::Animator::StringToHash("ShootRopeDrag");
    int ropeFail = Engine::Animator::StringToHash("RopeFail");
    int idleIndex = Engine::Animator::StringToHash("IdleIndex");
};

const RopeHashes& Hash() {
    // The names are hashed once, on the first call, and every later call returns the same table.
    static const RopeHashes hashes;
    return hashes;
}

void PlayRopeShot(const Vector3& at) {
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlaySoundAtPoint(at, Game::GlobalComponent::TypeOfSound::RopeShoot);
}

// The hooked object's own kind that comes first in the drag's order, or null.
IRopeDraggable* OwnKind(const Engine::GameObject* hooked) {
    // The lowest RopeKind wins, so the enum's order is the priority. The strict comparison keeps
    // the earlier component when two have the same kind. Body kinds are skipped here because Drag
    // runs them later, through BodyKinds.
    IRopeDraggable* first = nullptr;
    for (IRopeDraggable* kind : hooked->GetComponents<IRopeDraggable>()) {
        if (RopeNamespace::IsBodyKind(kind->RopeKind())) continue;
        if (!first || kind->RopeKind() < first->RopeKind()) first = kind;
    }
    return first;
}

// The vehicle kinds of a pulled body, in the drag's order.
std::vector<IRopeDraggable*> BodyKinds(const Engine::GameObject* body) {
    std::vector<IRopeDraggable*> kinds;
    for (IRopeDraggable* kind : body->GetComponents<IRopeDraggable>())
        if (RopeNamespace::IsBodyKind(kind->RopeKind())) kinds.push_back(kind);
    // The sort is stable, so components of equal kind stay in the order GetComponents gave them.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const IRopeDraggable* a, const IRopeDraggable* b) { return a->RopeKind() < b->RopeKind(); });
    return kinds;
}

}  // namespace

// Turns a limit on horizontal reach into a ray length along the given unit direction. For
// direction (0, 0.8, 0.6) the cosine is 0.6, so a limit of 30 gives a ray of 50, whose horizontal
// part is 30 again.
float AnimationController::ShotLength(const Vector3& direction, float maxXz) {
    // Rounding may put a unit vector's dot a little above 1 in size: clamped, asin stays defined, and a
    // vertical shot (cosine 0) is unbounded instead of NaN.
    const float slope = std::clamp(Vector3::Dot(Vector3::up, direction), -1.0f, 1.0f);
    const float cosine = std::cos(std::asin(slope));
    if (cosine <= 1e-6f) return std::numeric_limits<float>::infinity();
    return maxXz / cosine;
}

// The comparison is strict: at exactly cooldownTime after the last shot the rope is still blocked.
bool AnimationController::CooldownPassed() const { return Engine::Time::time() - cooldownStartTime > cooldownTime; }

// --- the stage --------------------------------------------------------------------------------------------------

void AnimationController::HandleRopeStage() {
    if (!gliding) {
        if (Engine::GameObject* model = characterModel.Get()) model->transform()->SetLocalRotation(Engine::Quaternion::identity);
    }
    // An inactive rope must start from Default, since both Begin stages refuse any other state.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // Leaves the fly camera once the hero stands on the ground or climbs. The flag is cleared
    // afterwards, so the camera mode is reset once per flight and not on every pass.
    if (flyCameraEnabled && (animOnGround || animState == AnimState::WallClimb)) {
        if (auto* cameras = Game::Character::CameraManager::Instance()) {
            cameras->ResetCameraMode();
            if (hasWall) {
                if (Modes::CameraMode* mode = cameras->GetCurrentCameraMode()) mode->SetCameraConfigMode("WallClimb");
            }
        }
        flyCameraEnabled = false;
        gliding = false;
    }
    HideShowButtons();
    // Read once, before ShootRope restarts the cool-down. A fresh press marks the rope active, and
    // an active rope keeps running through the switch below after the button is released.
    const bool requested = input.shootRope && CooldownPassed();
    if (requested && !ropeIsActive) {
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        ropeIsActive = true;
    }
    if (!requested && !ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting: RopeFlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: RopeFlying(); break;
        case RopeShootState::Default:
            if (animState == AnimState::WallClimb) RopeFlyCancel();
            if (input.shootRope) ShootRope();
            break;
    }
}

void AnimationController::HideShowButtons() {
    if (Engine::GameObject* sprint = sprintButton.Get()) sprint->SetActive(!ropeIsActive && animState != AnimState::WallClimb);
    const Game::Character::CharacterController::Player* hero = player.Get();
    // A stamina equal to the cost is enough. Without a hero the shoot buttons are hidden.
    const bool affordable = hero && staminaCost <= hero->stats.stamina.Current;
    if (affordable && animState != AnimState::MoveAim) {
        for (const auto& button : shootRopeButtons) ActivateObjectWithDelay(button.Get(), 0.5f);
        return;
    }
    for (const auto& button : shootRopeButtons) {
        if (Engine::GameObject* hidden = button.Get()) hidden->SetActive(false);
    }
    // Hiding clears the timer, so the buttons wait the full delay again when they next become
    // available.
    activateTimer = 0.0f;
}

// Must be called repeatedly, because each call for a hidden object adds only one fixed step to
// activateTimer. With one hidden button, a delay of 0.5 and a step of 0.02, it appears after about
// 25 calls. An object that is already visible leaves the timer alone.
void AnimationController::ActivateObjectWithDelay(Engine::GameObject* obj, float delay) {
    if (!obj || obj->activeInHierarchy()) return;
    if (delay > activateTimer) {
        activateTimer += Engine::Time::fixedDeltaTime();
        return;
    }
    obj->SetActive(true);
    activateTimer = 0.0f;
}

// A missing or uninitialized animator counts as finished, so that it cannot block shooting for
// good.
bool AnimationController::RopeAnimationsFinished() const {
    const Engine::Animator* animator = mainAnimator.Get();
    if (!animator || !animator->isInitialized()) return true;
    const auto state = animator->GetCurrentAnimatorStateInfo(BaseLayer);
    return !state.IsName("RopeDrag") && !state.IsName("Fail");
}

// --- the shot ---------------------------------------------------------------------------------------------------

void AnimationController::ShootRope() {
    // While the drag or fail clip still plays, the request is dropped and the rope released,
    // without touching the cool-down.
    if (!RopeAnimationsFinished()) {
        ropeIsActive = false;
        ropeState = RopeShootState::Default;
        return;
    }
    if (!CooldownPassed()) return;
    // The cool-down starts before the ray is cast, so a miss costs it too. Stamina is charged only
    // in the Begin stages, so a miss costs none.
    cooldownStartTime = Engine::Time::time();

    auto* cameras = Game::Character::CameraManager::Instance();
    Engine::Camera* view = cameras ? cameras->GetViewCamera() : nullptr;
    const auto* targeting = Game::Weapons::TargetManager::Instance();
    // This fallback ray, from one unit above the hero's position straight ahead, is used only when
    // there is no view camera. With a camera the ray goes through the rope aim position, or
    // through the screen centre when there is no target manager: (960, 540) on a 1920 by 1080
    // view.
    Engine::Ray ray(transform()->position() + Vector3::up, transform()->forward());
    if (view) {
        const Vector3 aim = targeting ? targeting->RopeAimPosition()
                                      : Vector3(static_cast<float>(view->pixelWidth()) * 0.5f,
                                                static_cast<float>(view->pixelHeight()) * 0.5f, 0.0f);
        ray = view->ScreenPointToRay(aim);
    }
    const Vector3 direction = ray.direction();
    const float length = ShotLength(direction, maxRopeXzDistance);
    auto hits = Engine::Physics::RaycastAll(ray.origin(), direction, length,
                                            static_cast<int>(wallsLayerMask | dragLayerMask | doNotShootThroughThisLayerMask),
                                            Engine::QueryTriggerInteraction::Ignore);
    // The loop takes the first hit that fits and stops at the first blocker, so it needs the hits
    // nearest first.
    std::sort(hits.begin(), hits.end(), [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance() < b.distance(); });
    const Vector3 flat(direction.x, 0.0f, direction.z);
    // A nearly vertical shot has no usable heading, so the body keeps its rotation instead of
    // normalizing a vector close to zero.
    if (flat.magnitude() > 1e-5f) {
        SetBodyRotation(Engine::Quaternion::LookRotation(flat.normalized()));
    }
    RopeNamespace::Rope* visual = rope.Get();
    for (const Engine::RaycastHit& hit : hits) {
        Engine::Collider* collider = hit.collider();
        if (!collider) continue;
        const int layer = collider->gameObject()->layer();
        // Tested before the distance check below, so a blocking layer ends the search even within
        // the first unit. Whatever lies behind it cannot be hooked, and the shot goes on to the
        // miss handling after the loop.
        if (LayerInLayerMask(layer, doNotShootThroughThisLayerMask)) break;
        // The hero's own colliders and hits within one unit are passed over. A later hit that fits
        // neither the climb nor the drag case also leaves the loop to try the next one.
        if (collider->gameObject()->CompareTag("Player") || hit.distance() <= 1.0f) continue;
        target = hit;
        if (!isSuperFlying && LayerInLayerMask(layer, wallsLayerMask) && IsClimbAngle(hit.normal()) && enableClimbWalls) {
            // The flight aims at the point shifted by targetOffset, while the visible rope is
            // drawn to the true hit point.
            target.SetPoint(hit.point() - targetOffset);
            if (visual) visual->ShootTarget(hit.point(), ropeExpandTime, ropeStraighteningTime, false);
            BeginRopeFlyStage();
            PlayRopeShot(transform()->position());
            return;
        }
        if (LayerInLayerMask(layer, dragLayerMask) && animState != AnimState::WallClimb && !gliding) {
            Game::Character::CharacterController::Player::BreakIfBreakable(collider->gameObject());
            PlayRopeShot(transform()->position());
            // Kept relative to the collider, so the visible rope can follow a moving object. Drag
            // later hands the same offset to the final push.
            movingTargetOffset = hit.point() - collider->transform()->position();
            if (visual) visual->ShootMovingTarget(collider->transform(), movingTargetOffset, ropeExpandTime, ropeStraighteningTime, false);
            BeginDragStage();
            return;
        }
    }
    PlayRopeShot(transform()->position());
    // A vertical shot has infinite length, which the visible rope cannot be given, so the
    // horizontal limit stands in for it.
    if (visual) visual->ShootFail(direction, std::isfinite(length) ? length : maxRopeXzDistance, ropeExpandTime, ropeStraighteningTime, false);
    if (Engine::Animator* animator = mainAnimator.Get(); animator && (animOnGround || isSuperFlying)) animator->SetTrigger(Hash().ropeFail);
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
}

void AnimationController::RopeFlyReshoot() {
    // ShootRope can only begin a new stage from Default; in any other state BeginRopeFlyStage and
    // BeginDragStage return without doing anything.
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::BeginRopeFlyStage() {
    // This guard lets one shot charge stamina and set its trigger only once. startTime, set below,
    // is what RopeFlyStart measures its delay from.
    if (ropeState != RopeShootState::Default) return;
    if (Engine::RigidBody* body = rbody.Get()) body->SetUseGravity(false);
    if (Game::Character::CharacterController::Player* hero = player.Get()) hero->stats.stamina.SetAmount(-staminaCost);
    startTime = Engine::Time::time();
    ropeState = RopeShootState::FlyStarting;
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetTrigger(Hash().shootRopeFly);
    // A shot from the ground becomes a jump first. Clearing the ground flag matters because
    // RopeFlying cancels the flight while it is set.
    if (animOnGround) {
        animOnGround = false;
        velocity.y = 10.0f;
        JumpEvent.Invoke();
    }
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    if (Game::Character::CharacterController::Player* hero = player.Get()) hero->stats.stamina.SetAmount(-staminaCost);
    startTime = Engine::Time::time();
    ropeState = RopeShootState::DragStarting;
    if (Engine::Animator* animator = mainAnimator.Get()) animator->SetTrigger(Hash().shootRopeDrag);
}

// --- the flight -------------------------------------------------------------------------------------------------

void AnimationController::RopeFlyStart() {
    // HandleRopeStage comes back here on each pass until the delay is over; nothing else happens
    // in the meantime.
    if (Engine::Time::time() - startTime <= flyStartDelay) return;
    // A wall already within reach makes the flight needless, so the hero starts climbing at once.
    // The pending trigger is withdrawn, or the fly animation could still start during the climb.
    if (hasWall) {
        if (Engine::Animator* animator = mainAnimator.Get()) animator->ResetTrigger(Hash().shootRopeFly);
        animState = AnimState::WallClimb;
        SwitchRopeOff();
        ropeIsActive = false;
        return;
    }
    Engine::RigidBody* body = rbody.Get();
    // Old motion is cleared first, so that the start impulse alone sets the speed and direction of
    // the launch.
    if (body) body->SetVelocity(Vector3::zero);
    velocity = Vector3::zero;
    if (auto* cameras = Game::Character::CameraManager::Instance()) {
        // A camera mode that cannot be set is logged and the flight goes on; otherwise the error
        // would leave this method before the impulse and the change to Flying.
        try {
            cameras->SetMode(Game::Character::Modes::Type::Fly, true);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{}: {}", name(), error.what());
        }
    }
    flyCameraEnabled = true;
    if (body) body->AddForce(TargetDirection() * ropeStartForce, Engine::ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::RopeFlying() {
    Engine::RigidBody* body = rbody.Get();
    Engine::Animator* animator = mainAnimator.Get();
    if (body) {
        const Vector3 to = target.point() - body->position();
        if (to.magnitude() > 1e-5f) SetBodyRotation(Engine::Quaternion::LookRotation(to.normalized()));
        // Adds to the start impulse on every pass, so the hero keeps accelerating towards the
        // target. The resulting speed is copied to velocity to keep the controller's own value in
        // step with the body.
        body->AddForce(TargetDirection() * ropeForce);
        velocity = body->velocity();
    }
    if (auto* weapons = weaponController.Get()) weapons->ActivateFists();
    const float distance = TargetDistance();
    // isExitJump works as a latch: the cheer and the idle index 10 come once per flight, on the
    // first pass closer than 100 units.
    if (distance < 100.0f && isExitJump) {
        isExitJump = false;
        if (animator) animator->SetInteger(Hash().idleIndex, 10);
        PlayWooHoo();
    }
    // Every way out of the flight in this method runs this first. It takes back the idle index and
    // sets the latch again, without which the next flight would have no cheer.
    auto endFlight = [this, animator] {
        if (animator) animator->SetInteger(Hash().idleIndex, -1);
        isExitJump = true;
    };
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    // The order of these cases matters: ground, wall or jump cancels the flight even when the
    // target is also near enough to finish or a new shot is requested.
    if (animOnGround || hasWall || input.jump) {
        endFlight();
        RopeFlyCancel();
    } else if (distance < speed * Engine::Time::deltaTime() * 10.0f) {
        // Arrival is judged by speed, so that a fast hero does not overshoot: at 30 units per
        // second and a frame of 0.02 seconds the flight finishes within 6 units of the target.
        endFlight();
        RopeFlyFinish();
    } else if (input.shootRope && CooldownPassed()) {
        endFlight();
        // Back to Default without clearing ropeIsActive, so the new shot can begin its own stage
        // from mid-air.
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

void AnimationController::RopeFlyFinish() {
    velocity = Vector3::zero;
    Engine::RigidBody* body = rbody.Get();
    if (body) body->SetVelocity(Vector3::zero);
    animState = AnimState::WallClimb;
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    // The hero is put half a unit out from the surface, facing into it. For a target point (0, 5,
    // 10) with normal (0, 0, -1) that is position (0, 5, 9.5), looking along +z.
    const Vector3 at = target.point() + target.normal() * 0.5f;
    const Vector3 facing = -target.normal();
    const Engine::Quaternion look =
        facing.magnitude() > 1e-5f ? Engine::Quaternion::LookRotation(facing, Vector3::up) : transform()->rotation();
    transform()->SetPosition(at);
    transform()->SetRotation(look);
    // The body gets the same pose as the transform, so the two do not disagree at the next physics
    // step.
    if (body) {
        body->SetPosition(at);
        body->SetRotation(look);
    }
    SwitchRopeOff();
}

void AnimationController::RopeFlyCancel() {
    const Engine::RigidBody* body = rbody.Get();
    // Only the heading is kept. The flight pitches the body towards its target, and flattening the
    // forward vector stands the hero upright again.
    const Vector3 forward = body ? body->rotation() * Vector3::forward : transform()->forward();
    const Vector3 flat(forward.x, 0.0f, forward.z);
    if (flat.magnitude() > 1e-5f) SetBodyRotation(Engine::Quaternion::LookRotation(flat.normalized()));
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    SwitchRopeOff();
}

void AnimationController::PlayWooHoo() {
    Engine::AudioSource* source = wooHooSource.Get();
    // With no clips there is no valid index to draw, so this returns before the random pick.
    if (!source || woohooClips.empty()) return;
    const int pick = Engine::Random::Range(0, static_cast<int>(woohooClips.size()));
    source->PlayOneShot(woohooClips[static_cast<std::size_t>(pick)]);
}

// --- the drag ---------------------------------------------------------------------------------------------------

RopeNamespace::RopePull AnimationController::DragPull() const {
    // Built from the current target and distance on each call, so the force reflects where the
    // hero is at that moment.
    return RopeNamespace::RopePull(player.Get(), target.point(), TargetDirection(), ForceScale(TargetDistance()),
                                   dragVerticalSpeedComponent);
}

void AnimationController::Push(Engine::RigidBody* r, float directionMultiplier, float upMultiplier, const Vector3& offset) {
    DragPull().Push(r, directionMultiplier, upMultiplier, offset);
}

void AnimationController::Drag() {
    if (Engine::Time::time() - startTime <= dragDelay) return;
    if (RopeNamespace::Rope* visual = rope.Get()) visual->Decrease();
    // The rope is released before the target is examined, so every early return below leaves the
    // controller ready for the next shot.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    Engine::Transform* anchor = target.transform();
    Engine::GameObject* o = anchor ? anchor->gameObject() : nullptr;
    if (!o) return;
    const RopeNamespace::RopePull pull = DragPull();
    // The cases run from the most specific to the most general, and the first that applies ends
    // the drag: the object's own kind, a small dynamic body, activable components, then the rigid
    // body found through the parents.
    if (IRopeDraggable* kind = OwnKind(o)) {
        kind->OnRopeDrag(pull);
        return;
    }
    if (smallDynamicLh >= 0 && o->layer() == smallDynamicLh && o->GetComponent<Engine::RigidBody>()) {
        // A ragdoll bone is pulled at its hips, and a ragdoll that was standing up goes down again.
        Engine::Transform* hips = o->transform();
        // Climbs at most 20 parents. If no hips are found, the bone that was hit is pulled itself,
        // with a zero offset.
        for (int i = 0; i < 20 && hips && hips->name() != "mixamorig:Hips"; ++i) hips = hips->parent();
        Engine::RigidBody* pulled = o->GetComponent<Engine::RigidBody>();
        Vector3 offset = Vector3::zero;
        if (hips && hips->name() == "mixamorig:Hips") {
            offset = hips->position() - o->transform()->position();
            if (auto* hipsBody = hips->GetComponent<Engine::RigidBody>()) pulled = hipsBody;
            if (auto* wakeUp = hips->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>();
                wakeUp && wakeUp->CurrentState != RagdollState::Ragdolled)
                wakeUp->SetRagdollWakeUpStatus(false);
        }
        pull.Push(pulled, 6.0f, 6.0f, offset);
        return;
    }
    const auto activables = o->GetComponents<RopeNamespace::IRopeActivable>();
    for (RopeNamespace::IRopeActivable* activable : activables) activable->Activate(gameObject());
    if (!activables.empty()) return;
    Engine::RigidBody* b = o->GetComponentInParent<Engine::RigidBody>();
    if (!b) return;
    // Vehicle kinds react first, then the body is pushed as well; unlike an object's own kind,
    // they do not replace the general push.
    for (IRopeDraggable* vehicle : BodyKinds(b->gameObject())) vehicle->OnRopeDrag(pull);
    pull.Push(b, 1.5f, 1.0f, movingTargetOffset);
}

// --- contacts in flight -----------------------------------------------------------------------------------------

void AnimationController::OnRopeContact(const Engine::Collision& collision) {
    // Contacts matter only during the flight itself, and the count is checked because the first
    // contact is read below.
    if (ropeState != RopeShootState::Flying || collision.contactCount() == 0) return;
    const Engine::GameObject* other = collision.gameObject();
    if (!other || !LayerInLayerMask(other->layer(), wallsLayerMask)) return;
    const Engine::ContactPoint& first = collision.GetContact(0);
    // RopeFlyFinish takes its position and facing from target, so the surface really touched has
    // to replace the one aimed at. If its angle cannot be climbed, the flight is cancelled
    // instead.
    target.SetPoint(first.point());
    target.SetNormal(first.normal());
    if (IsClimbAngle(first.normal())) {
        RopeFlyFinish();
    } else {
        RopeFlyCancel();
    }
}

}  // namespace Game::Character::CharacterController
