/*
 * Keeps a body near its parent and close to the main body's velocity. Start stores the parent and
 * the starting distance, and Update enforces both limits each frame; the speed limit needs both
 * bodies, the distance limit only the parent.
 */
#include "game/city/world/RigidBodySlowDown.h"

#include "engine/physics/RigidBody.h"

namespace Game::World {

void RigidBodySlowDown::Start() {
    rigidbody = GetComponent<Engine::RigidBody>();
    parrantTransform = transform()->parent();
    if (Engine::Transform* parent = parrantTransform.Get())
        StartDistanceToParant = Engine::Vector3::Distance(transform()->position(), parent->position());
}

void RigidBodySlowDown::Update() {
    Engine::RigidBody* own = rigidbody.Get();
    Engine::RigidBody* main = MainRigidbody.Get();
    // The difference is a vector, so direction counts as well as speed. With MaxSpeed 3, a body at
    // 14 beside a main body at 10 along the same axis drops straight to 10.
    if (own && main && (own->velocity() - main->velocity()).magnitude() > MaxSpeed) own->SetVelocity(main->velocity());
    Engine::Transform* parent = parrantTransform.Get();
    if (!parent) return;
    const Engine::Vector3 anchor = parent->position();
    distanceToParrant = Engine::Vector3::Distance(transform()->position(), anchor);
    // For a starting distance of 2, anything up to 3 is left alone, and 3.5 is pulled back to 2
    // along the same direction.
    if (distanceToParrant <= 1.5f * StartDistanceToParant) return;
    const Engine::Vector3 back = anchor + (transform()->position() - anchor).normalized() * StartDistanceToParant;
    if (own) {
        own->Sleep();
        own->SetPosition(back);
    }
    transform()->SetPosition(back);
    if (own) own->WakeUp();
}

}  // namespace Game::World
