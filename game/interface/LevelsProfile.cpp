/*
 * Loads and saves a level's availability and stars as two separate profile entries, named by
 * GetLevelId. Loading goes through Read, which compares the raw text before and after the profile
 * resolves it, so that damage is logged as well as replaced. SetLevelInfo writes both values
 * unchecked; a negative star count is caught on the next load.
 */
#include "game/interface/LevelsProfile.h"

#include "game/foundation/BaseProfile.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

using Game::GlobalComponent::BaseProfile;

namespace Game::UI {

namespace {
// The profile reads an unusable stored text as the default and writes that back; a text that changes under the
// read was damaged.
template <typename T>
T Read(const std::string& name, const T& fallback) {
    const std::string key = BaseProfile::FullKey(name);
    // Taken before ResolveValue, which can write the default itself; asked afterwards, a missing
    // entry would look like a stored one.
    const bool stored = Engine::Prefs::HasKey(key);
    const std::string before = Engine::Prefs::GetString(key);
    try {
        T value = BaseProfile::ResolveValue<T>(name, fallback);
        if (stored && Engine::Prefs::GetString(key) != before)
            Engine::Log::Error("LevelsProfile: {} was damaged; the default is stored", name);
        return value;
    } catch (const Engine::Error& error) {
        Engine::Log::Error("LevelsProfile: {} is damaged ({}); the default is stored", name, error.what());
        // Storing the default gives the next read a usable text, so the same error does not come
        // back.
        BaseProfile::StoreValue(fallback, name);
        return fallback;
    }
}
}  // namespace

std::string LevelsProfile::GetLevelId(int level, std::string_view part) { return fmt::format("LevelInfo_{}_{}", level, part); }

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    LevelInfo info;
    info.SetIsAvailable(Read<bool>(GetLevelId(level, LevelInfo_isAvaiable), false));
    const std::string starsName = GetLevelId(level, LevelInfo_StarsCount);
    int stars = Read<int>(starsName, 0);
    // A text such as -2 is a valid int and passes Read, so the range needs its own check here.
    if (stars < 0) {
        Engine::Log::Error("LevelsProfile: {} holds {} stars; 0 is stored", starsName, stars);
        stars = 0;
        BaseProfile::StoreValue(stars, starsName);
    }
    info.SetStarsCount(stars);
    return info;
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable(), GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount(), GetLevelId(level, LevelInfo_StarsCount));
}

}  // namespace Game::UI
