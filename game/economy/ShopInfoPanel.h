#pragma once
// The shop's information panels: the base shows an item's name, description and requirements; one panel per
// item kind adds what that kind has (rounds, armour and kits owned, a power-up's time, a weapon's bars).
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Shop {

class ShopCategory;
class ShopItem;

class ShopInfoPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ShopInfoPanel)
public:
    Game::Items::ItemsTypes Type = Game::Items::ItemsTypes::None;
    Engine::Ref<Engine::UI::Text> ItemName;
    Engine::Ref<Engine::UI::Text> LvlRequirement;
    Engine::Ref<Engine::UI::Text> VipRequirement;
    Engine::Ref<Engine::UI::Text> Description;

    virtual void ShowInfo(Game::Items::GameItem* incItem);

protected:
    // The owned amount of the item, from its own table.
    static int OwnedAmount(const Game::Items::GameItem* item);
};

class ShopInfoPanelAmmo : public ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelAmmo)
public:
    Engine::Ref<Engine::UI::Text> AmmoTypeText;
    Engine::Ref<Engine::UI::Text> CurrAmmoAmountText;

    void ShowInfo(Game::Items::GameItem* incItem) override;
};

// "Current amount: " in the amount colour.
class ShopInfoPanelBodyArmor : public ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelBodyArmor)
public:
    static constexpr const char* Title = "Current amount: <color={0}>{1}</color>";
    Engine::Ref<Engine::UI::Text> CurrBodyArmorAmountText;
    Engine::Color m_AmountColor = Engine::Color::white;

    void ShowInfo(Game::Items::GameItem* incItem) override;
};

class ShopInfoPanelHealthKit : public ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelHealthKit)
public:
    static constexpr const char* Title = "Current amount: <color={0}>{1}</color>";
    Engine::Ref<Engine::UI::Text> CurrHealthKitAmountText;
    Engine::Color m_AmountColor = Engine::Color::white;

    void ShowInfo(Game::Items::GameItem* incItem) override;
};

// The power-up's running time and cooldown; until power-ups keep their timers both bars read empty.
class ShopInfoPanelPowerUp : public ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelPowerUp)
public:
    Engine::Ref<Engine::UI::Slider> RemainingTimeSlider;
    Engine::Ref<Engine::UI::Slider> RemainingCooldownSlider;

    void ShowInfo(Game::Items::GameItem* incItem) override;
};

class ShopInfoPanelWeapons : public ShopInfoPanel {
    ENGINE_COMPONENT(ShopInfoPanelWeapons)
public:
    Engine::Ref<Engine::UI::Slider> DamageSlider;
    Engine::Ref<Engine::UI::Slider> AttackSpeedSlider;
    Engine::Ref<Engine::UI::Text> DefenceIgnorenceText;
    Engine::Ref<Engine::UI::Text> DamageTypeText;
    Engine::Ref<Engine::GameObject> AmmoTypeContainer;
    Engine::Ref<Engine::UI::Text> AmmoTypeText;
    Engine::Ref<Engine::UI::Image> AmmoTypeImage;
    // The shop entry of the shown weapon's ammunition.
    Engine::Ref<ShopCategory> ammoCategory;
    Engine::Ref<ShopItem> ammoShopItem;

    void ShowInfo(Game::Items::GameItem* incItem) override;
    // Opens the ammunition's entry in the shop.
    void JumpToAmmoBuying();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("JumpToAmmoBuying", &ShopInfoPanelWeapons::JumpToAmmoBuying); }
};

}  // namespace Game::Shop
