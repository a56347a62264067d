#include "game/city/world/DeadPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

using Game::World::DamageCollider;

void DeadPlane::DeclareMessages(Engine::MessageTable& table) { table.Add("Activate", &DeadPlane::Activate); }

// The hit entity's own creation step (its defence) is replaced, not extended.
void DeadPlane::Awake() {
    m_Rigidbody = GetComponent<Engine::RigidBody>();
    State = ActiveState::Deactivate;
    DeactivatePosition = transform()->position();
    ActivatePosition = DeactivatePosition + m_ActivateOffset;
    ActivateDistance = m_ActivateOffset.magnitude();
}

void DeadPlane::Activate(Engine::GameObject*) {
    if (State == ActiveState::Deactivate) State = ActiveState::ActiveProcess;
}

void DeadPlane::FixedUpdate() {
    DamageCollider::FixedUpdate();
    switch (State) {
        case ActiveState::ActiveProcess:
            if (MoveToward(ActivatePosition, ActivateSpeed)) State = ActiveState::Activate;
            break;
        case ActiveState::Activate:
            State = ActiveState::DeactiveProcess;
            break;
        case ActiveState::DeactiveProcess:
            if (MoveToward(DeactivatePosition, DeactivateSpeed)) State = ActiveState::Deactivate;
            break;
        case ActiveState::Deactivate:
            break;
    }
}

bool DeadPlane::MoveToward(const Engine::Vector3& target, const Engine::AnimationCurve& speed) {
    Engine::RigidBody* body = m_Rigidbody.Get();
    const Engine::Vector3 from = body ? body->position() : transform()->position();
    const float remaining = Engine::Vector3::Distance(from, target);
    // A zero offset leaves nothing to travel: the plane already stands on its target.
    const float fraction = ActivateDistance > 0.0f ? remaining / ActivateDistance : 0.0f;
    // A zero curve value holds the plane, a negative one backs it away.
    const Engine::Vector3 to = Engine::Vector3::MoveTowards(from, target, speed.Evaluate(fraction) * Engine::Time::fixedDeltaTime());
    if (body) {
        body->MovePosition(to);
    } else {
        transform()->SetPosition(to);
    }
    return (to - target).sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace Game::World
