/*
 * Runs a throwable weapon as a small state machine that Update drives from input each frame. Input
 * sets an animator trigger, the animation's messages enter WeaponThrow, and a later press starts
 * the pull, which Update steps along a curve until it calls WeaponCatch. weaponInHand and pulling
 * hold the state, and isAxe gates all of Update. Awake must attach the axe and find its effects
 * before Start looks up the parts that throwing uses. One controller is recorded for the whole
 * program, and Instance finds or creates it on demand.
 */
#include "game/combat/weapons/ThrowController.h"

#include "game/camera/Controls.h"
#include "game/combat/weapons/Aws.h"
#include "game/foundation/AppPreferences.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

using Game::Weapons::Aws;

using Game::Character::Controls;

namespace Game::Weapons {

namespace {
// Shared by Instance, Awake and OnDestroy. It can be null, so Instance tests it again after each
// attempt to fill it.
Engine::Ref<ThrowController> g_instance;
constexpr float kZoomTime = 0.5f;
}  // namespace

// These names bind animation messages to methods, so renaming a string here breaks the link to
// whatever sends it.
void ThrowController::DeclareMessages(Engine::MessageTable& m) {
    m.Add("WeaponThrow", &ThrowController::WeaponThrow);
    m.Add("WeaponStartPull", &ThrowController::WeaponStartPull);
    m.Add("WeaponCatch", &ThrowController::WeaponCatch);
}

// Tries the recorded controller, then a scene search, then a new object, each step only when the
// one before gave nothing. The result can still be null after the error is logged, so callers
// check it.
ThrowController* ThrowController::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<ThrowController>();
    if (!g_instance.Get()) g_instance = Engine::GameObject::Create("ThrowController")->AddComponent<ThrowController>();
    if (!g_instance.Get()) Engine::Log::Error("Singleton<ThrowController> instance has been not found.");
    return g_instance.Get();
}

void ThrowController::Awake() {
    // A controller asked for before the hero's existed (the power panel arms the axe as it wakes) is a stand-in
    // without an axe: the hero's takes over from it, armed as it was.
    ThrowController* recorded = g_instance.Get();
    if (!recorded) {
        g_instance = this;
    } else if (recorded != this && !recorded->weapon.Get() && weapon.Get()) {
        // Either controller being armed is enough. Taking only this one's flag would lose an isAxe
        // set on the recorded controller earlier.
        isAxe = isAxe || recorded->isAxe;
        g_instance = this;
    }
    Engine::Transform* axe = weapon.Get();
    if (!axe) return;
    if (Engine::Transform* holder = hand.Get()) {
        axe->SetParent(holder, false);
        if (const Engine::Transform* rest = axePlaceHolder.Get()) {
            axe->SetLocalPosition(rest->localPosition());
            axe->SetLocalRotation(rest->localRotation());
        }
    }
    // The effects are found by child order under the axe: 0 glow, 1 catch burst, 2 trail
    // particles, 3 trail renderer. Reordering those children breaks the lookup. With fewer
    // children the matching reference keeps its earlier value, and every use of it checks for
    // null.
    const auto child = [axe](int i) { return i < axe->childCount() ? axe->GetChild(i) : nullptr; };
    if (Engine::Transform* c = child(0)) glowParticle = c->GetComponent<Engine::ParticleSystem>();
    if (Engine::Transform* c = child(1)) catchParticle = c->GetComponent<Engine::ParticleSystem>();
    if (Engine::Transform* c = child(2)) trailParticle = c->GetComponent<Engine::ParticleSystem>();
    if (Engine::Transform* c = child(3)) trailRenderer = c->GetComponent<Engine::TrailRenderer>();
}

void ThrowController::Start() {
    // On foot with his fists, as every start has him: the axe is out while charges remain.
    if (weapon.Get() && Game::GlobalComponent::AppPreferences::GetInt("AxePowers", 0) >= 1) isAxe = true;
    animator = GetComponent<Engine::Animator>();
    // A camera set beforehand wins; the main camera only fills the gap.
    if (!cameraShake.Get()) cameraShake = Engine::Camera::main();
    if (Engine::Transform* axe = weapon.Get()) {
        weaponRb = axe->GetComponent<Engine::RigidBody>();
        weaponScript = axe->GetComponent<::Aws>();
        // The axe leaves from inside his reach: it never strikes (and sticks in) the hero who throws it.
        if (auto* blade = axe->GetComponent<Engine::Collider>()) {
            for (Engine::Collider* own : GetComponentsInChildren<Engine::Collider>(true)) {
                // The axe may already hang below this object through the hand, so the search can
                // return its own colliders too. Those are skipped, and only pairs of blade and
                // body are ignored.
                if (own != blade && !own->transform()->IsChildOf(axe)) Engine::Physics::IgnoreCollision(blade, own);
            }
        }
    }
}

