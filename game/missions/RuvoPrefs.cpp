/*
 * Keeps a count under one preference key, checking it on every read and saving on every write.
 * addIncr builds on getPref, so a damaged value counts as 0 and is overwritten by the next
 * increment.
 */
#include "game/missions/RuvoPrefs.h"

#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;

int RuvoPrefs::getPref() {
    if (!AppPreferences::HasKey(storageKey)) return 0;
    // A key of another type answers each default in turn.
    const int value = AppPreferences::GetInt(storageKey, -1);
    // One read can't tell a stored -1 from the fallback -1. The second read uses 0: a real -1
    // comes back as -1 again, a value of another type as 0.
    const bool wholeNumber = value != -1 || AppPreferences::GetInt(storageKey, 0) == -1;
    if (wholeNumber && value >= 0) return value;
    if (!warned_) {
        warned_ = true;
        Engine::Log::Warning("\"{}\" holds {} instead of a count of passed missions: reading 0", storageKey,
                             wholeNumber ? std::to_string(value) : std::string("no whole number"));
    }
    return 0;
}

void RuvoPrefs::setPref(int value) {
    AppPreferences::SetInt(storageKey, value);
    AppPreferences::Save();
}

void RuvoPrefs::addIncr(int amount) { setPref(getPref() + amount); }

}  // namespace Game::Missions
