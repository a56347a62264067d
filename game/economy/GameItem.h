#pragma once
// Face of the items and shop for the floors below: the item model: an item's identifier and shop values.
// Base of every item: its identity, its kind, the shop and preview records and the hooks each kind overrides.
#include "game/foundation/KessaErrors.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

#include <boost/describe/enum.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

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

BOOST_DESCRIBE_ENUM(ItemsTypes, None, Weapon, PatronContainer, Clothes, Accessory, Ability, Pack, Bonus, PowerUp, Vehicle,
                    Money, HealthKit, BodyArmor)

enum class BonusTypes { VIP = 0, Money = 1, WeaponSlot = 2 };

// The preview room's viewpoints, dummy stands and item stands (its anchors pair them with transforms).
enum class PreviewCameraPositions {
    Counter = 0,
    Wardrobe = 1,
    Weaponry = 2,
    Garage = 3,
    WardrobeHead = 4,
    WardrobeLegs = 5,
    GarageRobot = 6,
    CounterHigh = 7,
};
enum class PreviewDummyPositions { None = 0, Wardrobe = 1, Weaponry = 2, Garage = 3 };
enum class PreviewItemPositions { None = 0, Counter = 1, Garage = 2 };
// The pose the preview dummy's animator takes (its integer parameter "AnimationType").
enum class PreviewAnimType {
    None = -1,
    Idle = 0,
    Rifle = 1,
    Pistol = 2,
    Melee = 3,
    Shotgun = 4,
    Minigun = 5,
    RPG = 6,
    Braslet = 7,
    Body = 8,
    Hands = 9,
    Legs = 10,
    Knife = 11,
    BaseBoll = 12,
    ShowMeThatShit = 13,
    AXE = 14,
    IronFly = 15,
    ShootRope = 16,
    SuperLanding = 17,
    ClimbWalls = 18,
    SuperKick = 19,
};
enum class PreviewAnimationType { Idle = 0 };

class GameItemHider;

class ShopVariables {
public:
    // A shop category: the items under its object are the category's items.
    bool isDivision = false;
    bool HideInShop = false;
    // 0: free.
    int price = 0;
    // The price is in gems, and the owned count lives in the gems table.
    bool gemPrice = false;
    bool InstantEquip = false;
    std::string Name;
    std::shared_ptr<Engine::Sprite> ItemIcon;
    // 1: owned once; 0: no limit; above 1: refused once the owned count plus a stack would reach it.
    int MaxAmount = 1;
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;
    // While it hides, the shop shows the item as blocked.
    GameItemHider* Hider = nullptr;

    void removeIcon() { ItemIcon = nullptr; }
};

class PreviewVariables {
public:
    Engine::Ref<Engine::GameObject> PreviewModel;
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0.0f;
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Engine::Vector3 PositionOffset{};
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

// The parameter a kind's SameParametrWithOther expects; another kind raises InvalidCastError.
template <typename T>
const T& ItemParameter(const std::any& value) {
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw Game::GlobalComponent::InvalidCastError("the item parameter is of another kind");
    return *typed;
}

class GameItem : public Engine::Behaviour {
    ENGINE_COMPONENT(GameItem)
public:
    int ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    Items::ShopVariables ShopVariables;
    Items::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    // Each time the item database is assembled; repeats are harmless.
    virtual void Init() {}
    // The item was selected in the shop list.
    virtual void UpdateItem() {}
    // Given, after its count was raised and any instant equip done.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    // Whether the item is the shop entry of these parameters (an ammunition type, a bonus type and value …).
    virtual bool SameParametrWithOther(const std::vector<std::any>& parametrs) const {
        (void)parametrs;
        return false;
    }

    void removeIcon() { ShopVariables.removeIcon(); }
};

}  // namespace Game::Items
