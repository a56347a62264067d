#pragma once
// A particle burst played where a shot leaves the muzzle: every particle system of the object and its
// children, collected when the object is created.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Game::Weapons {

class GunSFX : public Engine::Behaviour {
    ENGINE_COMPONENT(GunSFX)
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> emmiters;

    // Moves the emitter to the position, turns its forward axis to the direction and plays every collected
    // particle system (without any it only moves).
    void Emit(const Engine::Vector3& position, const Engine::Vector3& direction);

    void Awake() override;
};

}  // namespace Game::Weapons
