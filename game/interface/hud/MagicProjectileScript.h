#pragma once
// A pooled projectile: on its first use it takes its trail effect from the pool and carries it as a child; each
// use flies for 3 s of game time and goes back to the pool, reset to the origin.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
class RigidBody;
}  // namespace Engine

namespace Game::UI {

class MagicProjectileScript : public Engine::Behaviour {
    ENGINE_COMPONENT(MagicProjectileScript)
public:
    static constexpr float LifeTime = 3.0f;

    Engine::Ref<Engine::GameObject> impactParticle;
    Engine::Ref<Engine::GameObject> projectileParticle;
    Engine::Ref<Engine::GameObject> muzzleParticle;
    std::vector<Engine::Ref<Engine::GameObject>> trailParticles;
    Engine::Vector3 impactNormal;
    Engine::Ref<Engine::RigidBody> rb;

    // Back to the pool.
    void DestoryThis();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::UI
