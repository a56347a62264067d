// The play scene's interface root: the end of a level and its records, pause and resume, the timer's text.
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/MApplication.h"
#include "game/interface/LevelsProfile.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/WinnerStarsController.h"
#include "tests/game/interface/PanelWorld.h"

#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::MApplication;
using Game::UI::LevelInfo;
using Game::UI::LevelsProfile;
using Game::UI::UIGameController;

namespace {

// Each test starts on level 1 with game, win and lose panels, a three-star row under the win
// panel, and a menu manager handed to the controller. The tests call the controller directly, then
// read the outcome from the time scale, the manager's current panel, the lit stars and the stored
// level records. Time scale, current level and records are reached through static calls, so they
// do not belong to the controller object.
class UIGameControllerTest : public SoundTesting::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        MApplication::SetCurrentLevel(1);
        game = Panel("Game");
        win = Panel("Win");
        lose = Panel("Lose");
        for (int i = 0; i < 3; ++i) stars.push_back(CreateObject("Star", win->gameObject()));
        auto* row = win->gameObject()->AddComponent<Game::UI::WinnerStarsController>();
        for (auto* star : stars) row->Stars.emplace_back(star);
        // Awake is called by hand here, after the list is filled, because the component already
        // exists before its stars are known.
        row->Awake();
        menu = CreateWith<Game::UI::MenuPanelManager>("Menu");
        menu->FirstOpen = game;
        ui = CreateWith<UIGameController>("UI");
        ui->PanelManager = menu;
        ui->WinPanel = win;
        ui->LoosePanel = lose;
        Step();
    }
    void TearDown() override {
        // Finishing a level leaves the time scale at 0, and that scale is global, so it is
        // restored before the base class tears the world down.
        Game::GlobalComponent::GameplayUtils::ResumeGame();
        PanelWorld::TearDown();
    }
    static void Store(int level, bool available, int starCount) {
        LevelInfo info;
        info.SetIsAvailable(available);
        info.SetStarsCount(starCount);
        LevelsProfile::SetLevelInfo(level, info);
    }
    // Counts by activeSelf, so a star's own switch decides and the state of the win panel above it
    // does not matter.
    int Lit() const {
        int lit = 0;
        for (auto* star : stars) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    UIGameController* ui = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;
    Engine::Animator *game = nullptr, *win = nullptr, *lose = nullptr;
    std::vector<Engine::GameObject*> stars;
};

TEST_F(UIGameControllerTest, AWinOnLevelOneWithNoRecordsGivesTwoStarsAndOpensLevelTwo) {
    ui->Win();
    EXPECT_TRUE(UIGameController::IsCompleted());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(menu->GetCurrentPanel(), win);
    EXPECT_EQ(Lit(), 2);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount(), 2);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable());
    EXPECT_EQ(LevelsProfile::GetLevelInfo(2).StarsCount(), 0);
    // Pins the stored form: the key is the level id with a v1_3_ prefix, and the value is JSON
    // that carries its type name. A change to either would make existing records unreadable.
    EXPECT_EQ(Engine::Prefs::GetString("v1_3_LevelInfo_1_LevelInfo.StarsCount"), R"({"$content":2,"$type":"System.Int32"})");
}

TEST_F(UIGameControllerTest, ALowerResultKeepsTheBetterStarsAndAnOpenNextLevelIsNotRewritten) {
    Store(1, true, 3);
    Store(2, true, 1);
    // One star is below the stored three, so the record stays at 3 while the row lights 1. Level 2
    // is already open; rewriting it as a newly opened level would reset its 1 star to 0.
    ui->Complete(true, 1);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount(), 3);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(2).StarsCount(), 1);
    EXPECT_EQ(Lit(), 1) << "the row shows this result";
}

TEST_F(UIGameControllerTest, ASecondCompleteDoesNothing) {
    ui->Loose();
    EXPECT_EQ(menu->GetCurrentPanel(), lose);
    // The first result is final: a win after a loss must neither store stars nor open level 2.
    ui->Win();
    EXPECT_EQ(menu->GetCurrentPanel(), lose) << "no panel opens";
    EXPECT_FALSE(LevelsProfile::GetLevelInfo(2).IsAvailable());
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount(), 0);
}

TEST_F(UIGameControllerTest, TwoPausesAndOneResumeRestoreTheFirstScale) {
    Engine::Time::SetTimeScale(0.5f);
    int opened = 0;
    auto* watcher = CreateWith<SoundTesting::Follower>("Watcher");
    ui->OnPausePanelOpen += Engine::Delegate<>::Keyed(watcher, [&] { ++opened; });
    ui->Pause();
    // The second pause must not replace the remembered 0.5 with the scale of a game already
    // paused, or Resume would leave time stopped.
    ui->Pause(true);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Settings().GameSoundMuted());
    ui->Resume();
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(Settings().GameSoundMuted());
}

TEST_F(UIGameControllerTest, TheTimerShowsMinutesWithinTheHourSecondsAndTenths) {
    // Tenths are cut, not rounded: 83.46 gives 23.4, and 3599.99 stays 59:59.9 instead of rolling
    // over to the next minute. Whole hours drop out: 3725 is 1 h 2 min 5 s and shows as 02:05.0.
    const std::pair<double, const char*> cases[] = {
        {83.46, "01:23.4"}, {3725.0, "02:05.0"}, {0.0, "00:00.0"}, {3599.99, "59:59.9"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(UIGameController::FormatTime(seconds), shown) << seconds;
}

TEST_F(UIGameControllerTest, CutscenesHideTheGamePanelAndTheNavigation) {
    ui->GamePanelObject = CreateObject("Hud");
    ui->cutsceneStart();
    EXPECT_FALSE(ui->GamePanelObject->activeSelf());
    ui->cutsceneEnd();
    EXPECT_TRUE(ui->GamePanelObject->activeSelf());
}

// Stored records may be anything: each damaged value reads as its default, is written back and logged.
TEST_F(UIGameControllerTest, DamagedLevelRecordsReadAsDefaultsAndAreWrittenBack) {
    // Three kinds of damage follow: a value of the wrong type, a negative count of the right type,
    // and text that is not JSON.
    Engine::Prefs::SetString("v1_3_LevelInfo_3_LevelInfo.isAvaiable", R"({"$content":"yes","$type":"System.String"})");
    Engine::Prefs::SetString("v1_3_LevelInfo_3_LevelInfo.StarsCount", R"({"$content":-4,"$type":"System.Int32"})");
    Engine::Prefs::SetString("v1_3_LevelInfo_4_LevelInfo.StarsCount", "{{{");
    Engine::Testing::LogCapture log;
    const LevelInfo three = LevelsProfile::GetLevelInfo(3);
    EXPECT_FALSE(three.IsAvailable());
    EXPECT_EQ(three.StarsCount(), 0);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(4).StarsCount(), 0);
    // Level 4 has no stored availability at all, and the count of 3 shows that a missing value is
    // not logged as damage.
    EXPECT_EQ(log.Count("LevelsProfile", Engine::LogLevel::Error), 3) << "one line for each damaged value";
    EXPECT_EQ(Engine::Prefs::GetString("v1_3_LevelInfo_3_LevelInfo.StarsCount"), R"({"$content":0,"$type":"System.Int32"})");
    EXPECT_EQ(LevelsProfile::GetLevelId(3, LevelsProfile::LevelInfo_isAvaiable), "LevelInfo_3_LevelInfo.isAvaiable");
}

}  // namespace
