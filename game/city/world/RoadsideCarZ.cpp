/*
 * Listens for damage on the car and takes its parked tag off at the first hit, after which
 * RoadSideMainManager2 no longer returns it to a pool.
 */
#include "game/city/world/RoadsideCarZ.h"

#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"

namespace Game::World {

using Game::Character::CharacterController::HitEntity;

void RoadsideCarZ::OnEnable() {
    // The old entity is let go before the lookup replaces the reference, so repeated enabling does
    // not stack handlers.
    Unsubscribe();
    hitEntity_ = GetComponentInChildren<HitEntity>();
    if (HitEntity* entity = hitEntity_.Get()) entity->DamageEvent.Add(HitEntity::ApplyDamage::DelegateType(this, &RoadsideCarZ::onHitF));
}

void RoadsideCarZ::OnDisable() { Unsubscribe(); }
void RoadsideCarZ::OnDestroy() { Unsubscribe(); }

void RoadsideCarZ::Unsubscribe() {
    if (HitEntity* entity = hitEntity_.Get()) entity->DamageEvent.Remove(HitEntity::ApplyDamage::DelegateType(this, &RoadsideCarZ::onHitF));
}

void RoadsideCarZ::onHitF(float, HitEntity*) {
    // Stays set until the next placement clears it, so later hits leave the tag alone.
    if (tagChanged) return;
    tagChanged = true;
    gameObject()->SetTag("Untagged");
}

}  // namespace Game::World
