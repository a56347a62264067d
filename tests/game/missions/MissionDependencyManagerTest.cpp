// The mission family switch: one family at a time, the passed-mission count and what analytics hears; and the
// cutscene subtitles on game time.
#include "game/missions/MissionCSStarter.h"
#include "game/missions/MissionDependencyManager.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/analytics/GA_Events.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"

#include "tests/support/AnalyticsFolder.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/ProgressionAnalytics.h"
#include "engine/ui/Text.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Engine::Testing::LogCapture;
using Game::Ads::AnalyticsCont;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::MissionCSStarter;
using Game::Missions::MissionDependencyManager;
using Game::Missions::missionZType;
using Family = MissionDependencyManager::mdm_mission;

namespace {

// Each test gets its own analytics folder, one manager and three containers, one per mission
// family. Starting and ending missions is then checked from three sides: which containers are
// active, what the preferences and static counters hold, and which lines reached the analytics
// file.
class MissionDependencyManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The process id too: the tests run as parallel processes, and a shared folder was emptied under another.
        analyticsDir = Engine::Testing::UseFreshAnalyticsFolder("missionfamilies");
        // The fresh folder is in place before the services start, so the file that EventCount
        // reads holds this test's events.
        Engine::ProgressionAnalytics::Initialize();
        Game::Ads::GA_Events::Initialize();
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;  // the family events are gated by the analytics service
        // These fields and the two counters are static and keep their values between tests in one
        // process, so each test sets them to a known start.
        MissionDependencyManager::ruvoMissionFlag = false;
        MissionDependencyManager::lastMissionType = "noneTaken";
        AnalyticsCont::qPasssedTimes = AnalyticsCont::qFailedTimes = 0;

