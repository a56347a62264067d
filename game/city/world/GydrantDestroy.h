#pragma once
// A hydrant's water burst when it breaks: one burst object for all hydrants, made on the first break and
// moved to each hydrant broken after.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game::World {
class GydrantDestroy : public Engine::Behaviour {
    ENGINE_COMPONENT(GydrantDestroy)
public:
    Engine::Ref<Engine::GameObject> waterBurst;
    Engine::Vector3 origPosition;
    // Shared by every hydrant of the scene.
    static inline Engine::Ref<Engine::GameObject> dInstance;
    static inline std::vector<Engine::Ref<Engine::ParticleSystem>> pArray;

    // The breaker's message to a broken prop.
    void destructed();
    void playParticles();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
};

}  // namespace Game::World
