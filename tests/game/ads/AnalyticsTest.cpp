// The analytics facade over the stand-in services: gated events, the progression events that go out ready or
// not, the remote values (and what bad ones do), the new-user rule, and the quit report of the play clock.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/analytics/FirebaseInit.h"
#include "game/ads/analytics/GA_Events.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"
#include "game/missions/MissionDependencyManager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/ProgressionAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace AdsTest;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::MissionDependencyManager;

// Drives the analytics code from both ends: tests write a remote configuration file or call the
// logging functions, then read back the static switches, the ad manager's fields and the event
// file. The fixture points the application's data path at the analytics folder, so remote file and
// events lie together. StartServices builds the objects and runs frames until the log shows that
// the remote values were handled or the fetch failed. WriteRemote therefore has to come before it.
class AnalyticsWorld : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        UseAnalytics();
        // UseAnalytics has just marked the service ready. Clearing the flag afterwards makes each
        // test start in the state where events are dropped.
        GameUtils::FIREBASE_INITIALIZED = false;
        Change([](Engine::ServiceSettings& s) { s.remoteConfig.fetchDelay = 0.1; });
        // The old path is kept for TearDown. The move has to follow UseAnalytics, which makes the
        // folder and fills in its name.
        dataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(analyticsDir.string());
        // ResetStatics doesn't touch the values from here down, so this fixture sets them itself.
        GameUtils::ModeSetting = GameUtils::WeaponSetting = 0;
        GameUtils::vehicleState = "none";
        AnalyticsCont::qPasssedTimes = AnalyticsCont::qFailedTimes = AnalyticsCont::qDiedTimes = 0;
        AnalyticsCont::lastMissionIndex = -1;
        MissionDependencyManager::lastMissionType = "noneTaken";
        MissionDependencyManager::ruvoMissionFlag = false;
    }
    void TearDown() override {
        GameUtils::ModeSetting = GameUtils::WeaponSetting = 0;
        GameUtils::vehicleState = "none";
        // Put back before the base class deletes the folder, so the application's path doesn't
        // point to a removed one.
        Engine::Application::SetPersistentDataPath(dataPath);
        AdsWorld::TearDown();
    }
    void WriteRemote(const std::string& json) {
        // Replaces any earlier content, so a test can write a new file each round. The stream
        // closes with the statement, before a fetch can read it.
        std::ofstream(analyticsDir / "remote_config.json", std::ios::trunc) << json;
    }
    // Frames with a short real pause: the remote file is read on a worker.
    bool PumpUntil(const std::function<bool()>& done) {
        // The limit is in real time because the worker doesn't follow the game's clock: many
        // frames of game time can pass in a few real milliseconds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the very last frame still counts.
        return done();
    }
    // The ad object and the analytics starter, run until the remote values are applied (or the fetch failed).
    void StartServices(bool withAds = true) {
        // The ad object comes first, so the manager is there when the remote values are handed
        // out.
        if (withAds) MakeAdObject();
        CreateWith<FirebaseInit>("Firebase");
        // Any of these messages ends the wait, but the one for loaded data counts just when there
        // is no ad object. On a time-out the assertion leaves this helper and not the test, so the
        // caller's checks still run.
        ASSERT_TRUE(PumpUntil([&] {
            return log.Contains("Value After") || log.Contains("remote mode value") ||
                   log.Contains("Fetch failed for unknown reason") || (!withAds && log.Contains("Remote data loaded"));
        }));
        Step();
    }
    // Analytics events named `name`, parsed.
    static std::vector<nlohmann::ordered_json> Named(const std::string& name) {
        std::vector<nlohmann::ordered_json> found;
        for (const std::string& line : Events()) {
            // With the last argument false a broken line gives a discarded value instead of an
            // exception. The ordered type keeps the parameters in the order they were written,
            // which the quit report's test relies on.
            auto json = nlohmann::ordered_json::parse(line, nullptr, false);
            // The discarded check has to come first, since asking such a value for a key throws. A
            // line without an event name yields an empty string and doesn't match.
            if (!json.is_discarded() && json.value("event", "") == name) found.push_back(json);
        }
        return found;
    }

    Engine::Testing::LogCapture log;
    std::string dataPath;
};

using GameUtilsTest = AnalyticsWorld;

