// The hero's own rules on the damage road: body armour and health kits.
#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItem.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/ShopManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"

using Game::Shop::ShopManager;

using Game::Items::PlayerEquipmentItemDisplay;

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::DamageType;

// Tells the controlled hero from another Player object; false while no interactions manager
// exists.
bool Player::IsTheHero() const {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    return hub && hub->Player() == this;
}

bool Player::HitTakenElsewhere(DamageType damageType, float damage) {
    // Instant and Water damage bypass armour.
    if (damageType == DamageType::Instant || damageType == DamageType::Water) return false;
    if (!IsTheHero()) return false;
    auto* armour = Prefabs::Effects::PowerShield::BodyArmorManager::Instance();
    // Written as a negated comparison so that a NaN charge also counts as no armour.
    if (!armour || !(armour->BodyArmor.Current > 0.0f)) return false;
    // However little armour is left, it takes the whole hit: nothing spills over to health.
    armour->Change(-damage);
    // True tells the caller that the hit is spent: with 5 armour left, a hit of 40 is absorbed
    // whole.
    return true;
}

bool Player::SavedFromDeath(DamageType damageType) {
    // A kit helps against melee hits and bullets; other deaths go ahead.
    if (damageType != DamageType::MeleeHit && damageType != DamageType::Bullet) return false;
    if (!IsTheHero()) return false;
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    Game::Items::GameItem* kit = pickups ? pickups->HealthKitGameItem.Get() : nullptr;
    ShopManager* shop = ShopManager::Instance();
    if (!kit || !shop) return false;
    // The price kind selects which counter holds the kits, so the read and the write must use the
    // same flag.
    const bool inGems = kit->ShopVariables.gemPrice;
    const int count = shop->GetBIValue(kit->ID, inGems);
    if (count <= 0) return false;
    // The kit is used up before healing, and the display gets the same reduced count.
    shop->SetBIValue(kit->ID, count - 1, inGems);
    PlayerEquipmentItemDisplay::CallEvent(kit, count - 1);
    // Adds a full maximum, enough to fill the bar from zero.
    AddHealth(Health.Max);
    return true;
}

}  // namespace Game::Character::CharacterController
