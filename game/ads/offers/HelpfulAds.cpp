/*
 * Applies the helps once an offer has been paid. Most HelpAccepted overrides look up their target,
 * such as the hero, his last vehicle or the player info, at the moment of the reward and do
 * nothing if it is missing. Health, stamina and repair amounts are fractions of the target's
 * maximum, while money and gems are fixed amounts. Quest time is left to an installed hook.
 */
#include "game/ads/offers/HelpfulAds.h"

#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include <string>

namespace Game::GlobalComponent::HelpfulAds {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerManager;

namespace {
// Null both when there is no player manager and when it holds no player, so callers need a single
// check.
Player* Hero() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}
}  // namespace

const char* HelpfullAdsTypeName(HelpfullAdsType type) {
    switch (type) {
        case HelpfullAdsType::None: return "None";
        case HelpfullAdsType::Heal: return "Heal";
        case HelpfullAdsType::Time: return "Time";
        case HelpfullAdsType::Stamina: return "Stamina";
        case HelpfullAdsType::VehicleRepair: return "VehicleRepair";
        case HelpfullAdsType::Money: return "Money";
        case HelpfullAdsType::Ammo: return "Ammo";
        case HelpfullAdsType::FreeMoney: return "FreeMoney";
        case HelpfullAdsType::FreeGems: return "FreeGems";
        case HelpfullAdsType::Ressurect: return "Ressurect";
    }
    // Reached only by a value outside the enumerators, for example 9 cast to the type.
    return "None";
}

void HealingAds::HelpAccepted() {
    Player* hero = Hero();
    if (!hero) return;
    // Lifts negative health first so that the share is not used up by the deficit. With a maximum
    // of 100 and health at -20, health becomes 1 and AddHealth then gets 25. Exactly 0 is left as
    // it is.
    if (hero->Health.Current < 0.0f) hero->Health.Current = 1.0f;
    hero->AddHealth(hero->Health.Max * HealProcent);
    if (InGameLogManager* log = InGameLogManager::TryInstance())
        log->RegisterNewMessage(MessageType::HealthPack, std::to_string(static_cast<int>(HealProcent * 100.0f)) + "% ");
}

// Passes the fraction itself, 0.25 by default, and not a number of seconds.
void TimeAds::HelpAccepted() { AddQuestTime(ProcentTime); }

void SecondBreathAds::HelpAccepted() {
    if (Player* hero = Hero()) hero->stats.stamina.Change(hero->stats.stamina.Max * RecoveryProcent);
}

void RepairAds::HelpAccepted() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Vehicle::DrivableVehicle* vehicle = hub ? hub->LastDrivableVehicle.Get() : nullptr;
    Game::Vehicle::VehicleStatus* status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    // The status is null if any link before it was missing. A maximum of 1000 with the default
    // share repairs 500.
    if (status) status->Repair(status->Health.Max * RepairProcent);
}

void MoneyAds::HelpAccepted() {
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (!info) return;
    // AddedMoney is the amount in either currency; only the money branch writes a log line.
    if (ByGems) {
        info->ChangeInfoValue(PlayerInfoType::Gems, AddedMoney, false);
    } else {
        info->ChangeInfoValue(PlayerInfoType::Money, AddedMoney, false);
        if (InGameLogManager* log = InGameLogManager::TryInstance())
            log->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
    }
    // Runs after the balance has changed, for both currencies, so that the shop refreshes from the
    // new values.
    if (Game::Shop::ShopManager* shop = Game::Shop::ShopManager::Instance()) shop->UpdateInfo();
}

void AmmoAds::HelpAccepted() {
    if (Player* hero = Hero()) hero->AddAmmoForCurrentWeapon();
}

}  // namespace Game::GlobalComponent::HelpfulAds
