#pragma once
// The water sensor of NPC bodies and ragdolls: every 0.25 s its hit entity drowns when the water is deep enough
// over it, and a splash effect follows the surface.
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/WaterSensor.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Character::CharacterController {

class CharacterWaterSensor : public WaterSensor {
    ENGINE_COMPONENT(CharacterWaterSensor)
public:
    static constexpr float slowUpdateTime = 0.25f;

    // Last splash position.
    Engine::Vector3 waEffV3;
    Engine::Ref<Engine::ParticleSystem> WaterEffect;
    // How deep the entity's position must be under the surface to drown.
    float DepthForDrowning = 1.6f;
    Engine::Ref<HitEntity> currentHitEntity;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;

    using WaterSensor::Init;
    // A surface check, then the entity that drowns.
    void Init(HitEntity* hitEntity);
    void SlowUpdate();

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Game::Character::CharacterController
