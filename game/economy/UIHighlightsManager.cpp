/*
 * Steers the player to one shop item by narrowing the categories and moving highlight marks.
 * SetTargetItem stores the item's shop entry and category, and Update reads both each frame to
 * choose between no mark, the moving marker and the buy mark. The manager registers itself in
 * Awake, and callers reach it through Instance.
 */
#include "game/economy/UIHighlightsManager.h"

#include "game/economy/ShopManager.h"

#include "engine/core/Transform.h"

namespace Game::Shop {

namespace {
Engine::Ref<UIHighlightsManager> g_instance;

// A mark left unassigned or already gone is skipped, so callers can switch marks without checking
// them.
void Show(const Engine::Ref<Engine::GameObject>& mark, bool active) {
    if (Engine::GameObject* go = mark.Get()) go->SetActive(active);
}
}  // namespace

UIHighlightsManager* UIHighlightsManager::Instance() { return g_instance.Get(); }

void UIHighlightsManager::Awake() { g_instance = this; }

void UIHighlightsManager::OnDestroy() {
    // Clears the slot only if it still holds this object. When a newer manager has already
    // registered, the older one's destruction leaves it in place.
    if (g_instance == this) g_instance = nullptr;
}

void UIHighlightsManager::SetTargetItem(Game::Items::GameItem* gameItem) {
    ShopManager* shop = ShopManager::Instance();
    if (gameItem) {
        // Without a shop a new target is refused and the previous one stays. Clearing with null,
        // further down, works even then.
        if (!shop) return;
        ShopItem* item = nullptr;
        ShopCategory* category = nullptr;
        // Fills item and category by reference. If both stay null, only the money and bonus
        // categories remain visible and Update shows no mark.
        shop->GetShopItem(gameItem->ID, item, category);
        m_TargetShopItem = item;
        m_TargetShopCategory = category;
        for (ShopCategory* each : shop->GetShopCategores()) {
            const Game::Items::GameItem* kind = each->GameItem.Get();
            const bool keep = each == category ||
                              (kind && (kind->Type == Game::Items::ItemsTypes::Money || kind->Type == Game::Items::ItemsTypes::Bonus));
            each->gameObject()->SetActive(keep);
            // Closes the lists of kept categories too, so no list stays open from before the
            // target was set.
            Show(each->Container, false);
        }
        return;
    }
    if (shop)
        for (ShopCategory* each : shop->GetShopCategores()) each->gameObject()->SetActive(true);
    m_TargetShopItem = nullptr;
    m_TargetShopCategory = nullptr;
}

void UIHighlightsManager::Update() {
    ShopManager* shop = ShopManager::Instance();
    ShopItem* target = m_TargetShopItem.Get();
    ShopItem* current = shop ? shop->currentItem.Get() : nullptr;
    Engine::GameObject* screen = shop ? shop->Links.Categories.Get() : nullptr;
    // Guiding needs a target, a selected entry and the category bar visible on screen. If one is
    // missing, both marks go off.
    if (!target || !current || !screen || !screen->activeInHierarchy()) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(false);
        return;
    }
    const Game::Items::GameItem* selected = current->GameItem.Get();
    const Game::Items::GameItem* wanted = target->GameItem.Get();
    // Compares item IDs, not entries, so another entry selling the same item also counts as the
    // right choice.
    if (selected && wanted && selected->ID == wanted->ID) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(true);
        return;
    }
    ShopCategory* category = m_TargetShopCategory.Get();
    // Example: the target lies in category B while A is open, so the marker sits on B. Once B is
    // active it moves to the entry, and once that entry is selected the buy mark replaces it. A
    // target without a category goes straight to the entry.
    const bool elsewhere = category && shop->activeCategory.Get() != category;
    SetPositionDinamicHighLight(elsewhere ? category->transform()->position() : target->transform()->position());
    ActivateDinamicHighLight(true);
    ActivateBuyShopButtonsHighlights(false);
}

// Update never touches these marks or the exit mark, so whoever switches them on must switch them
// off. The buy mark and the moving marker are set again each frame.
void UIHighlightsManager::ActivateShopButtonsHighlights(bool active) {
    for (const auto& mark : m_ShopButtons) Show(mark, active);
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool active) { Show(m_ExitShopButton, active); }

void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool active) { Show(m_BuyShopButton, active); }

void UIHighlightsManager::ActivateDinamicHighLight(bool active) { Show(m_DinamicHighLights, active); }

void UIHighlightsManager::SetPositionDinamicHighLight(const Engine::Vector3& position) {
    if (Engine::GameObject* marker = m_DinamicHighLights.Get()) marker->transform()->SetPosition(position);
}

}  // namespace Game::Shop
