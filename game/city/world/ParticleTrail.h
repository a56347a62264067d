#pragma once
// A trail effect that follows a target transform (after animation, so it trails the final pose).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::World {

class ParticleTrail : public Engine::Behaviour {
    ENGINE_COMPONENT(ParticleTrail)
public:
    Engine::Ref<Engine::Transform> Target;

    void LateUpdate() override;
};

}  // namespace Game::World