void ThrowController::OnDestroy() {
    // Only the recorded controller clears the record, so destroying another one leaves the current
    // instance in place.
    if (g_instance == this) g_instance = nullptr;
}

void ThrowController::Update() {
    Engine::Transform* axe = weapon.Get();
    if (!axe) return;
    // Leaving here also pauses a recall: pulling and returnTime are kept, and the curve goes on
    // from the same point once isAxe is set again.
    if (!isAxe) {
        axe->gameObject()->SetActive(false);
        return;
    }
    axe->gameObject()->SetActive(true);

    if (!aiming) {
        Engine::Vector3 euler = transform()->eulerAngles();
        // Upright he is left alone (his body's rotation is not touched for nothing): every write of his pose
        // moves his body back to the drawn one, and a pitch of rounding noise would hold him where he stands.
        if (std::fabs(Engine::Mathf::DeltaAngle(euler.x, 0.0f)) > 0.01f) {
            // Each frame removes a fifth of the remaining pitch by the shorter way round: 30
            // degrees becomes 24, and 350 becomes 352 rather than falling back through 180.
            euler.x += Engine::Mathf::DeltaAngle(euler.x, 0.0f) * 0.2f;
            transform()->SetEulerAngles(euler);
        }
    }
    Engine::Animator* a = animator.Get();
    // Sent before the input below is read, so a recall started in this frame reaches the animator
    // in the next one.
    if (a) a->SetBool("Pulling", pulling);

    if (Engine::Input::GetKeyDown(Engine::KeyCode::L) && weaponInHand) Aim(true, true, 0.0f);
    if (Engine::Input::GetKeyUp(Engine::KeyCode::L) && weaponInHand) Aim(false, true, 0.0f);

    if (Controls::GetButton(Controls::ThrowAxe)) {
        if (weaponInHand) {
            Aim(true, true, 0.0f);
            // Only the trigger is set here. The axe leaves the hand later, when the clip sends
            // WeaponThrow, and weaponInHand stays true until then.
            if (a) a->SetTrigger("ThrowAxe");
        } else {
            WeaponStartPull();
        }
    }

    if (pulling) {
        // Tested before the position is computed, so the curve is never evaluated at 1 or beyond;
        // WeaponCatch sets the final pose instead. At 60 frames a second each step adds 0.025,
        // which gives about 40 steps.
        if (returnTime >= 1.0f) {
            WeaponCatch();
            return;
        }
        const Engine::Transform* bend = curvePoint.Get();
        const Engine::Transform* into = hand.Get();
        // Read again each frame so the curve ends at the hand's present place. Without a
        // curvePoint the bend equals the end, and the path becomes a straight line.
        const Engine::Vector3 end = into ? into->position() : transform()->position();
        axe->SetPosition(GetQuadraticCurvePoint(returnTime, pullPosition, bend ? bend->position() : end, end));
        returnTime += Engine::Time::deltaTime() * ReturnSpeed;
    }
}

// The aiming flag, the animator and the glow change at once; delay holds back only the zoom tween.
// With changeCamera false neither zoom nor glow is touched.
void ThrowController::Aim(bool state, bool changeCamera, float delay) {
    aiming = state;
    if (Engine::Animator* a = animator.Get()) a->SetBool("aiming", state);
    if (!changeCamera) return;
    if (isCameraShake) {
        const float from = state ? 0.0f : cameraZoomOffset;
        const float to = state ? cameraZoomOffset : 0.0f;
        // The tween can outlive this controller, so it holds a Ref and checks it on each step
        // instead of capturing this.
        Engine::Ref<ThrowController> self(this);
        Engine::DOVirtual::Float(from, to, kZoomTime, [self](float v) {
            if (ThrowController* c = self.Get()) c->CameraOffset(v);
        }).SetDelay(delay);
    }
    if (Engine::ParticleSystem* glow = glowParticle.Get()) state ? glow->Play() : glow->Stop();
}

