#pragma once
// A damage volume on a kinematic body that, once activated, slides out by its offset and straight back again
// (a crushing wall, a rising floor). Speeds come from curves of the remaining fraction of the way.
#include "game/city/world/DamageCollider.h"

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class RigidBody;
}  // namespace Engine

namespace Game::World {
class DeadPlane : public Game::World::DamageCollider {
    ENGINE_COMPONENT(DeadPlane)
public:
    enum class ActiveState { Deactivate = 1, Activate = 2, ActiveProcess = 3, DeactiveProcess = 4 };

    Engine::Vector3 m_ActivateOffset;
    // Units per second by the remaining fraction of the way (1 at the start, 0 on arrival).
    Engine::AnimationCurve ActivateSpeed = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve DeactivateSpeed = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::Vector3 ActivatePosition;
    Engine::Vector3 DeactivatePosition;
    float ActivateDistance = 0.0f;
    ActiveState State = ActiveState::Deactivate;
    Engine::Ref<Engine::RigidBody> m_Rigidbody;

    // Starts the way out; only from rest.
    void Activate(Engine::GameObject* activator);

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void FixedUpdate() override;

private:
    // One step toward the target; true once the body stands on it.
    bool MoveToward(const Engine::Vector3& target, const Engine::AnimationCurve& speed);
};

}  // namespace Game::World
