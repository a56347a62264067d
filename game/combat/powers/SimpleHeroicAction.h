#pragma once
// Finds a humanoid NPC near the hero and sets off a blast on it at a key press; its target finder also picks
// the free-flow fighter's next enemy.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"

#include <array>

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace Game::Effects {
class Explosion;
}
namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Character::CharacterController {
class SimpleHeroicAction : public Engine::Behaviour {
    ENGINE_COMPONENT(SimpleHeroicAction)
public:
    static SimpleHeroicAction* instance();

    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Game::Character::CharacterController::HitEntity> hOwner_;
    float detectRadius = 10.0f;
    Engine::Color gizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Engine::LayerMask detectLayerMask = 0;
    Engine::KeyCode hitKey = Engine::KeyCode::G;
    Engine::Ref<Game::Effects::Explosion> damageExplosion;
    int damage = 10;
    int range = 1;
    std::array<Engine::Collider*, 15> hits{};
    Engine::Ref<Engine::Transform> tTtTarget;

    Engine::Transform* getTarget() { return getTarget_OSphere(); }
    // The first live humanoid NPC within the radius of the hero; none when there is none.
    Engine::Transform* getTarget_OSphere();
    // The same search into the fixed collider buffer.
    Engine::Transform* getTarget_OSphere_na();
    void hitProcess();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Transform* Hero();
    Engine::Transform* TargetOf(Engine::Collider* collider);
};

}  // namespace Game::Character::CharacterController
