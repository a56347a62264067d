/*
 * Compares the water height found by the base sensor with the height of a hit entity, then drowns
 * the entity and moves the splash effect. CheckSurface runs in each FixedUpdate before the slow
 * update, so SlowUpdate works with a fresh waterHeight.
 */
#include "game/hero/CharacterWaterSensor.h"

#include "game/hero/damage/HitEntity.h"

#include "engine/core/Transform.h"
#include "engine/core/Time.h"

namespace Game::Character::CharacterController {

void CharacterWaterSensor::Awake() {
    WaterSensor::Awake();
    if (Engine::ParticleSystem* effect = WaterEffect.Get()) effect->Play(false);
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, slowUpdateTime);
}

void CharacterWaterSensor::Init(HitEntity* hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::FixedUpdate() {
    WaterSensor::CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate(Engine::Time::fixedDeltaTime());
}

void CharacterWaterSensor::SlowUpdate() {
    HitEntity* entity = currentHitEntity.Get();
    if (!entity) return;
    const float entityHeight = entity->transform()->position().y;
    // With a depth of 1.6 and the entity at height 10, drowning begins at a water height of 11.6.
    if (waterHeight >= entityHeight + DepthForDrowning) {
        entity->Drowning(waterHeight - DepthForDrowning, 1.0f);
    } else {
        entity->IsInWater = false;
    }
    Engine::ParticleSystem* effect = WaterEffect.Get();
    if (!effect) return;
    // The splash needs just 0.2 of water over the entity, so it shows well before drowning starts.
    if (waterHeight >= entityHeight + 0.2f) {
        const Engine::Vector3 here = transform()->position();
        waEffV3 = Engine::Vector3(here.x, waterHeight, here.z);
        effect->Play(true);
        effect->transform()->SetPosition(waEffV3);
    } else {
        effect->Play(false);
    }
}

}  // namespace Game::Character::CharacterController
