#include "game/economy/BodyArmorManager.h"

#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using Game::Shop::ShopManager;

using Game::Items::PlayerEquipmentItemDisplay;

namespace Prefabs::Effects::PowerShield {

namespace {
Engine::Ref<BodyArmorManager> g_instance;
}

BodyArmorManager* BodyArmorManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<BodyArmorManager>();
    return g_instance.Get();
}

void BodyArmorManager::Awake() { g_instance = this; }

void BodyArmorManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    if (BodyArmor.Current <= 0.0f) UseBodyArmorItem();
}

void BodyArmorManager::ResurrectBodyArmor() {
    if (BodyArmor.Current < BodyArmor.Max) UseBodyArmorItem();
}

void BodyArmorManager::UseBodyArmorItem() {
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    Game::Items::GameItem* item = pickups ? pickups->BodyArmorGameItem.Get() : nullptr;
    ShopManager* shop = ShopManager::Instance();
    if (!item || !shop) return;
    const bool inGems = item->ShopVariables.gemPrice;
    const int stock = shop->GetBIValue(item->ID, inGems);
    if (stock <= 0) return;
    shop->SetBIValue(item->ID, stock - 1, inGems);
    PlayerEquipmentItemDisplay::CallEvent(item, stock - 1);
    BodyArmor.Change(BodyArmor.Max);
}

}  // namespace Prefabs::Effects::PowerShield
