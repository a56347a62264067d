/*
 * Forwards clicks on categories and entries to the shop manager and keeps icons and sale badges in
 * step with their items.
 */
#include "game/economy/ShopElement.h"

#include "game/economy/SalesManager.h"
#include "game/economy/ShopManager.h"

#include "engine/core/Transform.h"

namespace Game::Shop {

void ShopElement::SetUP() {
    if (Icon.Get() && GameItem.Get()) Icon->SetSprite(GameItem->ShopVariables.ItemIcon);
}

void ShopCategory::OnClick() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ChangeCategory(this);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    if (Container.Get()) Container->SetActive(false);
}

// Takes the first child of the container's first child, so the order of children matters, not
// their names.
Engine::GameObject* ShopCategory::Content() const {
    if (!Container.Get() || Container->transform()->childCount() == 0) return nullptr;
    Engine::Transform* viewport = Container->transform()->GetChild(0);
    if (viewport->childCount() == 0) return nullptr;
    return viewport->GetChild(0)->gameObject();
}

void ShopItem::OnClick() {
    if (ShopManager* shop = ShopManager::Instance()) shop->SelectItem(this);
}

void ShopItem::CheckSale() {
    if (!SaleImage.Get()) return;
    std::shared_ptr<Engine::Sprite> badge;
    int sale = 0;
    if (GameItem.Get()) {
        if (SalesManager* sales = SalesManager::Instance()) sale = sales->GetSale(GameItem->ID, badge);
    }
    // The badge is replaced only for a discount of at least 1 percent; otherwise the image is just
    // hidden. An entry without an item counts as 0.
    if (sale >= 1) SaleImage->SetSprite(badge);
    SaleImage->gameObject()->SetActive(sale >= 1);
}

void ShopItem::OnEnable() { CheckSale(); }

}  // namespace Game::Shop
