/*
 * Drives a character along navigation paths towards a clicked waypoint, a stick direction or an
 * enemy. Each frame Update reads input into a target, checks the enemy, and then turns the agent's
 * path into one Input record for the animation controller. SetTarget is the gate through which new
 * destinations reach the agent. The flags enemyTarget, stickMove and attackEnemy link the steps,
 * so their order matters.
 */
#include "game/tools/demo/AIController.h"

#include "game/camera/CameraManager.h"
#include "game/camera/InputManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Human.h"
#include "game/hero/Input.h"
#include "game/tools/demo/RTSProjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Game::Character::CharacterController {

using Engine::Vector3;
using Game::Character::Extras::RTSProjector;
using Game::Character::Input::InputType;

namespace {

// Vectors shorter than 1e-5 become zero, which avoids dividing by almost nothing; (3, 0, 4)
// becomes (0.6, 0, 0.8).
Vector3 NormalisedOrZero(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

void AIController::Awake() {
    agent = GetComponent<Engine::NavMeshAgent>();
    if (agent) agent->SetEnabled(true);
    animController = GetComponent<AnimationController>();
    inputManager = Game::Character::Input::InputManager::Instance();
    human = GetComponent<Human>();
    velocityFilter = Game::Character::Input::InputFilter(10, 1.0f);
}

void AIController::Activate(bool on) {
    SetEnabled(on);
    if (agent) agent->SetEnabled(on);
    // The target starts at the character's own position, so points within the tolerance of it
    // count as no change.
    targetPos = transform()->position();
}

void AIController::SetTarget(const Vector3& point) {
    // Small changes are measured from the last accepted point, so slow drift still gets through
    // once it adds up to more than the tolerance.
    if (Vector3::Distance(point, targetPos) <= TargetChangeTolerance) return;
    targetPos = point;
    if (agent && agent->isOnNavMesh()) agent->SetDestination(point);
    if (!enemyTarget && !stickMove)
        if (RTSProjector* marker = RTSProjector::Instance.Get()) marker->Project(point, {1, 1, 1, 1});
}

Vector3 AIController::SmoothVelocityVector(const Vector3& direction) {
    // The filter holds two values, so z travels in its y slot and is put back below.
    velocityFilter.AddSample(direction.x, direction.z);
    return NormalisedOrZero(Vector3(velocityFilter.value().x, 0.0f, velocityFilter.value().y));
}

void AIController::UpdateInput() {
    Game::Character::Input::InputManager* input = inputManager.Get();
    if (!input) return;
    const auto& waypoint = input->GetInput(InputType::WaypointPos);
    if (const Vector3* w = waypoint.Valid ? std::get_if<Vector3>(&waypoint.Value) : nullptr) {
        // Looked up before SetTarget, which draws the white marker only when there is no enemy.
        enemyTarget = Game::Character::Extras::EntityManager::Instance().Find(*w, 2.0f, "Player");
        SetTarget(*w);
        stickMove = false;
        return;
    }
    if (input->InputPreset != Game::Character::Input::InputPreset::RPG) return;
    const auto& move = input->GetInput(InputType::Move);
    const Engine::Vector2* s = move.Valid ? std::get_if<Engine::Vector2>(&move.Value) : nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    if (!s || !camera) return;
    Vector3 forward = camera->transform()->forward();
    // Flattened and normalised again so that a tilted camera neither aims the target into the
    // ground nor shortens the step.
    forward.y = 0.0f;
    forward = NormalisedOrZero(forward);
    const Vector3 right = camera->transform()->right();
    // Set before SetTarget so that stick steering draws no marker.
    stickMove = true;
    // Full stick forward puts the target 10 units ahead, and it is worked out anew from the
    // current position each frame.
    SetTarget(transform()->position() + (forward * s->y + right * s->x) * 10.0f);
}

void AIController::UpdateEnemyTarget() {
    // Cleared first, so that it holds only when this frame's distance check passes.
    attackEnemy = false;
    HitEntity* enemy = enemyTarget.Get();
    if (!enemy) return;
    if (RTSProjector* marker = RTSProjector::Instance.Get()) marker->Project(enemy->transform()->position(), {1, 0, 0, 1});
    if (enemy->IsDead()) {
        enemyTarget = nullptr;
        // Dropping the path as well keeps the character from walking on to a dead enemy.
        if (agent) agent->ResetPath();
        return;
    }
    // Squared lengths are compared, which saves a square root.
    attackEnemy = (enemy->transform()->position() - transform()->position()).sqrMagnitude() <
                  AttackDistance * AttackDistance;
}

void AIController::Update() {
    Human* body = human.Get();
    // Remote or dead characters take no new input, but the enemy and path steps below still run
    // for them.
    if (body && !body->Remote() && !body->IsDead()) UpdateInput();
    UpdateEnemyTarget();

    const Vector3 position = transform()->position();
    Input record;
    record.lookPos = position + transform()->forward() + Vector3::up * TargetLookOffset;
    bool aim = false;
    if (agent && agent->hasPath()) {
        if (attackEnemy && enemyTarget) {
            if (body) body->Attack(enemyTarget.Get());
            agent->SetIsStopped(true);
            // Uses lookPos while it still points ahead of the character; the next line turns it to
            // the enemy.
            record.camMove = SmoothVelocityVector(NormalisedOrZero(record.lookPos - position));
            record.lookPos = enemyTarget->transform()->position() + Vector3::up * 1.6f;
            aim = true;
        } else if ((position - agent->destination()).sqrMagnitude() > 1.0f) {
            // Within 1 unit of the destination this branch is skipped and no movement is recorded.
            record.camMove = SmoothVelocityVector(NormalisedOrZero(agent->steeringTarget() - position));
            record.lookPos = position + record.camMove + Vector3::up * TargetLookOffset;
            record.inputMove = Vector3(0, 1, 0);
        }
    }
    if (body) body->Aim(aim);
    const bool reset = inputManager && inputManager->GetInput<bool>(InputType::Reset, false);
    if (reset) {
        if (CameraManager* cameras = CameraManager::Instance()) cameras->ResetCameraMode();
        if (body) body->Resurrect();
    }
    if (AnimationController* animation = animController.Get()) {
        // Read after a possible Resurrect above, so the record carries the state that follows a
        // reset.
        record.die = body && body->IsDead();
        record.reset = reset;
        record.smoothAimRotation = true;
        animation->Move(record);
    }
}

}  // namespace Game::Character::CharacterController
