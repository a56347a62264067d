/*
 * Moves and turns an NPC's rigid body in the physics step and sets its walking animation. The
 * order methods only choose a mode, by setting or clearing the rotate target and instructing the
 * navigation agent. FixedUpdate then settles the height first and, if the agent has a path, works
 * out the turn and the forward value from the target's position in the body's own frame.
 */
#include "game/city/ai/NPCMovable.h"

#include "game/city/ai/GroundSensor.h"
#include "game/city/ai/NPCAnimationController.h"
#include "game/city/ai/NavigateAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

namespace Vorbek::AI {

using Engine::Vector3;

Engine::Transform* NPCMovable::MoveTarget() const {
    NavigateAgent* agent = m_NavigateAgent.Get();
    return agent ? agent->Target() : nullptr;
}

// Clears the rotate target because FixedUpdate prefers it to the agent's steering target; left
// set, it would keep the NPC turning in place.
void NPCMovable::ToRoam() {
    m_RotateTarget = nullptr;
    if (NavigateAgent* agent = m_NavigateAgent.Get()) agent->SetWalkPath();
}

void NPCMovable::FollowTo(Engine::Transform* target) {
    m_RotateTarget = nullptr;
    if (NavigateAgent* agent = m_NavigateAgent.Get()) agent->FollowTarget(target, 0.0f);
}

void NPCMovable::RotateTo(Engine::Transform* target) {
    m_RotateTarget = target;
    if (NavigateAgent* agent = m_NavigateAgent.Get()) agent->Stop();
}

void NPCMovable::Stop() {
    m_RotateTarget = nullptr;
    if (NavigateAgent* agent = m_NavigateAgent.Get()) agent->Stop();
}

void NPCMovable::FixedUpdate() {
    Engine::RigidBody* body = m_Rigidbody.Get();
    GroundSensor* sensor = m_GroundSensor.Get();
    if (!body || !sensor) return;
    const float dt = Engine::Time::fixedDeltaTime();
    const bool grounded = sensor->IsGrounded();
    // Gravity acts exactly while there is no ground under the body.
    if (body->useGravity() == grounded) body->SetUseGravity(!grounded);

    Vector3 p = body->position();
    if (grounded) {
        const float h = sensor->Height();
        const float d = body->velocity().y * dt;
        if (std::fabs(h - p.y) <= d) {
            p.y = h;
        } else {
            p.y += h - p.y >= 0.0f ? d : -d;
        }
    } else {
        // Adds the drop of one step from rest: at -9.81 and 0.02 s about 2 mm.
        p += Engine::Physics::gravity() * (dt * dt / 2.0f);
    }
    body->SetPosition(p);

    NavigateAgent* agent = m_NavigateAgent.Get();
    // Applies to a rotate target too: without a path there is no turning, and the forward value
    // keeps its last target.
    if (!agent || !agent->HasPath()) return;

    const Engine::Transform* frame = body->transform();
    Vector3 local, forwardInput;
    if (const Engine::Transform* rotateTarget = m_RotateTarget.Get()) {
        // forwardInput stays at zero here, so the forward curve is read at 0 while the NPC turns
        // in place.
        local = frame->InverseTransformPoint(rotateTarget->position());
    } else {
        local = frame->InverseTransformPoint(agent->SteeringTarget());
        forwardInput = local;
    }

    const Vector3 flat(local.x, 0.0f, local.z);
    const float angle = Vector3::Angle(flat, Vector3::forward);
    float turn = 0.0f;
    if (angle != 0.0f) {
        turn = RotationCurve.Evaluate(angle) * rotationSpeed * dt;
        // The angle is unsigned, 0 to 180, so the side comes from local.x. A target at (-1, 0, 1)
        // is 45 degrees off; if the curve gives 90 there, a speed of 1 and a 0.02 s step turn the
        // body by -1.8 degrees.
        if (local.x <= 0.0f) turn = -turn;  // straight behind turns left too
    }

    const float length = forwardInput.magnitude();
    // The cosine of the angle to forward, height included: (3, 0, 4) gives 0.8. The length test
    // avoids dividing by zero when the target is at the body's origin.
    const float share = length > 1e-5f ? forwardInput.z / length : 0.0f;
    if (NPCAnimationController* animation = m_AnimatorController.Get()) animation->SetForward(ForwardCurve.Evaluate(share));

    // Multiplied on the right, so the turn is about the body's own up axis.
    body->SetRotation(body->rotation() * Engine::Quaternion::AngleAxis(turn, Vector3::up));
}

}  // namespace Vorbek::AI