TEST_F(GameUtilsTest, EventsBeforeTheServiceIsReadyAreDroppedButMissionProgressionStillGoesOut) {
    Engine::ProgressionAnalytics::Initialize();
    GA_Events::Initialize();
    // The flag is still false here, so these five calls show which events depend on it. The last
    // two also send progression events, and those go out regardless.
    GameUtils::Log_VehicleEnterExit("Car", true);
    GameUtils::Log_CrimedAgain("crime_attackHuman");
    GameUtils::Log_Interstitial();
    GameUtils::LogMission(3, "zone", missionStatusEnum::missionStarted);
    // The second number picks the outcome, 2 for Complete here and 3 for Fail below, while the
    // first one ends the event's name.
    GameUtils::LogRuvoMission("RampageMission", 2, 2);
    EXPECT_EQ(GameUtils::vehicleState, "none") << "no state change for a dropped event";
    EXPECT_EQ(Named("vCar_getIn").size() + Named("crime_attackHuman").size() + Named("ad_Interstitial").size(), 0u);
    EXPECT_EQ(Named("mainMissionStart_3").size() + Named("RampageMission_Complete_2").size(), 0u);
    // Matches the raw line, quotes included, so it depends on the events being written without a
    // space after the colon.
    EXPECT_EQ(EventCount("\"event\":\"Start:MMission\""), 1);
    EXPECT_EQ(EventCount("\"event\":\"Complete:RampageMission\""), 1);

    GameUtils::FIREBASE_INITIALIZED = true;
    GameUtils::Log_VehicleEnterExit("Car", true);
    // One failed mission gives two events: one named with the mission's number and one that
    // carries the reason as a parameter.
    GameUtils::LogMission(3, "zone", missionStatusEnum::failDead);
    GameUtils::LogRuvoMission("RampageMission", 2, 3);
    EXPECT_EQ(GameUtils::vehicleState, "Car");
    EXPECT_EQ(Named("vCar_getIn").size(), 1u);
    EXPECT_EQ(Named("mainMissionFailed_3").size(), 1u);
    ASSERT_EQ(Named("mainMissionFailPar").size(), 1u);
    EXPECT_EQ(Named("mainMissionFailPar")[0]["params"]["mmFailReason"], "failDead");
    EXPECT_EQ(Named("RampageMission_Fail_2").size(), 1u);
}

TEST_F(GameUtilsTest, AMissionAtInitSendsNothingToEitherService) {
    Engine::ProgressionAnalytics::Initialize();
    GA_Events::Initialize();
    GameUtils::FIREBASE_INITIALIZED = true;
    GameUtils::LogMission(4, "zone", missionStatusEnum::init);
    // Both services are ready, so an empty file shows that the status itself is what holds the
    // events back.
    EXPECT_TRUE(Events().empty());
}

TEST_F(GameUtilsTest, TheFirstTimeNoAdMarkerIsStoredButNeverRead) {
    // True is stored as 10 and false as 0, and the getter answers false even straight after true
    // was stored.
    GameUtils::FirstTimeNoAd_setValue(true);
    EXPECT_EQ(AppPreferences::GetInt(GameUtils::FIRST_TIME_NO_AD), 10);
    EXPECT_FALSE(GameUtils::isFirstTimeNoAd());
    GameUtils::FirstTimeNoAd_setValue(false);
    EXPECT_EQ(AppPreferences::GetInt(GameUtils::FIRST_TIME_NO_AD), 0);
}

using AnalyticsContTest = AnalyticsWorld;

TEST_F(AnalyticsContTest, TheQuitReportRoundsThePlayedMinutes) {
    // This is not rounding to the nearest five: 3 gives 0 and 14 gives 10, though both lie nearer
    // to the next multiple. Yet 4 goes up to 5, so a short session of four minutes is reported as
    // 5.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 5}, {5, 5}, {14, 10}, {15, 15}, {27, 25}};
    for (const auto& [minutes, reported] : cases) EXPECT_EQ(AnalyticsCont::RoundedMinutes(minutes), reported) << minutes;
}

