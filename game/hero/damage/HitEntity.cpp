#include "game/hero/damage/HitEntity.h"

#include "game/city/npc/EntityManager.h"
#include "game/combat/effects/BaseHitEffect.h"
#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItem.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/ShopManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/AllFxManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <cmath>

using Game::Character::CharacterController::DamageType;

namespace {
bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void HitEntity::Awake() { Defence.Init(10); }

Engine::Vector3 HitEntity::NPCShootVectorOffset() const {
    const Engine::Transform* t = transform();
    return t->right() * NpcShootVectorOffset.x + t->up() * NpcShootVectorOffset.y + t->forward() * NpcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth) {
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health.Setup();
    Game::Character::Extras::EntityManager::Instance().Register(this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    Game::Character::Extras::EntityManager::Instance().Register(this);
    ResurrectedEvent.Invoke();
}

void HitEntity::Die() { Die(nullptr); }

void HitEntity::Die(HitEntity* lastHitOwner) {
    OnHit(DamageType::Instant, lastHitOwner, 2.0f * Health.Current, Engine::Vector3(), Engine::Vector3(), 0.0f);
}

void HitEntity::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                      const Engine::Vector3& hitVector, float defenceReduction) {
    if (Dead) return;
    if (!std::isfinite(damage) || !IsFinite(hitVector) || !IsFinite(hitPos)) {
        Engine::Log::Error("{}: a hit with damage {} and hit vector ({}, {}, {}) ignored", name(), damage, hitVector.x,
                           hitVector.y, hitVector.z);
        return;
    }
    // The hero hitting with anything but a bullet shows the combat marker.
    if (damageType != DamageType::Bullet && owner && owner == playerOwner_.Get()) {
        if (AllFxManager* fx = AllFxManager::Instance()) {
            fx->playDNG_CombatHit(Engine::Vector3());
            fx->playP_hitEffect(hitPos);
        }
    }
    const float defence = Defence.GetValue(damageType);
    LastHitOwner = owner;
    LastHitVector = hitVector;
    const float cut = defence > defenceReduction ? defence - defenceReduction : 0.0f;
    damage -= cut * damage;
    LastDamage = damage;
    LastDamageType = damageType;
    if (!Immortal) {
        // Every hit entity loses twice the reduced damage.
        if (!BodyArmourTakes(damageType, damage)) Health.Change(-2.0f * damage);
        OnHitEvent.Invoke(owner);
        if (Health.Current <= 0.0f && !HealthKitSaves(damageType)) OnDie();
        DamageEvent.Invoke(damage, owner);
    }
    SpecifficEffect(hitPos);
}

bool HitEntity::IsTheHero() const {
    // Only a Player can be the hero: other entities never pay for the hub look-up.
    if (!dynamic_cast<const Player*>(this)) return false;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    return hub && hub->Player() == this;
}

bool HitEntity::BodyArmourTakes(DamageType damageType, float damage) {
    if (damageType == DamageType::Instant || damageType == DamageType::Water) return false;
    if (!IsTheHero()) return false;
    auto* armour = Prefabs::Effects::PowerShield::BodyArmorManager::Instance();
    if (!armour || !(armour->BodyArmor.Current > 0.0f)) return false;
    // However little armour is left, it takes the whole hit: nothing spills over to health.
    armour->Change(-damage);
    return true;
}

bool HitEntity::HealthKitSaves(DamageType damageType) {
    if (damageType != DamageType::MeleeHit && damageType != DamageType::Bullet) return false;
    if (!IsTheHero()) return false;
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    Game::Items::GameItem* kit = pickups ? pickups->HealthKitGameItem.Get() : nullptr;
    ShopManager* shop = ShopManager::Instance();
    if (!kit || !shop) return false;
    const bool inGems = kit->ShopVariables.gemPrice;
    const int count = shop->GetBIValue(kit->ID, inGems);
    if (count <= 0) return false;
    shop->SetBIValue(kit->ID, count - 1, inGems);
    PlayerEquipmentItemDisplay::CallEvent(kit, count - 1);
    static_cast<Player*>(this)->AddHealth(Health.Max);
    return true;
}

void HitEntity::SpecifficEffect(const Engine::Vector3& hitPos) {
    using Game::Character::Extras::BloodHitEffect;
    using Game::Character::Extras::SparksHitEffect;
    switch (HitEffect) {
        case HitEffectType::Blood:
            if (BloodHitEffect* blood = BloodHitEffect::Instance()) blood->Emit(hitPos);
            break;
        case HitEffectType::Sparks:
            if (SparksHitEffect* sparks = SparksHitEffect::Instance()) sparks->Emit(hitPos);
            break;
    }
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    Dead = true;
    Game::Character::Extras::EntityManager::Instance().OnDeath(this);
    DiedEvent.Invoke();
    // A scene without a quest hub (menus, test rooms) still finishes the death.
    if (Game::GlobalComponent::Qwest::GameEventManager::HasInstance()) {
        auto& hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
        if (hub.Event) hub.Event->NpcKilledEvent(transform()->position(), Faction, this, LastHitOwner.Get());
    }
}
