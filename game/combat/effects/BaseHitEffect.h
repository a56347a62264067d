#pragma once
// The scene's hit effects: blood on living bodies, sparks on metal. Each is a singleton that plays its burst
// where a hit landed. Only the plain burst of their own emitters exists so far; the pooled blood copies and
// the quality test come with the combat subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Game::Character::Extras {

class BaseHitEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseHitEffect)
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> emmiters;
    int ParticlesPerHit = 10;

    // Moves the effect to the point and bursts every emitter.
    virtual void Emit(const Engine::Vector3& pos);

    void Awake() override;
};

class BloodHitEffect : public BaseHitEffect {
    ENGINE_COMPONENT(BloodHitEffect)
public:
    static BloodHitEffect* Instance();
    void Awake() override;
    void OnDestroy() override;
};

class SparksHitEffect : public BaseHitEffect {
    ENGINE_COMPONENT(SparksHitEffect)
public:
    static SparksHitEffect* Instance();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::Extras
