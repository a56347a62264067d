#pragma once
// The blood and sparks hit effects as plain components, for scenes that place them directly: the same show as
// BloodHitEffect and SparksHitEffect, without the quality test on blood. No code of the game calls them.
#include "game/combat/effects/BaseHitEffect.h"

namespace Game::Character::Extras {

class BloodSFX : public Engine::Behaviour {
    ENGINE_COMPONENT(BloodSFX)
public:
    static constexpr float DestructPrefabTime = 5.0f;
    std::vector<Engine::Ref<Engine::GameObject>> BloodSFXPrefabs;
    Emitters emmiters;
    int ParticlesPerHit = 10;

    static BloodSFX* Instance();
    void Emit(const Engine::Vector3& pos);
    void Awake() override;
    void OnDestroy() override;
};

class SparksSFX : public Engine::Behaviour {
    ENGINE_COMPONENT(SparksSFX)
public:
    Emitters emmiters;
    int ParticlesPerHit = 10;

    static SparksSFX* Instance();
    void Emit(const Engine::Vector3& pos);
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::Extras
