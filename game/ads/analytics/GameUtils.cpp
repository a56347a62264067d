/*
 * Builds event names and parameters from game milestones and sends them to the analytics service.
 * Nearly every logger first tests FIREBASE_INITIALIZED, which FirebaseInit raises, and returns
 * without keeping the event when it is false. The two mission loggers call GA_Events before that
 * test, since the progression service has a ready flag of its own. The quit report gathers state
 * that other classes and Log_VehicleEnterExit have left in static fields.
 */
#include "game/ads/analytics/GameUtils.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/analytics/FirebaseInit.h"
#include "game/ads/analytics/GA_Events.h"
#include "game/foundation/AppPreferences.h"
#include "game/missions/MissionDependencyManager.h"

#include "engine/services/Analytics.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace Game::Ads {

using Engine::Analytics;

namespace {
// Gives the enumerator's name as text. A value that matches no described enumerator yields null
// from enum_to_string and is sent as its number instead, so an unexpected value still shows up in
// the report.
template <typename E>
std::string Name(E value) {
    const char* text = boost::describe::enum_to_string(value, nullptr);
    return text ? std::string(text) : std::to_string(static_cast<int>(value));
}
}  // namespace

// Unlike the other loggers, this one also needs a live FirebaseInit component; without one the
// event is dropped even when the service is ready.
void GameUtils::LogEvent(std::string_view name) {
    if (!FIREBASE_INITIALIZED) return;
    if (FirebaseInit* firebase = FirebaseInit::Instance()) firebase->LogEvent(name);
}

void GameUtils::Log_Interstitial() {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("ad_Interstitial");
}

// Independent of Log_RewardVideo: neither calls the other, so a video that is both played and
// rewarded needs both calls.
void GameUtils::Log_RewardVideoPlayedOnly() {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("ad_RewardVideoPlayed");
}

void GameUtils::Log_RewardVideo(RewardTypeE rewardType) {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("ad_RewardVideoComplete", "rewardGiven", RewardTypeName(rewardType));
}

void GameUtils::Log_firstOpen() {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("myFirstOpen");
}

void GameUtils::Log_tutorialComplete() {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("tutorialComplete");
}

// With the value "easy" the first choice is sent as "gameDiffFirstTime_easy" and a later one as
// "gameDiff_easy". The value becomes part of the event name, so each distinct value makes a
// separate event.
void GameUtils::Log_difficulty(bool firstTime, std::string_view value) {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent((firstTime ? "gameDiffFirstTime_" : "gameDiff_") + std::string(value));
}

// For the kind "Car", getting in sends "vCar_getIn" and sets vehicleState to "Car"; getting out
// sends "vCar_getOut" and sets it to "none". LogGameQuit reads that state later.
void GameUtils::Log_VehicleEnterExit(std::string_view kindName, bool getIn) {
    if (!FIREBASE_INITIALIZED) return;
    vehicleState = getIn ? std::string(kindName) : std::string("none");
    Analytics::LogEvent("v" + std::string(kindName) + "_" + (getIn ? "getIn" : "getOut"));
}

void GameUtils::Log_PowerUpsUsed(std::string_view name) {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("powerUpN_" + std::string(name) + "_used");
}

// No prefix is added, so a crime named like another event would be counted together with it.
void GameUtils::Log_CrimedAgain(std::string_view crimeName) {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent(crimeName);
}

// The mission type is accepted but not used. The progression call must stay above the ready test,
// or its events would depend on the wrong service.
void GameUtils::LogMission(int missionNumber, std::string_view, missionStatusEnum status) {
    GA_Events::levelEvent(status, missionNumber);
    if (!FIREBASE_INITIALIZED) return;
    const std::string n = std::to_string(missionNumber);
    switch (status) {
        case missionStatusEnum::failAbandon:
        case missionStatusEnum::failDead:
            // A failure sends two events: the first counts failures per mission, the second
            // carries the reason, which keeps failAbandon and failDead apart. The second has no
            // mission number.
            Analytics::LogEvent("mainMissionFailed_" + n);
            Analytics::LogEvent("mainMissionFailPar", "mmFailReason", Name(status));
            break;
        case missionStatusEnum::passed: Analytics::LogEvent("mainMissionPassed_" + n); break;
        case missionStatusEnum::missionStarted: Analytics::LogEvent("mainMissionStart_" + n); break;
        case missionStatusEnum::init: break;
    }
}

void GameUtils::LogRuvoMission(std::string_view missionType, int number, int status) {
    // This range check protects both the cast and the index into kStatusNames below. The empty
    // first entry there lets a status serve directly as index: family "Race", number 4, status 2
    // gives "Race_Complete_4".
    if (status < 1 || status > 3) return;
    const auto progression = static_cast<Engine::ProgressionStatus>(status);
    GA_Events::progEventRuvo(missionType, number, progression);
    if (!FIREBASE_INITIALIZED) return;
    static constexpr const char* kStatusNames[] = {"", "Start", "Complete", "Fail"};
    Analytics::LogEvent(std::string(missionType) + "_" + kStatusNames[status] + "_" + std::to_string(number));
}

// The three enums travel as text through Name, so renaming an enumerator changes the reported
// values. The price stays a number.
void GameUtils::LogPurchase(Game::Items::ItemsTypes itemType, std::string_view itemName, purchaseType purchaseTyp,
                            purchaseCurrency pCurrency, int itemPrice) {
    if (!FIREBASE_INITIALIZED) return;
    Analytics::LogEvent("shopPurchase", {{"itemType", Name(itemType)},
                                         {"itemName", itemName},
                                         {"purchaseType", Name(purchaseTyp)},
                                         {"currencyType", Name(pCurrency)},
                                         {"itemPrice", itemPrice}});
}

// The values are read at the moment of the call and nothing is reset here, so a second call
// reports the running totals again.
void GameUtils::LogGameQuit() {
    if (!FIREBASE_INITIALIZED) return;
    using Game::Missions::MissionDependencyManager;
    Analytics::LogEvent("playerQuitInfo", {{"qSceneName", AnalyticsCont::sceneName},
                                           {"qTotalMinutes", AnalyticsCont::totalSessTime},
                                           {"qTotalMissions", AnalyticsCont::totalMissions},
                                           {"qMissionState", MissionDependencyManager::missionState()},
                                           {"qLastMission", MissionDependencyManager::lastMissionType},
                                           {"qLastMissionIndex", AnalyticsCont::lastMissionIndex},
                                           {"qPassedHowManyTimes", AnalyticsCont::qPasssedTimes},
                                           {"qFailedHowManyTimes", AnalyticsCont::qFailedTimes},
                                           {"qDiedHowManyTimes", AnalyticsCont::qDiedTimes},
                                           {"qVehicleState", vehicleState}});
}

// Clearing stores 0 and does not remove the key.
void GameUtils::FirstTimeNoAd_setValue(bool flag) {
    Game::GlobalComponent::AppPreferences::SetInt(FIRST_TIME_NO_AD, flag ? 10 : 0);
}

}  // namespace Game::Ads
