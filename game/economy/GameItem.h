#pragma once
// Face of the items and shop for the floors below: the item model: an item's identifier and shop values.
// Base of every item: its identity, its kind and the shop record's values.
#include "engine/core/Behaviour.h"

#include <string>

namespace Game::Items {

enum class ItemsTypes {
    None = -1,
    Weapon = 0,
    PatronContainer = 1,
    Clothes = 2,
    Accessory = 3,
    Ability = 4,
    Pack = 5,
    Bonus = 6,
    PowerUp = 7,
    Vehicle = 8,
    Money = 9,
    HealthKit = 20,
    BodyArmor = 21,
};

class ShopVariables {
public:
    int price = 0;
    // The price is in gems, and the owned count lives in the gems table.
    bool gemPrice = false;
    std::string Name;
    int MaxAmount = 1;
    int PerStackAmount = 1;
};

class GameItem : public Engine::Behaviour {
    ENGINE_COMPONENT(GameItem)
public:
    int ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    Items::ShopVariables ShopVariables;
};

}  // namespace Game::Items
