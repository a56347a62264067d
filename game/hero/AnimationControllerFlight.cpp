// Super flight and gliding of the hero's AnimationController: take-off and landing of the flight, the flight
// step of the root-motion pass, wall contacts while flying, the fly buttons' cool-down and the glide.
#include "game/camera/CameraManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::CharacterController {

namespace {

using Engine::Vector3;
using Enums::AnimState;

// Lets callers pass a vanishing vector, such as a move straight into a wall, and get zero back
// instead of a direction made of rounding noise.
Vector3 NormalizedOrZero(const Vector3& v) { return v.magnitude() < 1e-5f ? Vector3::zero : v.normalized(); }

}  // namespace

// --- start and stop ---------------------------------------------------------------------------------------------

void AnimationController::ManageSuperFlying() {
    if (!useSuperFly) return;
    const Game::Character::CharacterController::Player* hero = player.Get();
    const bool flying = hero && hero->IsFlying();
    // The glide has to end before the flight begins, since both modes steer the hero and
    // SetGliding also gives the camera back.
    if (flying && gliding) SetGliding(false);
    if (flying && !isSuperFlying) {
        StartSuperFlying();
    } else if (!flying && isSuperFlying) {
        StopSuperFlying();
    }
}

// Sets up what StopSuperFlying later takes back: drag, invulnerability, the default state and the
// flag. Keep the two in step when adding to either.
void AnimationController::StartSuperFlying() {
    if (auto* players = PlayerManager::Instance()) {
        if (Game::Character::CharacterController::Player* current = players->Player.Get()) current->AbortMoveToCar();
    }
    Game::Character::CharacterController::Player* hero = player.Get();
    if (Engine::RigidBody* body = rbody.Get()) {
        body->SetDrag(1.0f);
        // Off the ground he takes off: without it a flight started standing only skims the street, as the
        // flight step keeps him level near the ground.
        if (animOnGround) {
            Vector3 v = body->velocity();
            // Lifts a slow rise to the take-off speed but never slows a faster one: with a
            // take-off speed of 5, a vertical speed of 0 becomes 5 and 7 stays 7.
            v.y = std::max(v.y, superFlyTakeOffSpeed);
            body->SetVelocity(v);
            animOnGround = false;
        }
    }
    if (hero && rdCollInvulOnFly) hero->SetRDCollInvul(true);
    if (hero && rdExpInvulOnFly) hero->SetRDExpInvul(true);
    flyInputsCDstart = SwitchButtonsState(flyInputs, flyInputsCDstart, flyInputsCd);
    defAnimState = AnimState::Fly;
    isSuperFlying = true;
    startSuperFlyEvent.Invoke();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    // Once isSuperFlying is false OnCollisionExit ignores contacts, so a normal left over from
    // this flight would not be cleared there.
    ResetCollisionNormal();
    if (Game::Character::CharacterController::Player* hero = player.Get()) {
        if (rdCollInvulOnFly) hero->SetRDCollInvul(false);
        if (rdExpInvulOnFly) hero->SetRDExpInvul(false);
    }
    flyInputsCDstart = SwitchButtonsState(flyInputs, flyInputsCDstart, flyInputsCd);
    defAnimState = AnimState::Move;
    isSuperFlying = false;
    stopSuperFlyEvent.Invoke();
    Engine::RigidBody* body = rbody.Get();
    const Engine::Quaternion now = body ? body->rotation() : transform()->rotation();
    // Flight can leave him pitched, so pitch and roll are dropped and the heading is kept: he
    // lands upright, facing the way he flew.
    SetBodyRotation(Engine::Quaternion::Euler(0.0f, now.eulerAngles().y, 0.0f));
    SetCapsuleToVertical();
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    // Has to be worked out before the flag is overwritten. Turning the option off in mid-flight
    // takes the protection away at once; turning it on has no effect until the next flight starts.
    const bool withdraw = rdCollInvulOnFly && !status && isSuperFlying;
    rdCollInvulOnFly = status;
    if (Game::Character::CharacterController::Player* hero = player.Get(); hero && withdraw)
        hero->SetRDCollInvul(false);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    const bool withdraw = rdExpInvulOnFly && !status && isSuperFlying;
    rdExpInvulOnFly = status;
    if (Game::Character::CharacterController::Player* hero = player.Get(); hero && withdraw) hero->SetRDExpInvul(false);
}

// Hides the buttons and returns the new start of the cool-down, which the caller must store.
// During a running cool-down it changes nothing and returns the old start. With a start of 10 and
// a length of 2, a call at 11 returns 10, and a call at 12 hides the buttons and returns 12.
float AnimationController::SwitchButtonsState(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, float CDstartTime,
                                              float CD) {
    const float now = Engine::Time::time();
    if (now < CDstartTime + CD) return CDstartTime;
    for (const auto& button : buttons) {
        if (Engine::GameObject* shown = button.Get()) shown->SetActive(false);
    }
    return now;
}

