#pragma once
// The visual of a damage area: the particle systems of its objects are scaled to the area's radius, which
// follows a sample sphere collider or grows by itself between two bounds. It runs from the moment it starts;
// its owner's start and stop only set and clear the running state and the end time.
#include "game/combat/effects/BaseFX.h"

#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"

namespace Game::Character::Extras {

class AreaVFX : public BaseFX {
    ENGINE_COMPONENT(AreaVFX)
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Engine::Ref<Engine::GameObject>> GameObjects;
    // Per-axis factor of the radius; an axis of 0 keeps scale 1.
    Engine::Vector3 ScaleMultiplier = Engine::Vector3::one;
    // When set, the radius follows this collider.
    Engine::Ref<Engine::SphereCollider> SampleCollider;
    float MinRadius = 1.0f;
    float MaxRadius = 1.0f;
    float GrowPerSecond = 0.0f;
    bool StartFromMin = true;
    Engine::Ref<Engine::ParticleSystem> ps;
    // The particle systems found on GameObjects when it starts.
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    float defaultRadius = 0.0f;
    float currRadius = 0.0f;

    void SetAreaRadius(float radius);
    void AutoChangeSize();
    void StopParticleSystems();
    void StopAndClearParticleSystems();

    void ActivateFX() override;
    void DeactivateFX() override;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Game::Character::Extras
