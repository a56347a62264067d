#include "game/hero/StatsManager.h"

#include <algorithm>

float StatsMas::ActualValue() const {
    const int step = std::clamp(SpentPoints, 0, static_cast<int>(values.size()) - 1);
    return values[static_cast<std::size_t>(step)];
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    float value = 0.0f;
    for (const StatsMas& row : upgradeValues) {
        if (row.stat == stat) value = row.ActualValue();
    }
    return value;
}