void AnimationController::AutoResetButtonsState(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, float CDstartTime,
                                                float CD) {
    if (buttons.empty()) return;
    const Engine::GameObject* first = buttons.front().Get();
    // The first button stands for the whole group, which is hidden and shown together. If it is
    // missing or already visible, nothing is done.
    if (!first || first->activeSelf() || Engine::Time::time() < CDstartTime + CD) return;
    for (const auto& button : buttons) {
        if (Engine::GameObject* hidden = button.Get()) hidden->SetActive(true);
    }
}

// Prefers the rigid body, so that physics and the drawn pose do not drift apart; the transform is
// written only when there is no body.
void AnimationController::SetBodyRotation(const Engine::Quaternion& rotation) {
    if (Engine::RigidBody* body = rbody.Get()) {
        body->SetRotation(rotation);
    } else {
        transform()->SetRotation(rotation);
    }
}

void AnimationController::SetCapsuleToHorizontal() {
    if (Engine::CapsuleCollider* body = capsule.Get()) {
        body->SetDirection(2);
        body->SetCenter(horizontalCapsule);
    }
}

// --- the flight step --------------------------------------------------------------------------------------------

bool AnimationController::NearGroundOrWater() const {
    if (animOnGround) return true;
    const Game::Character::CharacterController::SurfaceSensor* sensor = surfaceSensor.Get();
    return sensor && (sensor->AboveWater() || sensor->InWater());
}

// One step of super flight. It works out a turn from the look point, adapts it to ground, water or
// wall, and then sets rotation and velocity. lookDelta is the look point in the hero's local
// space.
void AnimationController::SuperFlyMovement(const Vector3& lookDelta) {
    Engine::RigidBody* body = rbody.Get();
    Engine::Transform* self = transform();
    const float dt = Engine::Time::deltaTime();
    if (body) body->SetUseGravity(false);
    flyNearWalls = collisionNormal.sqrMagnitude() >= 1e-10f;
    // Treats him as near a wall for one more step even if the contact normal is already zero.
    if (resetNearWalls) {
        resetNearWalls = false;
        flyNearWalls = true;
    }
    // The body's own pose: the transform may show a drawn one, and writing it would move the body back there.
    const Engine::Quaternion r0 = body ? body->rotation() : self->rotation();
    const Engine::Transform* view = cameraTransform.Get();
    Vector3 f = view ? view->forward() : self->forward();
    const Vector3 camRight = view ? view->right() : self->right();

    const bool stick = std::fabs(input.inputMove.y) >= 0.1f || std::fabs(input.inputMove.x) >= 0.1f;
    Engine::Quaternion turn = Engine::Quaternion::identity;
    // In a sprint he steers by pitching towards the look point; otherwise he yaws towards it, and
    // only with the stick moved or while aiming. The minus sign makes a point above him raise the
    // nose.
    if (input.sprint) {
        float a = std::atan2(lookDelta.y, lookDelta.z) * Engine::Mathf::Rad2Deg;
        if (input.smoothAimRotation) a *= dt * 10.0f;
        turn = Engine::Quaternion::AngleAxis(-a, Vector3::right);
    } else if (stick || Aiming()) {
        float a = std::atan2(lookDelta.x, lookDelta.z) * Engine::Mathf::Rad2Deg;
        if (input.smoothAimRotation) a *= dt * 10.0f;
        turn = Engine::Quaternion::AngleAxis(a, Vector3::up);
    }
    Vector3 e = (r0 * turn).eulerAngles();

    const bool nearSurface = NearGroundOrWater();
    if (nearSurface) {
        // Also an upward pitch (near 360) comes out as the small limit: no climbing steeply off the ground.
        e.x = std::min(e.x, maxAngleNearTheGround);
        // Looking down while pushing forward must not drive him into the ground. The vector is not
        // normalised again, so a view of (0, -0.6, 0.8) moves him level at 80 percent of the
        // speed.
        if (f.y < 0.0f && input.inputMove.y > 0.0f) f.y = 0.0f;
    }
    const Game::Character::CharacterController::SurfaceSensor* sensor = surfaceSensor.Get();
    if (sensor && sensor->InWater()) {
        const Vector3 at = body ? body->position() : self->position();
        // Only the height is pulled to the water surface, by a share of the gap per step: 4
        // percent at 0.02 s. The clamp stops a long frame from overshooting.
        const Vector3 hugged = Vector3::Lerp(at, Vector3(at.x, sensor->waterHeight, at.z), Engine::Mathf::Clamp01(2.0f * dt));
        if (body) {
            body->SetPosition(hugged);
        } else {
            self->SetPosition(hugged);
        }
    }

    Engine::Quaternion target;
    if (flyNearWalls) {
        // UpdateAnimator multiplies the turn by this, so the turn animation is mirrored while he
        // is at a wall.
        turnAnimMult = -1;
        const Vector3& n = collisionNormal;
        if (Vector3::Dot(f, n) < 0.0f && input.inputMove.y > 0.0f && n.sqrMagnitude() >= Engine::Mathf::Epsilon) {
            // Pushing into the wall: keep only the part of the move along it.
            f = NormalizedOrZero(Vector3::ProjectOnPlane(f, n));
        }
        // A sprint along a wall keeps the present rotation. Without sprint the yaw still follows,
        // since that branch takes it from e.
        target = r0;
    } else {
        turnAnimMult = 1;
        target = Engine::Quaternion::Euler(e.x, e.y, 0.0f);
    }

    float speed = 0.0f;
    float strafeSpeed = 0.0f;
    Engine::Quaternion turned = target;
    if (input.sprint) {
        speed = superFlySprintSpeed;
        SetCapsuleToHorizontal();
    } else {
        speed = input.inputMove.y >= 0.0f ? superFlySpeed : superFlyBackwardsSpeed;
        strafeSpeed = superFlyStrafeSpeed;
        // Eases towards an upright pose with the new yaw, which also levels out the pitch left by
        // a sprint.
        turned = Engine::Quaternion::Lerp(r0, Engine::Quaternion::Euler(0.0f, e.y, 0.0f), dt * flyRotationLerpMult);
        SetCapsuleToVertical();
    }
    // Written only when it turns: every write of the pose ends the smoothing of the drawn one.
    if (Engine::Quaternion::Angle(turned, r0) > 1e-3f) SetBodyRotation(turned);
    const Vector3 heroForward = turned * Vector3::forward;
    // Without stick input nothing pushes him: drag alone slows the body.
    if (!stick || !body) return;
    // Without sprint he moves along the camera's axes whichever way the body faces. In a sprint he
    // follows his own nose, except near a surface, where the flattened view direction keeps him
    // from diving into it.
    if (!input.sprint) {
        body->SetVelocity(f * forwardAmount * speed + camRight * strafeAmount * strafeSpeed);
    } else if (nearSurface) {
        body->SetVelocity(f * forwardAmount * speed);
    } else {
        body->SetVelocity(heroForward * forwardAmount * speed);
    }
}

