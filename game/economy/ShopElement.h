#pragma once
// The shop screen's elements: a category button with its scrolling list, and one entry of a list.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Shop {

class ShopElement : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopElement)
public:
    Engine::Ref<Game::Items::GameItem> GameItem;
    Engine::Ref<Engine::UI::Image> Back;
    Engine::Ref<Engine::UI::Image> Icon;

    virtual void OnClick() {}
    // The icon shows the item's shop icon.
    virtual void SetUP();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnClick", &ShopElement::OnClick); }
};

class ShopCategory : public ShopElement {
    ENGINE_COMPONENT(ShopCategory)
public:
    // The category's scrolling list; its "Viewport/Content" holds the entries.
    Engine::Ref<Engine::GameObject> Container;

    // Opens this category in the shop.
    void OnClick() override;
    // The icon, then the list hidden.
    void SetUP() override;
    // The object under the list's viewport that holds the entries; null when the list has none.
    Engine::GameObject* Content() const;
};

class ShopItem : public ShopElement {
    ENGINE_COMPONENT(ShopItem)
public:
    Engine::Ref<Engine::UI::Image> SaleImage;

    // Selects this entry in the shop.
    void OnClick() override;
    // The sale badge of today's discount (hidden when none).
    void CheckSale();
    // Each time its list shows it, so the badge follows the day's sales.
    void OnEnable() override;
};

}  // namespace Game::Shop
