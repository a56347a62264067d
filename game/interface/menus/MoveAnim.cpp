/*
 * Independent components that move or turn things. MoveAnim starts one tween and learns of its end
 * through a callback, and grp_movement gives its orders once at Start. MoveX, move_forward and
 * RotationX work every frame and multiply their rate by deltaTime, so their speed does not depend
 * on the frame rate.
 */
#include "game/interface/menus/MoveAnim.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"

namespace Game::UI {

void MoveAnim::Start() {
    Engine::Transform* t = transform();
    if (isLocal) {
        if (setInitialPosition) t->SetLocalPosition(initialPos);
        // The tween may finish after this component is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        Engine::DOLocalMove(t, finalPos, timeInterval).OnComplete([self = Engine::Ref<MoveAnim>(this)] {
            if (MoveAnim* move = self.Get()) move->Completed();
        });
    } else {
        if (setInitialPosition) t->SetPosition(initialPos);
        Engine::DOMove(t, finalPos, timeInterval).OnComplete([self = Engine::Ref<MoveAnim>(this)] {
            if (MoveAnim* move = self.Get()) move->Completed();
        });
    }
}

void MoveAnim::Completed() {
    Engine::Log::Info("completed!");
    afterEvent.Invoke();
}

void MoveX::Update() {
    const float dt = Engine::Time::deltaTime();
    time += dt;
    // With an interval of 1 and frames of 0.4 s, time reads 0.4, 0.8, 1.2 and the third frame
    // switches direction, already moving at the new velocity.
    if (time > pingpongInterval) {
        time = 0.0f;
        state = !state;
    }
    // state is false by default, so the first leg uses pong unless state was set beforehand.
    transform()->Translate((state ? ping : pong) * dt);
}

void move_forward::DeclareMessages(Engine::MessageTable& table) { table.Add("stop", &move_forward::stop); }

void move_forward::Update() {
    // A zero vector has no direction to normalise. For others the length is ignored: (0, 0, 5)
    // moves as fast as (0, 0, 1), and speed alone sets the pace.
    if (direction.sqrMagnitude() == 0.0f) return;
    transform()->Translate(direction.normalized() * speed * Engine::Time::deltaTime());
}

void move_forward::stop() {
    // Update keeps running but now moves by zero; setting speed again would start the motion anew,
    // though not the children's clips.
    speed = 0.0f;
    Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* animator = t->GetChild(i)->gameObject()->GetComponent<Engine::Animator>()) animator->SetFloat("Speed", 0.0f);
}

void RotationX::DeclareMessages(Engine::MessageTable& table) { table.Add("printPosition", &RotationX::printPosition); }

void RotationX::Start() { Engine::Log::Info("{}", gameObject()->name()); }

void RotationX::Update() {
    if (rotationAxis.sqrMagnitude() == 0.0f) return;
    transform()->Rotate(rotationAxis.normalized() * speed * Engine::Time::deltaTime());
}

void RotationX::printPosition() {
    Engine::GameObject* go = target.Get();
    if (!go) return;
    const Engine::Vector3 world = go->transform()->position(), local = go->transform()->localPosition();
    Engine::Log::Info("{} {} {} / {} {} {}", world.x, world.y, world.z, local.x, local.y, local.z);
}

void grp_movement::Start() {
    Engine::Transform* to = target.Get();
    if (!to) return;
    // The target's position is read once, so the walkers head for where it stood at Start even if
    // it moves later.
    for (auto* agent : gameObject()->GetComponentsInChildren<Engine::NavMeshAgent>())
        if (agent->isActiveAndEnabled()) agent->SetDestination(to->position());
}

}  // namespace Game::UI