void ThrowController::WeaponThrow() {
    Engine::Transform* axe = weapon.Get();
    // A throw clip replayed by a trigger left set has no axe in hand to release.
    if (!axe || !weaponInHand) return;
    ::Aws* script = weaponScript.Get();
    if (script) script->colliderEnable(true);
    // The zoom back out starts a second after the release, while aiming itself ends now.
    Aim(false, true, 1.0f);
    weaponInHand = false;
    if (script) script->activated = true;

    Engine::RigidBody* body = weaponRb.Get();
    if (body) {
        // The body must stop being kinematic before AddForce below, because a kinematic body does
        // not respond to forces.
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
    }
    // Detached before the rotation and position are set, so the hand no longer carries the axe
    // along.
    axe->SetParent(nullptr, true);
    axe->SetRotation(Engine::Quaternion::Euler(0.0f, transform()->eulerAngles().y - 90.0f, 0.0f));
    axe->SetPosition(axe->position() + transform()->right() * 0.2f);
    if (body) {
        const Engine::Camera* view = cameraShake.Get() ? cameraShake.Get() : Engine::Camera::main();
        const Engine::Vector3 along = view ? view->transform()->forward() : transform()->forward();
        // With the default throwPower this is an impulse of 30 along the view plus 2 along the
        // hero's up axis, which lifts the flight slightly.
        body->AddForce(along * throwPower + transform()->up() * 2.0f, Engine::ForceMode::Impulse);
    }
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetEmitting(true);
    if (Engine::ParticleSystem* particles = trailParticle.Get()) particles->Play();
}

void ThrowController::WeaponStartPull() {
    Engine::Transform* axe = weapon.Get();
    if (!axe) return;
    ::Aws* script = weaponScript.Get();
    if (script) script->colliderEnable(true);
    // This is the start of the return curve. Update reads it in every step, so it has to be taken
    // before the axe is moved.
    pullPosition = axe->position();
    if (Engine::RigidBody* body = weaponRb.Get()) {
        body->Sleep();
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        // A kinematic body is not driven by forces or gravity, which leaves the position to the
        // curve in Update.
        body->SetIsKinematic(true);
    }
    // A recall started again during a recall takes over from the last one's turn.
    Engine::DOTween::Kill(axe);
    // On an uninterrupted return both turns finish before the catch: the longer one ends after 0.5
    // s, when the curve stands at 0.75.
    Engine::DORotate(axe, {-90.0f, -90.0f, 0.0f}, 0.2f).SetEase(Engine::Ease::InOutSine);
    Engine::DOLocalRotate(axe, {90.0f, 0.0f, 0.0f}, 0.5f).SetRelative(true);
    pulling = true;
    if (script) script->activated = true;
}

// Resets the recall first, even without an axe, so that the next pull starts its curve at 0.
void ThrowController::WeaponCatch() {
    pulling = false;
    returnTime = 0.0f;
    Engine::Transform* axe = weapon.Get();
    if (!axe) return;
    // A turn still running would overwrite the resting rotation set below.
    Engine::DOTween::Kill(axe);
    axe->SetParent(hand.Get(), false);
    if (const Engine::Transform* rest = axePlaceHolder.Get()) {
        axe->SetLocalPosition(rest->localPosition());
        axe->SetLocalRotation(rest->localRotation());
    }
    weaponInHand = true;
    ::Aws* script = weaponScript.Get();
    if (script) script->activated = false;
    if (Engine::ParticleSystem* particles = catchParticle.Get()) particles->Play();
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetEmitting(false);
    if (Engine::ParticleSystem* particles = trailParticle.Get()) particles->Stop();
    if (isCameraShake) StartRoutine(Shake());
    if (script) script->colliderEnable(false);
}

Engine::Vector3 ThrowController::GetQuadraticCurvePoint(float t, const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                        const Engine::Vector3& p2) {
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so p1 bends the path
    // without lying on it; t = 0 gives p0 and t = 1 gives p2.
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Engine::Routine ThrowController::Shake() {
    co_await Engine::WaitSeconds(Delay);
    const Engine::Camera* view = cameraShake.Get();
    auto* shake = view ? view->GetComponent<Engine::CameraShake>() : nullptr;
    // Rejects a Range of zero or less before it is used as a divisor.
    if (!shake || !(Range > 0.0f)) co_return;
    // The distance is taken as a share of Range and capped at 1, then squared. With the defaults,
    // 22.5 units gives 0.5 and a trauma of 0.6 * 0.75 = 0.45; from 45 units on it is 0.
    const float a = std::clamp(Engine::Vector3::Distance(transform()->position(), view->transform()->position()) / Range, 0.0f, 1.0f);
    shake->AddTrauma(MaximumStress * (1.0f - a * a));
}

Engine::Routine ThrowController::ThrowTriggerCoroutine() {
    co_await Engine::WaitSeconds(0.5);
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("ThrowAxe");
}

}  // namespace Game::Weapons
