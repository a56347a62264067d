#pragma once
// A hit flash of the free-flow sample: plays its particles at a point and fades its material out over the
// particles' lifetime.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Game::Weapons {
class ParticleSystemScript : public Engine::Behaviour {
    ENGINE_COMPONENT(ParticleSystemScript)
public:
    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Ref<Engine::Renderer> particleRenderer;
    std::shared_ptr<Engine::Material> particleMaterial;

    void PlayParticleAtPosition(const Engine::Vector3& pos);

    void Awake() override;
};

}  // namespace Game::Weapons
