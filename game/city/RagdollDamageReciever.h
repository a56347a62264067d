#pragma once
// The hit entity of one ragdoll bone: hits aimed at the bone go to the ragdoll's status. Only the hand-on
// exists so far; the bone set-up, the knock damage and the head multiplier come with the city subsystem.
#include "game/city/RagdollStatus.h"
#include "game/hero/HitEntity.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RagdollDamageReciever : public HitEntity {
    ENGINE_COMPONENT(RagdollDamageReciever)
public:
    Engine::Ref<RagdollStatus> RdStatus;
    Engine::Ref<Engine::Transform> rootParent;
    float DamageMultiplier = 1.0f;

    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction) override {
        if (RagdollStatus* status = RdStatus.Get()) {
            status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
        }
    }
    void OnDie() override {}
};
