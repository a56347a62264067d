#pragma once
// The hero's upgradable stats (rows of six values, one per number of steps bought) and his stamina. Only the
// stat answers and the stamina exist so far; the stored steps, the set-up and the stamina refill come with
// the hero subsystem.
#include "game/hero/CharacterStat.h"
#include "game/hero/StatsList.h"

#include <array>
#include <string>
#include <vector>

class StatsMas {
public:
    std::string name;
    StatsList stat = StatsList::none;
    // The value after 0, 1, 2, 3, 4 and 5 bought steps.
    std::array<float, 6> values{};
    int SpentPoints = 0;

    float ActualValue() const;
};

class StatsManager {
public:
    int TimeForFullStaminaRegeneration = 60;
    Game::Character::Stats::CharacterStat stamina{"Stamina", 100.0f};
    std::vector<StatsMas> upgradeValues;

    // The last matching row's value; 0 when no row is of that stat.
    float GetPlayerStat(StatsList stat) const;
};
