/*
 * Casts a ray over the path a body has covered since the last Update and handles the nearest
 * foreign collider on it. Start caches the components and sizes that Update relies on. Update
 * stores the position and time at its end even when it skips the cast, so the next ray covers one
 * frame's path.
 */
#include "game/hero/DontGoThroughThings.h"

#include "game/hero/AnimationController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <vector>

namespace Game::Character::CharacterController {

using Engine::Vector3;

void DontGoThroughThings::Awake() { previousPosition = transform()->position() + offset; }

void DontGoThroughThings::Start() {
    offset = Vector3(0.0f, 1.0f, 0.0f);
    myRigidbody = GetComponent<Engine::RigidBody>();
    myCollider = GetComponent<Engine::Collider>();
    controller = GetComponent<Game::Character::CharacterController::AnimationController>();
    previousPosition = BodyPosition() + offset;
    if (const Engine::Collider* collider = myCollider.Get()) {
        const Vector3 half = collider->bounds().extents();
        minimumExtent = std::min({half.x, half.y, half.z});
    }
    // A smallest half-size of 0.3 and a skin of 0.1 give 0.27.
    partialExtent = minimumExtent * (1.0f - skinWidth);
    previousTime = Engine::Time::fixedTime();
}

void DontGoThroughThings::SetPrevPostion() { previousPosition = transform()->position(); }

Vector3 DontGoThroughThings::BodyPosition() const {
    const Engine::RigidBody* body = myRigidbody.Get();
    return body ? body->position() : transform()->position();
}

void DontGoThroughThings::Update() {
    Engine::RigidBody* body = myRigidbody.Get();
    const auto* animation = controller.Get();
    const float now = Engine::Time::fixedTime();
    const Vector3 current = BodyPosition() + offset;
    // A gap of 0.3 s or more skips the cast, since the path between the two positions is then
    // unknown.
    if (body && animation && !animation->animOnGround && now - previousTime < minDeltaTime) {
        const Vector3 moved = current - previousPosition;
        const float distance = moved.magnitude();
        const Engine::RaycastHit* hit = nullptr;
        std::vector<Engine::RaycastHit> hits;
        // A body that hardly moved has no direction, and dividing by its distance would blow up;
        // the hit list then stays empty.
        if (distance > 1e-5f)
            hits = Engine::Physics::RaycastAll(previousPosition, moved / distance, distance, layerMask,
                                               Engine::QueryTriggerInteraction::Collide);
        for (const Engine::RaycastHit& h : hits) {
            // The ray starts inside the body's own colliders.
            const Engine::Collider* other = h.collider();
            if (!other || other->attachedRigidbody() == body || other->gameObject() == gameObject()) continue;
            // The pointer refers into hits, so that vector must not change until the hit has been
            // handled.
            if (!hit || h.distance() < hit->distance()) hit = &h;
        }
        if (hit) {
            Engine::Collider* other = hit->collider();
            if (other->isTrigger()) {
                if (Engine::Collider* self = myCollider.Get()) {
                    // The enter call goes straight to the active behaviours on the trigger's own
                    // object; those on its parents are not called.
                    for (Engine::Behaviour* listener : other->gameObject()->GetComponents<Engine::Behaviour>()) {
                        if (listener->isActiveAndEnabled()) listener->OnTriggerEnter(*self);
                    }
                }
            } else {
                body->SetPosition(hit->point() - moved / distance * partialExtent);
                // The direction is kept and just the speed is cut: 20 becomes 5, while 4 stays as
                // it is.
                if (body->velocity().magnitude() > 5.0f) body->SetVelocity(body->velocity().normalized() * 5.0f);
            }
        }
    }
    previousTime = now;
    // Read again after a possible correction, so the next ray starts from where the body was put.
    previousPosition = BodyPosition() + offset;
}

}  // namespace Game::Character::CharacterController
