#pragma once
// The scene's hit effects: blood on living bodies, sparks on metal. Each is a singleton that the hit entities
// call with the hit point, right after the damage. The own emitters restart at every hit, so a second hit
// moves the burst away from the first; blood can instead spread its hits over pooled copies of its templates,
// each living DestructPrefabTime, so quick hits do not cut each other short.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Game::Character::Extras {

using Emitters = std::vector<Engine::Ref<Engine::ParticleSystem>>;

class BaseHitEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseHitEffect)
public:
    // Every particle system under the effect's object, found when it is created.
    Emitters emmiters;
    int ParticlesPerHit = 10;

    // Moves the effect to the point and restarts every own emitter with a burst.
    virtual void Emit(const Engine::Vector3& pos);

    void Awake() override;

    // The steps the hit effects share (also with the plain BloodSFX and SparksSFX).
    // The particle systems under owner's object, inactive ones included; a failure is logged.
    static Emitters FindEmitters(Engine::Component& owner);
    // Each emitter drops what it shows, plays again and bursts count particles.
    static void Restart(const Emitters& emitters, int count);
    // A copy of one of the templates, chosen at random, from the pool at pos, back in the pool after
    // lifetime seconds. False when there is no template to copy.
    static bool EmitPooledCopy(const std::vector<Engine::Ref<Engine::GameObject>>& templates, const Engine::Vector3& pos,
                               float lifetime);
};

class BloodHitEffect : public BaseHitEffect {
    ENGINE_COMPONENT(BloodHitEffect)
public:
    static constexpr float DestructPrefabTime = 5.0f;
    // Pooled blood templates; without any, the own emitters show the blood.
    std::vector<Engine::Ref<Engine::GameObject>> BloodSFXPrefabs;

    static BloodHitEffect* Instance();
    // Nothing at the lowest quality tier.
    void Emit(const Engine::Vector3& pos) override;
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
