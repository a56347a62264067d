/*
 * Turns the upgrade steps saved in the profile into the hero's stat values. GetStat reads the
 * steps, UpdateSpentPoints copies them into the rows, and ActualValue picks the value that belongs
 * to them; UpdateStats then builds the stamina from the Stamina row. SaveStat writes a new step
 * count and runs that path again for the current hero. The profile holds the lasting state, the
 * rows only a copy of it.
 */
#include "game/hero/StatsManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StatsList.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

using Game::Character::Stats::StatsList;

namespace Game::Character::CharacterController {

using Game::GlobalComponent::BaseProfile;

// The step count is the index: 2 spent points give values[2]. The clamp keeps it within 0 to 5,
// since SpentPoints is a public field that other code can write.
float StatsMas::ActualValue() const {
    const int step = std::clamp(SpentPoints, 0, static_cast<int>(values.size()) - 1);
    return values[static_cast<std::size_t>(step)];
}

StatsManager* StatsManager::Instance() {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    Player* hero = players ? players->Player.Get() : nullptr;
    return hero ? &hero->stats : nullptr;
}

void StatsManager::Init() {
    // The rows need their steps first: UpdateStats gets its value through SpentPoints and would
    // otherwise use the old count.
    UpdateSpentPoints();
    UpdateStats();
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& row : upgradeValues) row.SpentPoints = GetStat(row.stat);
}

void StatsManager::UpdateStats() {
    const float value = GetPlayerStat(StatsList::Stamina);
    // Without a stamina row the stamina stays as authored.
    if (value <= 0.0f) return;
    // Sets the current amount along with the maximum, so an Init, including the one SaveStat
    // triggers, leaves the stamina full.
    stamina.Setup(value, value);
    // A value of 120 over 60 seconds gives 2 per second. With zero seconds there is no refill,
    // which also avoids dividing by zero.
    const float seconds = static_cast<float>(TimeForFullStaminaRegeneration);
    stamina.SetRegenPerSecond(seconds > 0.0f ? value / seconds : 0.0f);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    float value = 0.0f;
    for (const StatsMas& row : upgradeValues) {
        if (row.stat == stat) value = row.ActualValue();
    }
    return value;
}

void StatsManager::SaveStat(StatsList name, int value) {
    // Stored before Init runs, because Init reads the steps back from the profile. Without a hero
    // only the profile changes.
    BaseProfile::StoreValue(std::clamp(value, 0, MaxSteps), boost::describe::enum_to_string(name, "none"));
    if (StatsManager* current = Instance()) current->Init();
}

int StatsManager::GetStat(StatsList name) {
    const char* key = boost::describe::enum_to_string(name, "none");
    int steps = 0;
    try {
        steps = BaseProfile::ResolveValue<int>(key, 0);
    } catch (const Engine::Error& error) {
        Engine::Log::Error("StatsManager: the stored steps of \"{}\" are unreadable ({}); 0 used", key, error.what());
        return 0;
    }
    // Callers may use the result as an index, so it must stay in range: a stored 7 is logged and
    // returned as 5, a stored -2 as 0. The profile itself keeps the stored number.
    if (steps < 0 || steps > MaxSteps) {
        Engine::Log::Error("StatsManager: {} stored steps of \"{}\" are outside 0 … {}", steps, key, MaxSteps);
        steps = std::clamp(steps, 0, MaxSteps);
    }
    return steps;
}

namespace {
// A progress reset forgets the upgraded stats (one profile name per stat).
const Game::GlobalComponent::HookInstaller resetStats(BaseProfile::ProgressResetNames,
                                                      [](std::vector<std::string>& names) {
                                                          BaseProfile::AppendMemberNames<StatsList>(names);
                                                      });
}  // namespace

}  // namespace Game::Character::CharacterController
