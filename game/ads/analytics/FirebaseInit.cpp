/*
 * Runs a chain of callbacks that ends with remote values in shared settings. Start asks for the
 * dependency check; a good answer enables collection, raises GameUtils::FIREBASE_INITIALIZED and
 * starts the fetch, and a successful fetch leads to DisplayData. A failed step ends the chain, and
 * nothing here tries again. The callbacks hold a Ref instead of a bare pointer, because the
 * component can be destroyed while an answer is pending. The two LogEvent methods stand apart from
 * the chain and do not look at the ready flag.
 */
#include "game/ads/analytics/FirebaseInit.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <charconv>

namespace Game::Ads {

using Engine::Log;
using Engine::RemoteConfig;
using Game::GlobalComponent::AppPreferences;

namespace {
Engine::Ref<FirebaseInit> g_instance;

const char* StatusName(Engine::DependencyStatus status) {
    switch (status) {
        case Engine::DependencyStatus::Available: return "Available";
        case Engine::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case Engine::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case Engine::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}
}  // namespace

FirebaseInit* FirebaseInit::Instance() { return g_instance.Get(); }

// With several components, the last one to wake is the one Instance returns.
void FirebaseInit::Awake() { g_instance = this; }

void FirebaseInit::OnDestroy() {
    // Cleared only while it still names this component, so an old one destroyed late does not wipe
    // out its successor.
    if (g_instance == this) g_instance = nullptr;
}

void FirebaseInit::LogEvent(std::string_view name) { Engine::Analytics::LogEvent(name); }

void FirebaseInit::LogEvent(std::string_view name, std::string parameterName, std::int64_t value) {
    Engine::Analytics::LogEvent(name, std::move(parameterName), value);
}

void FirebaseInit::Start() {
    // The answer may come after this component is gone: it then only marks the service ready.
    Engine::Ref<FirebaseInit> self = this;
    Engine::Analytics::CheckDependencies([self](Engine::DependencyStatus status) {
        if (FirebaseInit* live = self.Get()) {
            live->DependenciesChecked(status);
        } else if (status == Engine::DependencyStatus::Available) {
            GameUtils::FIREBASE_INITIALIZED = true;
        }
    });
}

// On a status other than Available the ready flag is left as it was and no fetch starts, so the
// gated events in GameUtils stay dropped and the remote switches keep their values.
void FirebaseInit::DependenciesChecked(Engine::DependencyStatus status) {
    if (status != Engine::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", StatusName(status));
        return;
    }
    Engine::Analytics::SetCollectionEnabled(true);
    Log::Info("Firebase is Ready");
    GameUtils::FIREBASE_INITIALIZED = true;
    FetchDataAsync();
}

void FirebaseInit::FetchDataAsync() {
    Log::Info("Fetching data...");
    Engine::Ref<FirebaseInit> self = this;
    RemoteConfig::FetchAsync(0.0, [self](Engine::TaskStatus task) {
        if (FirebaseInit* live = self.Get()) live->FetchComplete(task);
    });
}

// The task's own outcome is only logged. What happens next depends on lastFetchStatus, so a new
// reaction to a failed fetch belongs in the second switch.
void FirebaseInit::FetchComplete(Engine::TaskStatus task) {
    switch (task) {
        case Engine::TaskStatus::Canceled: Log::Info("Fetch canceled."); break;
        case Engine::TaskStatus::Faulted: Log::Info("Fetch encountered an error."); break;
        case Engine::TaskStatus::Completed: Log::Info("Fetch completed successfully!"); break;
    }
    const Engine::ConfigInfo info = RemoteConfig::info();
    switch (info.lastFetchStatus) {
        case Engine::LastFetchStatus::Success:
            RemoteConfig::FetchAndActivateAsync();
            Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime);
            DisplayData();
            break;
        case Engine::LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        case Engine::LastFetchStatus::Failure:
            // A failure for a reason other than the two tested here passes without a log line.
            if (info.lastFetchFailureReason == Engine::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until {}", info.throttledEndTime);
            else if (info.lastFetchFailureReason == Engine::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
    }
}

// from_chars takes a leading minus but no plus sign or leading space, and stops at the first
// character that does not fit. Comparing ptr with end therefore rejects "90s", where value is
// already 90 but one character is left over. A number too large for int is reported through ec.
std::optional<int> FirebaseInit::ParseWholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The switches are overwritten on each call, while a number replaces the old value only if it
// parses and is above 0. A remote text of "0" or "abc" thus leaves the earlier setting in force.
void FirebaseInit::DisplayData() {
    auto flag = [](const char* key) { return RemoteConfig::GetValue(key).booleanValue(); };
    auto number = [](const char* key) { return ParseWholeNumber(RemoteConfig::GetValue(key).stringValue()); };

    // Without an ad manager its fields are skipped; the rest still applies.
    Q7AdManager* ads = Q7AdManager::Instance();
    GameUtils::DisableBanner = flag("DisableBanner");
    GameUtils::DisableAppOpen = flag("DisableAppOpen");
    GameUtils::DisableMRec = flag("DisableMRec");
    GameUtils::DisableInterstitial = flag("DisableInterstitial");
    if (ads) {
        ads->EnableInternetChkScreen = flag("EnableInternetChkScreen");
        ads->DisableVehicleEnterAd = flag("DisableVehicleEnterAd");
    }
    GameUtils::DisableAllADS = flag("DisableAllADS");

    if (ads) {
        Log::Info("Value Before   {}", ads->RegularGamePlayAdTime);
        if (const auto period = number("RegularGamePlayAdTime"); period && *period > 0) ads->RegularGamePlayAdTime = *period;
        Log::Info("Value After   {}", ads->RegularGamePlayAdTime);
    }
    if (const auto mode = number("modesetting"); mode && *mode > 0) {
        GameUtils::ModeSetting = *mode;
        Log::Info("remote mode value Updated : {}", *mode);
    }
    if (const auto weapon = number("weaponsetting"); weapon && *weapon > 0) {
        GameUtils::WeaponSetting = *weapon;
        Log::Info("remote weaponsetting value Updated : {}", *weapon);
    }

    // A player of an earlier version had "FirstTimeSettingLoad" stored.
    if (!AppPreferences::HasKey("newUser")) {
        // Written once and then kept: later calls find newUser and skip this block, so a player's
        // standing does not change from run to run.
        AppPreferences::SetInt("newUser", AppPreferences::HasKey("FirstTimeSettingLoad") ? 0 : 1);
        AppPreferences::Save();
    }
    // Must stay after the modesetting step, because it overrides it: with a remote mode of 3 and
    // newUser 0, ModeSetting first becomes 3 and ends as 1.
    if (AppPreferences::GetInt("newUser") == 0) GameUtils::ModeSetting = 1;
}

}  // namespace Game::Ads