TEST_F(AnalyticsContTest, QuitAfterPlayingSendsPlayerQuitInfoWithItsParametersInOrder) {
    GameUtils::FIREBASE_INITIALIZED = true;
    auto* clock = CreateWith<AnalyticsCont>("Analytics");
    Step();
    // Half a second past the fourth minute, so the count doesn't hang on the exact frame in which
    // the minute fills.
    RunFor(4 * 60.0 + 0.5);
    // RunFor still runs its 120 s at scale 0. Had they counted, the total would be 6 instead of 4.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(120.0);  // paused minutes do not count
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(clock->totalMinutes, 4);
    GameUtils::Log_VehicleEnterExit("Car", true);
    AnalyticsCont::qDiedTimes = 2;
    // Called directly, since the test process doesn't quit. The four minutes played go out as 5.
    clock->OnApplicationQuit();

    const auto quits = Named("playerQuitInfo");
    ASSERT_EQ(quits.size(), 1u);
    std::vector<std::string> order;
    // Walks the keys in the order they stand in the file, so a reordered parameter fails the
    // comparison even if its value is right.
    for (const auto& [key, value] : quits[0]["params"].items()) order.push_back(key);
    const std::vector<std::string> expected = {"qSceneName",          "qTotalMinutes",       "qTotalMissions",
                                               "qMissionState",       "qLastMission",        "qLastMissionIndex",
                                               "qPassedHowManyTimes", "qFailedHowManyTimes", "qDiedHowManyTimes",
                                               "qVehicleState"};
    EXPECT_EQ(order, expected);
    const auto& p = quits[0]["params"];
    EXPECT_EQ(p["qSceneName"], Engine::SceneManager::GetActiveScene().name());
    EXPECT_EQ(p["qTotalMinutes"], 5);
    EXPECT_EQ(p["qMissionState"], "idle");
    EXPECT_EQ(p["qLastMission"], "noneTaken");
    EXPECT_EQ(p["qLastMissionIndex"], -1);
    EXPECT_EQ(p["qDiedHowManyTimes"], 2);
    EXPECT_EQ(p["qVehicleState"], "Car");
}

using FirebaseInitTest = AnalyticsWorld;

TEST_F(FirebaseInitTest, ASuccessfulFetchAppliesTheSwitchesAndTheAdManagersFields) {
    // Switches are accepted both as JSON booleans and as the text "true", and the numbers arrive
    // as text.
    WriteRemote(R"({"DisableBanner": true, "DisableMRec": "true", "EnableInternetChkScreen": true,
                    "DisableAllADS": false, "RegularGamePlayAdTime": "90", "modesetting": "3"})");
    StartServices();
    EXPECT_TRUE(GameUtils::FIREBASE_INITIALIZED);
    EXPECT_TRUE(log.Contains("Firebase is Ready"));
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(GameUtils::DisableBanner);
    EXPECT_TRUE(GameUtils::DisableMRec);
    EXPECT_FALSE(GameUtils::DisableInterstitial);
    EXPECT_TRUE(ads->EnableInternetChkScreen);
    EXPECT_EQ(ads->RegularGamePlayAdTime, 90);
    EXPECT_EQ(GameUtils::ModeSetting, 3);
    EXPECT_EQ(AppPreferences::GetInt("newUser"), 1);
}

