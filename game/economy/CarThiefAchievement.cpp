/*
 * Tracks two achievements that are won by emptying a list, one of vehicle kinds and one of ways to
 * die. An event that matches an entry removes it and raises the counter, and the removal that
 * empties the list completes the achievement. The remaining list is stored under the achievement's
 * name plus a suffix, next to the base record, and loading restores both.
 */
#include "game/economy/CarThiefAchievement.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/GamePlayManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <optional>

namespace Game::Items {

using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::GamePlayManager;

namespace {
// The stored list, or none when none (or an unreadable one) is stored.
template <typename T>
std::optional<std::vector<T>> StoredList(const std::string& key) {
    try {
        return BaseProfile::ResolveArray<T>(key);
    } catch (const Engine::Error&) {
        // No value is kept distinct from an empty list: callers keep their present list on the
        // first, but take over an empty one as nothing left to do.
        return std::nullopt;
    }
}

// Takes one entry of the kind out of the list; false when it holds none.
template <typename T>
bool TakeOut(std::vector<T>& list, T kind) {
    auto found = std::find(list.begin(), list.end(), kind);
    if (found == list.end()) return false;
    // Erases a single entry, so a kind listed twice must be met twice: from {A, A, B}, one A
    // leaves {A, B}.
    list.erase(found);
    return true;
}
}  // namespace

void CarThiefAchievement::Init() {
    Achievement::Init();
    // The target is the length of the list as it stands, so Init must run while the list is still
    // complete. Three entries give a target of 3.
    achiveParams.achiveTarget = static_cast<int>(carsYouNeed.size());
    // Keeps a copy of the full list, since carsYouNeed shrinks as cars are stolen.
    vehicleList = carsYouNeed;
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, achievementName + ListSuffix);
}

void CarThiefAchievement::LoadAchiev() {
    // Without a readable record the achievement starts afresh and is stored at once, so the list
    // read below is the one just written.
    if (!ReadRecord()) {
        if (GamePlayManager::ShowDebugs) Engine::Log::Info("Oops achiveParams");
        Init();
        SaveAchiev();
    }
    // A finished achievement needs no remaining list, so the stored one is not read.
    if (achiveParams.isDone) return;
    if (auto stored = StoredList<Game::Vehicle::VehicleList>(achievementName + ListSuffix)) carsYouNeed = *stored;
}

void CarThiefAchievement::GetIntoVehicleEvent(Game::Vehicle::DrivableVehicle* vehicle) {
    const Game::Vehicle::VehicleSpecific* sheet = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    // A vehicle without a data sheet, or of a kind no longer wanted, changes nothing.
    if (!sheet || !TakeOut(carsYouNeed, sheet->Name)) return;
    ++achiveParams.achiveCounter;
    if (GamePlayManager::ShowDebugs)
        Engine::Log::Info("Dude, You stole my {}", boost::describe::enum_to_string(sheet->Name, "Unknown"));
    if (carsYouNeed.empty()) AchievComplite();
}

void SuicideAchievment::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = static_cast<int>(deathYouNeed.size());
    // The full list is copied before deaths start to remove entries from deathYouNeed.
    DeathList = deathYouNeed;
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, achievementName + ListSuffix);
}

void SuicideAchievment::LoadAchiev() {
    if (!ReadRecord()) {
        Engine::Log::Info("Oops achiveParams");
        Init();
        SaveAchiev();
    }
    // Read even when the achievement is done. If nothing readable is stored, the list set in the
    // editor stays in use.
    if (auto stored = StoredList<DethType>(achievementName + ListSuffix)) {
        deathYouNeed = *stored;
    } else {
        Engine::Log::Info("Oops, No dethYouNeed");
    }
}

void SuicideAchievment::PlayerDeadEvent(DethType dethType) {
    Engine::Log::Info("deth = {}", boost::describe::enum_to_string(dethType, "Unknown"));
    // A way of dying that is already ticked off stops here, so it neither counts again nor
    // completes the achievement a second time.
    if (!TakeOut(deathYouNeed, dethType)) return;
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty()) AchievComplite();
}

}  // namespace Game::Items
