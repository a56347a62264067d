/*
 * Turns trigger contacts into melee hits. MeleeWeapon calls Init to tie the trigger to itself,
 * then opens and closes the window through SetAttackStatus. Each contact is resolved to a victim,
 * filtered and reported through the weapon's InflictDamageEvent; the damage itself is left to that
 * event's listeners.
 */
#include "game/combat/weapons/MeleeDamageTrigger.h"

#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/combat/weapons/CombatRelations.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/foundation/GamePlayManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Log.h"

#include <algorithm>

using Game::Enemy::BodyPartDamageReciever;
using Game::Enemy::RagdollDamageReciever;

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::GamePlayManager;

namespace Game::Weapons {

void MeleeDamageTrigger::Init(MeleeWeapon* weapon) {
    if (!DamageTrigger.Get()) DamageTrigger = GetComponent<Engine::Collider>();
    owner = GetComponentInParent<HitEntity>(true);
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger.Get()) DamageTrigger = GetComponent<Engine::Collider>();
    if (Engine::Collider* collider = DamageTrigger.Get()) collider->SetEnabled(status);
    // Cleared on opening only, so the next move can hit the same victims again.
    if (status) hitedObjectsList.clear();
}

// Limbs of one body resolve to the same entity, which lets the victim list count them as one. A
// null result, from a plain object or a part with no entity behind it, means no hit.
HitEntity* MeleeDamageTrigger::VictimOf(Engine::GameObject* touched) {
    HitEntity* entity = touched ? touched->GetComponent<HitEntity>() : nullptr;
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(entity)) return part->RerouteEntity.Get();
    if (auto* ragdollPart = dynamic_cast<RagdollDamageReciever*>(entity)) return ragdollPart->RdStatus.Get();
    return entity;
}

bool MeleeDamageTrigger::AlreadyHit(const HitEntity* victim) const {
    return std::any_of(hitedObjectsList.begin(), hitedObjectsList.end(),
                       [victim](const Engine::Ref<HitEntity>& hit) { return hit.Get() == victim; });
}

void MeleeDamageTrigger::OnTriggerEnter(Engine::Collider& other) {
    HitEntity* victim = VictimOf(other.gameObject());
    if (!victim) return;
    HitEntity* wielder = owner.Get();
    if (victim == wielder || AlreadyHit(victim)) return;
    if (DebugLog && GamePlayManager::ShowDebugs) Engine::Log::Debug("Boom");
    // Without a wielder there is no faction to compare, so nothing is hit. Friends aren't added to
    // the list and are tested again on each touch.
    if (!wielder || IsFriendly(wielder->Faction, victim->Faction)) return;
    const Engine::Vector3 at = transform()->position();
    // A unit vector from the trigger towards the victim's aim point; the trigger's own position
    // serves as the hit point.
    const Engine::Vector3 hitVector = (victim->transform()->position() + victim->NPCShootVectorOffset() - at).normalized();
    if (MeleeWeapon* weapon = parentWeapon.Get()) {
        if (!weapon->InflictDamageEvent.empty()) weapon->InflictDamageEvent.Invoke(weapon, wielder, victim, at, hitVector, 0.0f);
        weapon->PlayHitSound(at);
    }
    hitedObjectsList.emplace_back(victim);
}

}  // namespace Game::Weapons
