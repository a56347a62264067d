#pragma once
// The fighter's detector: a sphere cast along the input direction that remembers what it hit.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}
namespace Game::Weapons {
class CombatScript;
}  // namespace Game::Weapons

namespace Game::Weapons {
class EnemyDetection : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyDetection)
public:
    static constexpr float kRadius = 3.0f;
    static constexpr float kReach = 10.0f;

    Engine::Ref<CombatScript> combatScript;
    Engine::LayerMask layerMask = 0;
    // Fed by whoever steers the fighter (nothing of the sample does).
    Engine::Vector3 inputDirection;
    Engine::Ref<Engine::Transform> currentTarget;

    Engine::Transform* CurrentTarget() const { return currentTarget.Get(); }
    void SetCurrentTarget(Engine::Transform* target) { currentTarget = target; }
    float InputMagnitude() const { return inputDirection.magnitude(); }

    void Awake() override;
    void Update() override;
};

}  // namespace Game::Weapons