TEST_F(FirebaseInitTest, ARemotePeriodThatIsNoPositiveWholeNumberIsIgnoredAndTheRestApplied) {
    // Zero, a negative number, plain text, nothing, digits with a tail and a number too large for
    // 32 bits. "12abc" must not pass as 12.
    for (const char* text : {"0", "-5", "x", "", "12abc", "99999999999"}) {
        SCOPED_TRACE(text);
        ResetStatics();
        // The log spans all rounds. A message left from the round before would end the wait in
        // StartServices at once, before the new values are applied.
        log.Clear();
        WriteRemote(std::string(R"({"RegularGamePlayAdTime": ")") + text + R"(", "weaponsetting": "4", "DisableMRec": true})");
        StartServices();
        // The ad object is new in each round, so 120 is its untouched default. The weapon setting
        // from the same file shows that one bad value doesn't stop the others.
        EXPECT_EQ(ads->RegularGamePlayAdTime, 120);
        EXPECT_EQ(GameUtils::WeaponSetting, 4);
        EXPECT_TRUE(GameUtils::DisableMRec);
        // Both objects go, and a frame runs, before the next round makes its own, so Instance()
        // doesn't return one from this round.
        Engine::Destroy(ads->gameObject());
        Engine::Destroy(FirebaseInit::Instance()->gameObject());
        Step();
        // ResetStatics leaves this value alone; without the line the next round's check for 4
        // could pass on the old one.
        GameUtils::WeaponSetting = 0;
    }
}

TEST_F(FirebaseInitTest, AMalformedRemoteFileKeepsTheDefaultsWithOneClearError) {
    WriteRemote("{ not json");
    StartServices();
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    // Counts entries at Error level that name the file: one bad file gives one error, not one per
    // value.
    EXPECT_EQ(log.Count("remote_config.json", Engine::LogLevel::Error), 1);
    EXPECT_EQ(ads->RegularGamePlayAdTime, 120);
    EXPECT_FALSE(GameUtils::DisableAllADS);
    EXPECT_TRUE(GameUtils::FIREBASE_INITIALIZED) << "the events still go out";
    EXPECT_FALSE(AppPreferences::HasKey("newUser")) << "nothing of the values' step ran";
}

TEST_F(FirebaseInitTest, WithoutAnAdManagerItsFieldsAreSkippedAndTheRestApplied) {
    WriteRemote(R"({"RegularGamePlayAdTime": "90", "DisableInterstitial": true, "modesetting": "2"})");
    StartServices(false);
    // Without an ad object StartServices may return as soon as the data is loaded, so this waits
    // until the values have been applied too.
    ASSERT_TRUE(PumpUntil([] { return GameUtils::ModeSetting == 2; }));
    EXPECT_TRUE(GameUtils::DisableInterstitial);
    // Looks for a logged exception, which would show that the step went on with a missing manager.
    EXPECT_EQ(log.Count("Exception"), 0);
}

TEST_F(FirebaseInitTest, APlayerOfAnEarlierVersionIsNoNewUserAndPlaysMode1) {
    struct Case {
        const char* name;
        bool earlierVersion;
        int storedNewUser;  // -1: none stored
        int newUser;
        int mode;
    };
    // A stored newUser decides by itself: in the third row 1 wins although the mark of an earlier
    // version is set. With none stored, that mark makes the player an old one. New users get the
    // remote mode 3, old ones mode 1.
    const Case cases[] = {{"first run", false, -1, 1, 3},
                          {"earlier version", true, -1, 0, 1},
                          {"new user stored", true, 1, 1, 3},
                          {"old user stored", false, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStatics();
        log.Clear();
        // The round before stored its own newUser, which would otherwise decide this one.
        AppPreferences::DeleteAll();
        GameUtils::ModeSetting = 0;
        // This key is what tells that an earlier version has run.
        if (c.earlierVersion) AppPreferences::SetInt("FirstTimeSettingLoad", 1);
        if (c.storedNewUser >= 0) AppPreferences::SetInt("newUser", c.storedNewUser);
        WriteRemote(R"({"modesetting": "3"})");
        StartServices();
        EXPECT_EQ(AppPreferences::GetInt("newUser"), c.newUser);
        EXPECT_EQ(GameUtils::ModeSetting, c.mode);
        Engine::Destroy(ads->gameObject());
        Engine::Destroy(FirebaseInit::Instance()->gameObject());
        Step();
    }
}

TEST_F(FirebaseInitTest, UnavailableDependenciesKeepEveryEventDropped) {
    Change([](Engine::ServiceSettings& s) { s.analytics.available = false; });
    WriteRemote(R"({"DisableAllADS": true})");
    // StartServices is not used because it waits for a message from the fetch, and here no fetch
    // takes place.
    MakeAdObject();
    CreateWith<FirebaseInit>("Firebase");
    // Far longer than the 0.1 s fetch delay, so a fetch would have had time to start.
    RunFor(2.0);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(GameUtils::FIREBASE_INITIALIZED);
    EXPECT_FALSE(GameUtils::DisableAllADS) << "no fetch";
    GameUtils::Log_Interstitial();
    EXPECT_TRUE(Named("ad_Interstitial").empty());
    FirebaseInit::Instance()->LogEvent("Derby_Started");
    EXPECT_EQ(Named("Derby_Started").size(), 1u) << "its own events are not gated";
}

}  // namespace
