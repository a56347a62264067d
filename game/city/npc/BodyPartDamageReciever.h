#pragma once
// The hit entity of one body part of an NPC: every hit is handed on to the entity that really owns the body
// (as a rule the NPC's status), melee hits as they are and other hits times DamageCounter.
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Ref.h"

class BodyPartDamageReciever : public HitEntity {
    ENGINE_COMPONENT(BodyPartDamageReciever)
public:
    Engine::Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1.0f;

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction) override {
        HitEntity* target = RerouteEntity.Get();
        if (!target) return;
        const float amount = damageType == DamageType::MeleeHit ? damage : damage * DamageCounter;
        target->OnHit(damageType, owner, amount, hitPos, hitVector, defenceReduction);
    }
};
