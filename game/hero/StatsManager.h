#pragma once
// The hero's upgradable stats: one row of six values per stat (the value after 0 … 5 bought steps), the steps
// bought (stored in the profile under the stat's name) and his stamina.
#include "game/hero/damage/CharacterStat.h"
#include "game/hero/StatsList.h"

#include <array>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {

class StatsMas {
public:
    // A label for the editor.
    std::string name;
    Game::Character::Stats::StatsList stat = Game::Character::Stats::StatsList::none;
    // The value after 0, 1, 2, 3, 4 and 5 bought steps.
    std::array<float, 6> values{};
    int SpentPoints = 0;

    float ActualValue() const;
};

class StatsManager {
public:
    static constexpr int MaxSteps = 5;

    // Seconds for stamina to refill from 0.
    int TimeForFullStaminaRegeneration = 60;
    Game::Character::Stats::CharacterStat stamina{"Stamina", 100.0f};
    std::vector<StatsMas> upgradeValues;

    // The current hero's manager; null without a hero.
    static StatsManager* Instance();

    // Reads the bought steps and sets the stamina up from them.
    void Init();
    void UpdateSpentPoints();
    // Stamina maximum and refill from the stat Stamina.
    void UpdateStats();
    // The last matching row's value; 0 when no row is of that stat.
    float GetPlayerStat(Game::Character::Stats::StatsList stat) const;

    // Stores the steps bought of a stat and refreshes the current hero's manager.
    static void SaveStat(Game::Character::Stats::StatsList name, int value);
    // The steps bought of a stat, 0 … 5 (0 when none are stored or the stored value is unreadable).
    static int GetStat(Game::Character::Stats::StatsList name);
};

}  // namespace Game::Character::CharacterController
