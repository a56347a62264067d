#pragma once
// Hangs one copy of a trail effect under this object for each child of Targets, each following its child.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::World {

class InitTrails : public Engine::Behaviour {
    ENGINE_COMPONENT(InitTrails)
public:
    Engine::Ref<Engine::Transform> Targets;
    // Carries a ParticleTrail.
    Engine::Ref<Engine::GameObject> trailPrefab;

    void Awake() override;
};

}  // namespace Game::World
