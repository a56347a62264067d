#pragma once
// The world-pool holder: scene objects other world components borrow (the hydrant water stream, the parent of
// parked broken street lights), and a few start-up settings.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::World {
class ZudoroController : public Engine::Behaviour {
    ENGINE_COMPONENT(ZudoroController)
public:
    // The scene's holder, set when it is created.
    static inline Engine::Ref<ZudoroController> manager;

    Engine::Ref<Engine::Transform> streeLightPool;
    // Its object also carries the audio source played with it.
    Engine::Ref<Engine::ParticleSystem> hydrantWaterStream;

    void Awake() override;
    void Start() override;
};

}  // namespace Game::World
