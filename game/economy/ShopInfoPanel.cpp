/*
 * Fills the shop's information panels from the selected item and the player's state. Each kind's
 * ShowInfo runs the base version first for the common texts, then casts the item to its own type
 * and adds its details. An item of the wrong kind therefore still gets its name, description and
 * requirements, followed by a warning in the log. The weapon panel also looks up the matching
 * ammunition in the shop and remembers its category and entry, which JumpToAmmoBuying uses later.
 */
#include "game/economy/ShopInfoPanel.h"

#include "game/combat/weapons/Weapon.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemBodyArmor.h"
#include "game/economy/GameItemHealth.h"
#include "game/economy/GameItemPowerUp.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopInfoPanelManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/damage/DamageType.h"

#include "engine/core/Log.h"
#include "engine/ui/ColorUtility.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <any>
#include <sstream>

namespace Game::Shop {

namespace {

using Game::Character::PlayerInfoManager;

// Lets a panel leave out a label: an unset text is skipped.
void Write(const Engine::Ref<Engine::UI::Text>& text, std::string value) {
    if (text.Get()) text->SetText(std::move(value));
}

// Shows the required number and colours it by whether the player reaches it. Equality is enough:
// required 5 with 5 held is satisfied, with 4 it is not. White and red stand in when there is no
// panel manager to supply the colours.
void Requirement(const Engine::Ref<Engine::UI::Text>& text, int required, int held) {
    if (!text.Get()) return;
    text->SetText(std::to_string(required));
    const ShopInfoPanelManager* colours = ShopInfoPanelManager::Instance();
    const Engine::Color satisfied = colours ? colours->ReqSatisfiedColor : Engine::Color::white;
    const Engine::Color unsatisfied = colours ? colours->ReqNotSatisfiedColor : Engine::Color::red;
    text->SetColor(held < required ? unsatisfied : satisfied);
}

// "Current amount: <color=RRGGBB>n</color>".
std::string AmountTitle(const Engine::Color& colour, int amount) {
    return "Current amount: <color=" + Engine::ColorUtility::ToHtmlStringRGB(colour) + ">" + std::to_string(amount) + "</color>";
}

// Stream formatting drops trailing zeros, so 25 prints as "25" and 12.5 as "12.5", where
// std::to_string would give "25.000000". It keeps at most six significant digits by default.
std::string DefaultDecimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The range is set before the value, so the value is applied against the new limits and not those
// of the previously shown item.
void SetBar(const Engine::Ref<Engine::UI::Slider>& slider, float maximum, float value) {
    if (!slider.Get()) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(maximum);
    slider->SetValue(value);
}

// Values without a case fall through to the plain number, so a type not listed here still shows
// something. A new name has to be added by hand.
std::string DamageTypeName(int damageType) {
    using Game::Character::CharacterController::DamageType;
    switch (static_cast<DamageType>(damageType)) {
        case DamageType::Instant: return "Instant";
        case DamageType::MeleeHit: return "MeleeHit";
        case DamageType::Bullet: return "Bullet";
        case DamageType::Explosion: return "Explosion";
        case DamageType::Water: return "Water";
        case DamageType::Collision: return "Collision";
        case DamageType::Energy: return "Energy";
    }
    return std::to_string(damageType);
}

}  // namespace

// The gem price flag goes along with the ID because it takes part in choosing where the amount is
// read. Without a shop or an item the amount is 0.
int ShopInfoPanel::OwnedAmount(const Game::Items::GameItem* item) {
    ShopManager* shop = ShopManager::Instance();
    return shop && item ? shop->GetBIValue(item->ID, item->ShopVariables.gemPrice) : 0;
}

// A null item leaves the earlier texts in place. The two requirements are compared with the
// player's current level and VIP level at the moment of the call; nothing here updates them
// afterwards.
void ShopInfoPanel::ShowInfo(Game::Items::GameItem* incItem) {
    if (!incItem) return;
    Write(ItemName, incItem->ShopVariables.Name);
    Write(Description, incItem->ShopVariables.Description);
    Requirement(LvlRequirement, incItem->ShopVariables.playerLvl, PlayerInfoManager::Level());
    Requirement(VipRequirement, incItem->ShopVariables.VipLvl, PlayerInfoManager::VipLevel());
}

void ShopInfoPanelAmmo::ShowInfo(Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    auto* ammo = dynamic_cast<Game::Items::GameItemAmmo*>(incItem);
    if (!ammo) {
        Engine::Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    Write(AmmoTypeText, std::string("AmmoType: ") + boost::describe::enum_to_string(ammo->AmmoType, "None"));
    Write(CurrAmmoAmountText, "Current amount: " + std::to_string(OwnedAmount(ammo)));
}

void ShopInfoPanelBodyArmor::ShowInfo(Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    if (!dynamic_cast<Game::Items::GameItemBodyArmor*>(incItem)) {
        Engine::Log::Warning("Пытался показать инфо о бронике для неизвестного типа предмета.");
        return;
    }
    Write(CurrBodyArmorAmountText, AmountTitle(m_AmountColor, OwnedAmount(incItem)));
}

void ShopInfoPanelHealthKit::ShowInfo(Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    if (!dynamic_cast<Game::Items::GameItemHealth*>(incItem)) {
        Engine::Log::Warning("Пытался показать инфо о здоровье для неизвестного типа предмета.");
        return;
    }
    Write(CurrHealthKitAmountText, AmountTitle(m_AmountColor, OwnedAmount(incItem)));
}

void ShopInfoPanelPowerUp::ShowInfo(Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    if (!dynamic_cast<Game::Items::GameItemPowerUp*>(incItem)) {
        Engine::Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    // A range of 0 to 0 with value 0 clears whatever the sliders held before.
    SetBar(RemainingTimeSlider, 0.0f, 0.0f);
    SetBar(RemainingCooldownSlider, 0.0f, 0.0f);
}

void ShopInfoPanelWeapons::ShowInfo(Game::Items::GameItem* incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    auto* item = dynamic_cast<Game::Items::GameItemWeapon*>(incItem);
    // A weapon item whose Weapon is unset is treated like an item of the wrong kind, so the code
    // below can use the weapon freely.
    Game::Weapons::Weapon* weapon = item ? item->Weapon.Get() : nullptr;
    if (!weapon) {
        Engine::Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    using Game::Items::GameItemWeapon;
    // Damage above the shared maximum is capped, so the bar is full at most.
    SetBar(DamageSlider, GameItemWeapon::maxDamage, std::min(weapon->Damage, GameItemWeapon::maxDamage));
    // An attack delay of 0 (or no delay seen yet) is as fast as a weapon gets: a full bar, never a division by
    // zero.
    const float fastest = GameItemWeapon::minAttackDelay > 0.0f ? 1.0f / GameItemWeapon::minAttackDelay : 1.0f;
    // Speed is attacks per unit of delay, capped at the fastest. With a smallest delay of 0.2 the
    // bar's maximum is 5: a weapon with delay 0.5 gets 2, which is 40 percent of the bar, and one
    // with delay 0.1 would get 10 but is held at 5.
    const float speed = weapon->AttackDelay > 0.0f ? std::min(1.0f / weapon->AttackDelay, fastest) : fastest;
    SetBar(AttackSpeedSlider, fastest, speed);
    // The stored value is a fraction: 0.25 is shown as "25%".
    Write(DefenceIgnorenceText, "Defence Ignorence: " + DefaultDecimal(weapon->DefenceIgnorence * 100.0f) + "%");
    Write(DamageTypeText, "DamageType: " + DamageTypeName(static_cast<int>(weapon->WeaponDamageType)));
    const bool usesAmmo = weapon->AmmoType != Game::Weapons::AmmoTypes::None;
    if (AmmoTypeContainer.Get()) AmmoTypeContainer->SetActive(usesAmmo);
    // A weapon without ammunition needs no shop lookup; its ammunition block has just been hidden.
    if (!usesAmmo) return;
    Write(AmmoTypeText, boost::describe::enum_to_string(weapon->AmmoType, "None"));
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return;
    ShopCategory* category = nullptr;
    ShopItem* entry = nullptr;
    // The search is by item kind plus the weapon's ammunition type, wrapped in std::any as the
    // enum itself. An any gives its value back only for the exact type, so passing an int here
    // would not be equivalent. Category and entry are filled in by the call and start as null.
    auto* ammo = shop->GetShopItemByType<Game::Items::GameItemAmmo>(Game::Items::ItemsTypes::PatronContainer,
                                                                    {std::any(weapon->AmmoType)}, category, entry);
    ammoCategory = category;
    ammoShopItem = entry;
    if (ammo && AmmoTypeImage.Get()) AmmoTypeImage->SetSprite(ammo->ShopVariables.ItemIcon);
}

// Works from what the last lookup in ShowInfo stored, and does nothing unless both the category
// and the entry are set. The category is opened before the entry in it is selected.
void ShopInfoPanelWeapons::JumpToAmmoBuying() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop || !ammoCategory.Get() || !ammoShopItem.Get()) return;
    shop->ChangeCategory(ammoCategory.Get());
    shop->SelectItem(ammoShopItem.Get());
}

}  // namespace Game::Shop