        manager = CreateWith<MissionDependencyManager>("MissionDependencyManager");
        // The order main, rampage, fly is also the order of the flags from Shown(): {false, false,
        // true} means that just the fly container is active.
        for (const char* name : {"MainMissions", "Rampages", "FlyMissions"}) containers.push_back(CreateObject(name));
        manager->mainMissionsContainer = containers[0];
        manager->rampageContainer = containers[1];
        manager->flyMissionsContainer = containers[2];
    }
    void TearDown() override {
        // The gate is static too, so it is closed again for the tests that follow.
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        TestWorld::TearDown();
        // With an error code remove_all reports a failed clean-up instead of throwing, so a
        // leftover folder does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(analyticsDir, ignored);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* c : containers) shown.push_back(c->activeSelf());
        return shown;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one, and a file that
    // cannot be opened gives 0. The match is a plain substring, so "ruvoMission_Start_1" would
    // also count "ruvoMission_Start_10"; the tests here stay at missions 1 and 2.
    int EventCount(const std::string& text) {
        int n = 0;
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path analyticsDir;
    MissionDependencyManager* manager = nullptr;
    std::vector<Engine::GameObject*> containers;
};

TEST_F(MissionDependencyManagerTest, ARunningFamilyHidesTheOthersAndItsOwnContainerKeepsItsState) {
    containers[1]->SetActive(false);  // the rampage starts from a container the scene holds hidden
    manager->ruvoMissionStarted(Family::rampage);
    // The rampage container was hidden by the test and the other two by the start, so starting a
    // family does not switch its own container on.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(MissionDependencyManager::ruvoMissionFlag);
    EXPECT_EQ(MissionDependencyManager::missionState(), "missionInProgress");
    EXPECT_EQ(MissionDependencyManager::lastMissionType, "rampage");

    manager->ruvoMissionEnded(false);
    // The end shows all three, even the container that was hidden before the start; the earlier
    // state is not restored.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(MissionDependencyManager::ruvoMissionFlag);
    EXPECT_EQ(MissionDependencyManager::missionState(), "idle");

    manager->ruvoMissionStarted(Family::fly);
    // The fly container was active this time and stays so, the other half of the rule that a
    // family's own container is left alone.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(MissionDependencyManager::lastMissionType, "fly");
}

TEST_F(MissionDependencyManagerTest, APassCountsTheMissionAndAFailureDoesNot) {
    // The value is the number of the mission to play next, not of those passed, so it begins at 1
    // with nothing passed.
    EXPECT_EQ(MissionDependencyManager::getTotalMissions(), 1);  // a fresh profile
    manager->ruvoMissionStarted(Family::main);
    EXPECT_EQ(EventCount("\"event\":\"Start:ruvoMission\""), 1);
    EXPECT_EQ(EventCount("\"score\":1"), 1);
    EXPECT_EQ(EventCount("ruvoMission_Start_1"), 1);
    manager->ruvoMissionEnded(true);
    EXPECT_EQ(AppPreferences::GetInt("ruvoMissionPPX"), 2);
    // The pass must have written the preferences out already, so the new number does not depend on
    // a later save.
    EXPECT_FALSE(Engine::Prefs::Current().hasUnsavedChanges());
    // The stored number is already 2 here, yet the event names mission 1, the one just played.
    EXPECT_EQ(EventCount("ruvoMission_Complete_1"), 1);
    EXPECT_EQ(AnalyticsCont::qPasssedTimes, 1);

    manager->ruvoMissionStarted(Family::rampage);
    // The number is shared by the families: passing a main mission makes the following rampage
    // number 2.
    EXPECT_EQ(EventCount("ruvoMission_Start_2"), 1);
    manager->ruvoMissionEnded(false);
    // A failure leaves the number at 2, so its event and the next attempt both carry 2.
    EXPECT_EQ(AppPreferences::GetInt("ruvoMissionPPX"), 2);
    EXPECT_EQ(EventCount("ruvoMission_Fail_2"), 1);
    EXPECT_EQ(AnalyticsCont::qFailedTimes, 1);
    EXPECT_EQ(AnalyticsCont::qPasssedTimes, 1);
    EXPECT_EQ(MissionDependencyManager::getTotalMissions(), 2);
}

TEST_F(MissionDependencyManagerTest, TheLastMissionIndexGoesToTheQuitReport) {
    manager->ruvoMissionLastIndex(7);
    EXPECT_EQ(AnalyticsCont::lastMissionIndex, 7);
}

// The fixture prepares one bomb-defuse story with two lines. Tests start it by kind and watch the
// text and the number of running routines.
class MissionSubtitlesTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        starter = CreateWith<MissionCSStarter>("MissionCS");
        text = CreateObject("Subtitle", starter->gameObject())->AddComponent<Engine::UI::Text>();
        // Text that is not empty at the start tells a cleared subtitle apart from one that was
        // left untouched.
        text->SetText("left over");
        starter->subtitleText = text;
        MissionCSStarter::missionStory story;
        story.mType = missionZType::bombDefuse;
        // Each number is a wait after the previous line, not a time on the clock: 1 s, then 2 s
        // more, puts the lines at 1 s and 3 s. The 3 s of endIn follow the last line, so the end
        // comes at 6 s.
        story.subs = {{1.0f, "The bomb is in the square."}, {2.0f, "Clear the gang first."}};
        story.endIn = 3.0f;
        starter->allExistingMissions.push_back(story);
    }
    MissionCSStarter* starter = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(MissionSubtitlesTest, LinesShowAtOneAndThreeSecondsAndTheLastStaysUntilTheEndAtSix) {
    starter->startThisMission(static_cast<int>(missionZType::bombDefuse));
    // The old text is gone as soon as the call returns, before any step has run.
    EXPECT_EQ(text->text(), "");
    // Each change at 1, 3 and 6 s is sampled shortly before and after, a few hundredths away, so
    // that frame rounding cannot decide the result.
    const struct {
        double at;
        const char* shown;
        int routines;
    } timeline[] = {{0.96, "", 1},
                    {1.04, "The bomb is in the square.", 1},
                    {2.96, "The bomb is in the square.", 1},
                    {3.04, "Clear the gang first.", 1},
                    {5.96, "Clear the gang first.", 1},
                    {6.06, "Clear the gang first.", 0}};
    for (const auto& t : timeline) {
        // The times in the table are absolute, so each pass runs just the remainder, for example
        // 0.08 s from 0.96 to 1.04. Rounding in one pass therefore does not add up over the rows.
        RunFor(t.at - Engine::Time::timeAsDouble());
        EXPECT_EQ(text->text(), t.shown) << t.at;
        // The last line stays on screen after 6 s, so the count falling from 1 to 0 is what shows
        // that the story has ended.
        EXPECT_EQ(starter->runningRoutineCount(), t.routines) << t.at;
    }
}

TEST_F(MissionSubtitlesTest, AKindWithoutSubtitlesIsLoggedAndShowsNothing) {
    LogCapture log;
    starter->startThisMission(static_cast<int>(missionZType::hostageRescue));
    EXPECT_TRUE(log.Contains("mission desc not found hostageRescue"));
    // The text is unchanged, so the story has to be found before the old subtitle is cleared.
    EXPECT_EQ(text->text(), "left over");
    EXPECT_EQ(starter->runningRoutineCount(), 0);
}

}  // namespace
