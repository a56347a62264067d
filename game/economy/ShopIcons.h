#pragma once
// Face of the items and shop for the floors below: the shop's icons (the locked weapon slot's).
// The shop's sprites and price colours, set in the editor on the shop manager.
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Game::Shop {

class ShopIcons {
public:
    std::shared_ptr<Engine::Sprite> Money;
    std::shared_ptr<Engine::Sprite> Gems;
    std::shared_ptr<Engine::Sprite> Equip;
    std::shared_ptr<Engine::Sprite> Unequip;
    // A weapon slot that must be bought first.
    std::shared_ptr<Engine::Sprite> LockedSlotSprite;
    std::shared_ptr<Engine::Sprite> ShopButtonOff;
    std::shared_ptr<Engine::Sprite> ShopCategoryOn;
    std::shared_ptr<Engine::Sprite> ShopCategoryOff;
    std::shared_ptr<Engine::Sprite> ShopItemOn;
    Engine::Color AvailablePriceColor = Engine::Color::white;
    Engine::Color NotAvailablePriceColor = Engine::Color::red;
};

}  // namespace Game::Shop
