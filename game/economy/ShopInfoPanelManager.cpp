/*
 * Picks the information panel for the selected item, fills it, then decides whether the blocked
 * overlay covers the item. The current panel and its object are kept between calls, so selecting
 * another item of the same kind only refills the texts. When the overlay points at a VIP item,
 * that item's category and entry are stored for JumpToVIP.
 */
#include "game/economy/ShopInfoPanelManager.h"

#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemHider.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopInfoPanel.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"

#include <any>

namespace Game::Shop {

namespace {
Engine::Ref<ShopInfoPanelManager> g_instance;
}

// Searches for the manager when none is registered, so it can be reached before its Awake has run.
// The result is null if the search finds none.
ShopInfoPanelManager* ShopInfoPanelManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<ShopInfoPanelManager>();
    return g_instance.Get();
}

void ShopInfoPanelManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

// Only the registered manager clears the reference; destroying another one leaves it alone.
void ShopInfoPanelManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// Runs once. Unlike Awake, it registers this manager even if another already holds the place.
void ShopInfoPanelManager::Init() {
    if (inited) return;
    g_instance = this;
    currInfoPanel = DefaultInfoPanelPrefab;
    if (currInfoPanel.Get()) {
        currPanelGO = currInfoPanel->gameObject();
        currPanelGO->SetActive(true);
    }
    inited = true;
}

void ShopInfoPanelManager::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object.Get()) object->SetActive(shown);
}

void ShopInfoPanelManager::ShowItemInfo(Game::Items::GameItem* item, bool isAvailable) {
    if (!item) return;
    if (!currInfoPanel.Get() || currInfoPanel->Type != item->Type) {
        // The old panel is hidden before currPanelGO is replaced, since afterwards nothing here
        // would refer to it and it would stay visible.
        Show(currPanelGO, false);
        currInfoPanel = DefaultInfoPanelPrefab;
        // The first panel of the item's kind wins; with no match the default set above remains.
        for (const auto& panel : InfoPanelsPrefabs) {
            if (panel.Get() && panel->Type == item->Type) {
                currInfoPanel = panel;
                break;
            }
        }
        currPanelGO = currInfoPanel.Get() ? currInfoPanel->gameObject() : nullptr;
        Show(currPanelGO, true);
    }
    if (currInfoPanel.Get()) currInfoPanel->ShowInfo(item);
    ShowBlockedItemPanel(item, isAvailable);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(Game::Items::GameItem* item, bool isAvailable) {
    using Game::Character::PlayerInfoManager;
    const auto& shop = item->ShopVariables;
    if (shop.Hider) {
        // A hidden item is blocked even if available, and the overlay appears without the VIP
        // image or level.
        if (shop.Hider->IsHide()) {
            if (VIPImage.Get()) VIPImage->gameObject()->SetActive(false);
            Show(LvlGO, false);
            Show(BlockedItemPanel, true);
            return;
        }
        if (isAvailable) {
            Show(BlockedItemPanel, false);
            return;
        }
    } else if (isAvailable) {
        Show(BlockedItemPanel, false);
        return;
    }
    const bool vipShort = PlayerInfoManager::VipLevel() < shop.VipLvl;
    if (VIPImage.Get()) {
        Game::Items::GameItemBonus* vip = nullptr;
        if (vipShort) {
            if (ShopManager* manager = ShopManager::Instance()) {
                ShopCategory* category = nullptr;
                ShopItem* entry = nullptr;
                vip = manager->GetShopItemByType<Game::Items::GameItemBonus>(
                    Game::Items::ItemsTypes::Bonus, {std::any(Game::Items::BonusTypes::VIP), std::any(shop.VipLvl)}, category, entry);
                currentItemCategory = category;
                currentShopItem = entry;
                if (entry && entry->Icon.Get()) VIPImage->SetSprite(entry->Icon->sprite());
            }
        }
        // The VIP image needs both a missing VIP level and a bonus item in the shop that grants
        // it.
        VIPImage->gameObject()->SetActive(vipShort && vip);
    }
    Show(LvlGO, true);
    if (LvlText.Get()) LvlText->SetText(std::to_string(shop.playerLvl));
    // Either shortfall is enough. With VIP satisfied, level 10 required and the player at 8, the
    // overlay shows "10" and no VIP image; at level 10 it is hidden.
    Show(BlockedItemPanel, vipShort || PlayerInfoManager::Level() < shop.playerLvl);
}

void ShopInfoPanelManager::JumpToVIP() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop || !currentItemCategory.Get() || !currentShopItem.Get()) return;
    shop->ChangeCategory(currentItemCategory.Get());
    shop->SelectItem(currentShopItem.Get());
}

}  // namespace Game::Shop
