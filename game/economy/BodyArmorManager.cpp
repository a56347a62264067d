/*
 * Keeps the hero's armour between sessions and spends owned items to refill armour or health. The
 * amount is loaded on enable, given its maximum in Start and stored on disable. Refills of both
 * kinds go through UseOne, which takes an item from the shop's stock and reports whether there was
 * one, so nothing is restored without an item being spent.
 */
#include "game/economy/BodyArmorManager.h"

#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using Game::GlobalComponent::BaseProfile;
using Game::Items::PlayerEquipmentItemDisplay;
using Game::Shop::ShopManager;

namespace Prefabs::Effects::PowerShield {

namespace {
Engine::Ref<BodyArmorManager> g_instance;

Game::Character::CharacterController::Player* Hero() {
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    return hub ? hub->Player() : nullptr;
}

// Takes one from the stock of the item; false when there is none (or no item or shop).
bool UseOne(Game::Items::GameItem* item) {
    ShopManager* shop = ShopManager::Instance();
    if (!item || !shop) return false;
    // The same currency flag must go to the read and the write, so that both address the same
    // stock entry.
    const bool inGems = item->ShopVariables.gemPrice;
    const int stock = shop->GetBIValue(item->ID, inGems);
    if (stock <= 0) return false;
    shop->SetBIValue(item->ID, stock - 1, inGems);
    // Displays are told the new count after it is stored: with 3 in stock, 2 is written and 2 is
    // announced.
    PlayerEquipmentItemDisplay::CallEvent(item, stock - 1);
    return true;
}
}  // namespace

BodyArmorManager* BodyArmorManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<BodyArmorManager>();
    return g_instance.Get();
}

void BodyArmorManager::Awake() { g_instance = this; }

void BodyArmorManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying an older one leaves its
    // successor in place.
    if (g_instance == this) g_instance = nullptr;
}

void BodyArmorManager::OnEnable() { BodyArmor.Current = BaseProfile::ResolveValueOrDefault<float>(StoreKey, 0.0f); }

void BodyArmorManager::OnDisable() { BaseProfile::StoreValue(BodyArmor.Current, StoreKey); }

void BodyArmorManager::Start() {
    Game::Character::CharacterController::Player* hero = Hero();
    // Armour takes the hero's health maximum as its own; without a hero it keeps the maximum it
    // already has. The current amount passed on is the one OnEnable loaded.
    BodyArmor.Setup(BodyArmor.Current, hero ? hero->Health.Max : BodyArmor.Max);
    if (BodyArmor.Current > 0.0f) {
        if (auto* display = BodyArmor.StatDisplay.Get()) display->gameObject()->SetActive(true);
    }
}

void BodyArmorManager::EnableSlider(bool value) {
    if (value) UseBodyArmorItem();
}

void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    // Damage beyond the remaining armour is not carried into the refill: with 20 left, a change of
    // -50 stops at 0, and an owned item then brings the bar back to full.
    if (BodyArmor.Current <= 0.0f) UseBodyArmorItem();
}

void BodyArmorManager::ResurrectBodyArmor() {
    if (BodyArmor.Current < BodyArmor.Max) UseBodyArmorItem();
}

void BodyArmorManager::ResurrectHealth() {
    Game::Character::CharacterController::Player* hero = Hero();
    // Checked before UseOne, so a hero at full health does not lose a kit.
    if (!hero || !(hero->Health.Current < hero->Health.Max)) return;
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (UseOne(pickups ? pickups->HealthKitGameItem.Get() : nullptr)) hero->AddHealth(hero->Health.Max);
}

void BodyArmorManager::UseBodyArmorItem() {
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (!UseOne(pickups ? pickups->BodyArmorGameItem.Get() : nullptr)) return;
    // Adding the whole maximum fills the bar from any level, since the stat clamps: 30 of 100 plus
    // 100 ends at 100.
    BodyArmor.Change(BodyArmor.Max);
    // A bar hidden at an empty start shows once armour is worn.
    if (auto* display = BodyArmor.StatDisplay.Get()) display->gameObject()->SetActive(true);
}

}  // namespace Prefabs::Effects::PowerShield
