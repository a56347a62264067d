#pragma once
// Face of the quests for the floors below: the reward a quest holds.
// The reward of quests, races and achievements: money or gems with the VIP bonus, experience, one item of the
// item table, and changes of the player's standing with factions.
#include "game/hero/damage/Faction.h"

#include <string>
#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::GlobalComponent::Qwest {

class FactionRelationReward {
public:
    Character::CharacterController::Faction Faction = Character::CharacterController::Faction::NoneFaction;
    float ChangeRelationValue = 0.0f;
};

class UniversalReward {
public:
    int ExperienceReward = 0;
    int MoneyReward = 0;
    // Pay MoneyReward as gems.
    bool RewardInGems = false;
    // Item ID of the item table; 0 or an ID the table lacks gives no item.
    int ItemRewardID = 0;
    std::vector<FactionRelationReward> RelationRewards;

    // Pays money (or gems), experience, the item and the relations, logging each.
    void GiveReward() const;
    bool IsHaveReward() const;
    // The reward item, or none.
    Items::GameItem* RewardItem() const;

    // The money step of a reward: logs the amount (with its VIP bonus) and pays it, as gems without a bonus.
    static void GiveMoney(int amount, bool inGems);
    // The item database's item with that ID; none where there is no database.
    static Items::GameItem* FindItem(int id);
    // The amount, then " + " and the VIP bonus of that counter when the player has a VIP level ("100 + 10").
    static std::string AmountText(int amount, bool experience);
    // The current hero is a robot-car transformer.
    static bool HeroIsTransformer();
};

}  // namespace Game::GlobalComponent::Qwest