// The rope is told of the contact first, in flight or not. The direction of the impulse serves as
// the wall's normal, which the next flight step reads.
void AnimationController::OnCollisionEnter(const Engine::Collision& collision) {
    OnRopeContact(collision);
    if (!isSuperFlying) return;
    const Engine::GameObject* other = collision.gameObject();
    if (other && IsStaticCityLayer(other->layer())) collisionNormal = NormalizedOrZero(collision.impulse());
}

void AnimationController::OnCollisionExit(const Engine::Collision& collision) {
    if (!isSuperFlying) return;
    const Engine::GameObject* other = collision.gameObject();
    if (other && IsStaticCityLayer(other->layer())) collisionNormal = Vector3::zero;
}

// --- gliding ----------------------------------------------------------------------------------------------------

void AnimationController::SetGliding(bool setGliding) {
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!setGliding) {
        if (!gliding) return;
        if (cameras) cameras->ResetCameraMode();
        gliding = false;
        flyCameraEnabled = false;
        return;
    }
    if (!gliding) {
        if (cameras) {
            try {
                cameras->SetMode(Game::Character::Modes::Type::Fly);
            } catch (const Engine::Error& error) {
                // A rig without a fly mode keeps its camera; the glide itself goes on.
                Engine::Log::Error("{}: {}", name(), error.what());
            }
        }
        gliding = true;
        flyCameraEnabled = true;
    }
    // The horizontal speed is rebuilt from zero, or the additions below would pile up from call to
    // call. With an air speed of 10, facing +z and no input, (3, -2, 1) becomes (0, -2, 10); the
    // fall speed is kept.
    velocity.x = 0.0f;
    velocity.z = 0.0f;
    const Engine::RigidBody* body = rbody.Get();
    const Vector3 forward = body ? body->rotation() * Vector3::forward : transform()->forward();
    const Vector3 drift = NormalizedOrZero(Vector3(forward.x, 0.0f, forward.z)) * superheroAirSpeed;
    velocity = velocity + drift + Vector3(input.camMove.x, 0.0f, input.camMove.z) * superheroFastAirSpeed;
}

bool AnimationController::EnoughHeightForGlide() const {
    // A running glide is not ended by this test, so the minimum height applies to its start alone.
    if (gliding) return true;
    const Engine::RigidBody* body = rbody.Get();
    // Starting 0.1 up keeps the ray from beginning inside the ground, but shortens its reach below
    // him: with a minimum of 5, ground up to 4.9 units beneath his position prevents the glide.
    const Vector3 origin = (body ? body->position() : transform()->position()) + Vector3::up * 0.1f;
    const auto hits = Engine::Physics::RaycastAll(origin, Vector3::down, minHeightForGlide, advancedSettings.GroundLayerMask,
                                                  Engine::QueryTriggerInteraction::Collide);
    // Triggers are not ground, so they do not count against him. With no hits at all the result is
    // true, and a hit without a collider makes it false.
    return std::all_of(hits.begin(), hits.end(), [](const Engine::RaycastHit& hit) {
        const Engine::Collider* collider = hit.collider();
        return collider && collider->isTrigger();
    });
}

}  // namespace Game::Character::CharacterController
