#pragma once
// A stat and its value, as a vehicle item lists them for the shop.
#include "game/hero/StatsList.h"

namespace Game::Character::Stats {

using Game::Character::Stats::StatsList;

class StatAttribute {
public:
    StatsList statType = StatsList::none;
    float value = 0.0f;

    StatAttribute() = default;
    StatAttribute(StatsList type, float statValue) : statType(type), value(statValue) {}

    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }
    void SetStatValue(float statValue) { value = statValue; }
};

}  // namespace Game::Character::Stats
