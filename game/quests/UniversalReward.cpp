/*
 * Pays out a quest reward and writes its entries to the quest log. GiveReward runs in a fixed
 * order: money or gems through GiveMoney, then experience, the item, and faction standings. The
 * managers are looked up at the time of payment and the steps do not depend on one another, so a
 * missing manager skips its own part and the later steps still run. The amounts paid are the plain
 * ones, and the VIP bonus computed here goes into the log text.
 */
#include "game/quests/UniversalReward.h"

#include "game/city/npc/FactionsManager.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/LevelManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/quests/QwestLog.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

using Game::Shop::ShopManager;

using Game::Character::CharacterController::LevelManager;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

namespace {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

}  // namespace

bool UniversalReward::HeroIsTransformer() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr;
    return hero && hero->IsTransformer;
}

// GetVipMult is used as a percentage of the amount: with 50 and a multiplier of 15, 15 * 50 / 100
// gives 7.5 and the text "50 + 7.5". At VIP level 0, or with no PlayerInfoManager, the text is the
// bare amount.
std::string UniversalReward::AmountText(int amount, bool experience) {
    std::string text = fmt::format("{}", amount);
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (info && PlayerInfoManager::VipLevel() > 0) {
        const float percent = info->GetVipMult(experience ? PlayerInfoType::Experience : PlayerInfoType::Money);
        text += fmt::format(" + {}", percent * static_cast<float>(amount) / 100.0f);
    }
    return text;
}

Items::GameItem* UniversalReward::FindItem(int id) {
    Items::ItemsManager* items = Items::ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

Items::GameItem* UniversalReward::RewardItem() const { return FindItem(ItemRewardID); }

void UniversalReward::GiveMoney(int amount, bool inGems) {
    if (amount <= 0) return;
    // The kind affects the log entry alone: for a transformer the amount is logged as Experience,
    // yet it is still added to Money below.
    const MessageType kind = inGems ? MessageType::Gems : (HeroIsTransformer() ? MessageType::Experience : MessageType::Money);
    QwestLog(kind, AmountText(amount, false));
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (!info) return;
    if (inGems) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
    else info->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

bool UniversalReward::IsHaveReward() const {
    // The item is looked up rather than its ID tested, so an ID that finds nothing does not count
    // as a reward. One relation entry is enough, even if its change is 0.
    return MoneyReward >= 1 || ExperienceReward >= 1 || RewardItem() != nullptr || !RelationRewards.empty();
}

void UniversalReward::GiveReward() const {
    const bool transformer = HeroIsTransformer();
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    GiveMoney(MoneyReward, RewardInGems);
    if (ExperienceReward > 0) {
        const std::string text = AmountText(ExperienceReward, true);
        if (transformer && !RewardInGems) QwestLog(MessageType::Experience, text);
        if (LevelManager* levels = LevelManager::Instance()) levels->AddExperience(ExperienceReward, true);
        else if (info) info->ChangeInfoValue(PlayerInfoType::Experience, ExperienceReward, true);
        QwestLog(MessageType::Experience, text);
    }
    if (Items::GameItem* item = RewardItem()) {
        QwestLog(MessageType::Item, item->ShopVariables.Name);
        if (ShopManager* shop = ShopManager::Instance()) {
            auto* weapon = dynamic_cast<Items::GameItemWeapon*>(item);
            const bool owned = shop->BoughtAlredy(item);
            // An owned weapon is turned into ammo of its own type, and its count stays as it is.
            // Otherwise the count goes up by one if the item is new or may be held more than once:
            // a count of 2 with MaxAmount 5 becomes 3. An owned item with MaxAmount 1 is logged
            // but changes nothing.
            if (weapon && owned) {
                if (Weapons::AmmoManager* ammo = Weapons::AmmoManager::Instance(); ammo && weapon->Weapon) ammo->AddAmmo(weapon->Weapon->AmmoType);
            } else if (!owned || item->ShopVariables.MaxAmount > 1) {
                const bool gems = item->ShopVariables.gemPrice;
                // The count is read and written with the same gems flag, so both calls must keep
                // using the item's own gemPrice.
                shop->SetBIValue(item->ID, shop->GetBIValue(item->ID, gems) + 1, gems);
            }
        }
    }
    if (!RelationRewards.empty() && Character::CharacterController::FactionsManager::HasInstance()) {
        auto& factions = Character::CharacterController::FactionsManager::Instance();
        // Earned standings outlive the scene: each change is stored as it is made.
        for (const FactionRelationReward& change : RelationRewards) {
            factions.ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
            factions.SavePlayerRelations();
        }
    }
}

}  // namespace Game::GlobalComponent::Qwest
