// The arena's mode interface: progress badges, the result panel's texts, the strip's wave and time, the score
// table shown best first, and the selection panel driving the facade.
#include "game/missions/ArenaTutorial.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/ChooseGameModePanel.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeInfo.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/Manager.h"
#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"
#include "game/missions/ResultTableObject.h"
#include "game/missions/ResultTableShower.h"
#include "game/missions/SurvivalTimer.h"
#include "game/missions/VisualGameMode.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/AppPreferences.h"
#include "tests/support/TestWorld.h"

using Game::GlobalComponent::AppPreferences;
using Game::Missions::Manager;
using Game::Missions::PlayerInfo;
using namespace Vorbek::GameModes::UI;

namespace {

// Fills the arena's panels with hand-made modes, tables and texts, then checks the strings, icons
// and rows they show. Most panels are wired while inactive and switched on afterwards, and from
// then on they follow the static events of Manager, PlayerInfo, ArenaWave and SurvivalTimer. Those
// statics are shared between tests, so the fixture brings mode, tutorial step, clock and current
// table back to a neutral state.
class GameModeInterfaceTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Manager::Deactivate();
        // Cleared after Deactivate, so no mode is in force when the current one is taken away.
        Manager::SetCurrentMod(nullptr);
        Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::None);
        SurvivalTimerStop();
    }
    void TearDown() override {
        Manager::Deactivate();
        PlayerInfo::SetCurrentTable(nullptr);
        TestWorld::TearDown();
    }
    // Sets the flag without calling Stop, which would record a result for a running clock.
    static void SurvivalTimerStop() { Game::Missions::SurvivalTimer::IsStarted = false; }
    Engine::UI::Text* Text(const std::string& name) { return CreateWith<Engine::UI::Text>(name); }
};

TEST_F(GameModeInterfaceTest, TheBadgeIsTheHighestStageTheRecordReaches) {
    VisualGameMode visual;
    EXPECT_EQ(visual.PlayerInfo(), nullptr);
    EXPECT_EQ(visual.ProgressIcon(), nullptr);  // no key: no badge, no table
    EXPECT_EQ(visual.ResultTable(), nullptr);
    visual.TableKey = "WaveKey";
    // Two stages share the threshold 10. A record of 12 reaches all three and takes the last,
    // index 2; 9.5 falls short of 10 and stays at index 0.
    for (float t : {0.0f, 10.0f, 10.0f}) visual.progressStages.push_back(ProgressStage{std::make_shared<Engine::Sprite>(), t});
    AppPreferences::SetFloat("WaveKey", 12);
    EXPECT_EQ(visual.ProgressStageIndex(), 2);
    EXPECT_EQ(visual.ProgressIcon(), visual.progressStages[2].m_Icon);
    AppPreferences::SetFloat("WaveKey", 9.5f);
    EXPECT_EQ(visual.ProgressStageIndex(), 0);
    visual.progressStages = {ProgressStage{nullptr, -5}};  // below −1: never taken
    // The record of 9.5 is above -5, yet no stage is found, so a threshold below -1 cannot be used
    // for a stage that should always show.
    EXPECT_EQ(visual.ProgressStageIndex(), -1);
}

TEST_F(GameModeInterfaceTest, TheResultPanelShowsTheWholeResultAndARecord) {
    Engine::GameObject* go = CreateObject("Result");
    go->SetActive(false);
    auto* panel = go->AddComponent<GameModeResultPanel>();
    panel->m_TitleText = Text("Title");
    panel->m_NumericalResultText = Text("Number");
    go->SetActive(true);
    PlayerInfo info("TestBest", 0);
    // A record over the default 0. The panel hears of it through the notification, with no call
    // from the test, and shows 7 because the fraction is cut off, not rounded.
    info.CheckResult(7.9f, false);
    EXPECT_EQ(panel->NumericalResultText()->text(), "7");
    EXPECT_EQ(panel->TitleText()->text(), "New Record!");
    // Below the best of 7.9, so the title changes while the number still shows the latest result.
    info.CheckResult(3, false);
    EXPECT_EQ(panel->NumericalResultText()->text(), "3");
    EXPECT_EQ(panel->TitleText()->text(), "Your result is");
    Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::RoulettleClick);
    // Called directly because no new result arrives here. During this tutorial step both texts are
    // fixed and the last result of 3 is not shown.
    panel->UpdateResult();
    EXPECT_EQ(panel->TitleText()->text(), "Victory");
    EXPECT_EQ(panel->NumericalResultText()->text(), "You beat the zombies");
    Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::None);
}

TEST_F(GameModeInterfaceTest, AShowerAddsOneLinePerShowingAndPutsTheBestFirst) {
    auto* shower = CreateWith<ResultTableShower>("Shower");
    Engine::GameObject* proto = CreateObject("Line", shower->gameObject());
    auto* element = proto->AddComponent<ResultElement>();
    element->m_NameText = CreateWith<Engine::UI::Text>("Name");
    element->m_ResultText = CreateWith<Engine::UI::Text>("Result");
    // The texts go under the prototype so that copies of it bring their own; with texts left
    // outside, the rows would share one pair.
    element->m_NameText->transform()->SetParent(proto->transform(), false);
    element->m_ResultText->transform()->SetParent(proto->transform(), false);
    shower->PrototypeElement = element;
    shower->GroupContainer = shower->transform();
    auto table = std::make_shared<Game::Missions::ResultTable>(std::vector<Vorbek::GameModes::ResultLine>{{"A", 10}, {"B", 20.5f}, {"C", 30}}, false);
    shower->ShowTable(table);
    // Three lines are in the table but one showing creates one row, so it takes three calls to
    // fill the list.
    ASSERT_EQ(shower->ResultElements.size(), 1u);
    shower->ShowTable(table);
    shower->ShowTable(table);
    ASSERT_EQ(shower->ResultElements.size(), 3u);
    // The table keeps 10, 20.5, 30 in ascending order and the rows run the other way, so C with 30
    // comes first.
    EXPECT_EQ(shower->ResultElements[0]->m_NameText->text(), "C");
    // Unlike the result panel, a row keeps the fraction.
    EXPECT_EQ(shower->ResultElements[1]->m_ResultText->text(), "20.5");
    shower->ShowTable(nullptr);
    // Without a table, rows made earlier are hidden, so old scores do not stay on screen.
    for (const auto& e : shower->ResultElements) EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(GameModeInterfaceTest, TheStripShowsTheWaveOrTheTimeOfTheRunningMode) {
    Vorbek::GameModes::GameMode waves, survival;
    WaveInfoManager waveInfo;
    // Ties this text source to one mode; the strip uses it only while that mode is the running
    // one.
    waveInfo.ManagmentObject = &waves;
    SurvivalInfoManager survivalInfo;
    survivalInfo.ManagmentObject = &survival;
    Engine::GameObject* go = CreateObject("Strip");
    go->SetActive(false);
    auto* strip = go->AddComponent<GameModeInfo>();
    strip->m_TextInfo = Text("Info");
    strip->m_SliderText = Text("Poison");
    strip->m_SliderInfo = CreateWith<Engine::UI::Slider>("Gauge");
    // The empty entry stands for an unfilled slot, which the strip has to skip.
    strip->Managers = {&waveInfo, &survivalInfo, nullptr};
    go->SetActive(true);
    auto* manager = CreateWith<Game::Missions::GameModeManager>("GameModes");
    manager->SetCurrentMod(&waves);
    EXPECT_TRUE(strip->ActivaManagers.empty());  // a change while inactive does not touch the strip
    Manager::Activate();
    Game::Missions::ArenaWave::SetNumber(2);
    // Waves are counted from 0 and shown from 1, so number 2 reads as the third wave.
    EXPECT_EQ(strip->TextInfo()->text(), "3 Wave");
    // Switched while the mode is active, so the strip has to drop the wave source and take up the
    // clock without a new activation.
    Manager::SetCurrentMod(&survival);
    // This mode has no rules that would start the clock, so the test starts it and also stops it
    // at the end.
    Game::Missions::SurvivalTimer::Start();
    // The extra hundredth keeps the clock just past the full second, so cutting to whole seconds
    // gives 59 here and 60 one second later, shown as 1 M 0 S.
    RunFor(59.01);
    EXPECT_EQ(strip->TextInfo()->text(), "59 S ");
    EXPECT_EQ(strip->SliderText()->text(), "Zombie Posion");
    RunFor(1.0);
    EXPECT_EQ(strip->TextInfo()->text(), "1 M 0 S ");
    Manager::Deactivate();
    EXPECT_TRUE(strip->ActivaManagers.empty());
    // The text is hidden as well as left without a source, so the last time does not linger after
    // the mode.
    EXPECT_FALSE(strip->TextInfo()->gameObject()->activeSelf());
    SurvivalTimerStop();
}

TEST_F(GameModeInterfaceTest, OpeningTheSelectionSelectsTheFirstModeAndStartRestartsARunningOne) {
    Vorbek::GameModes::GameMode waves;
    Vorbek::GameModes::ResultTableObject refs;
    refs.m_ResultLines = {{"Rookie", 1}, {"Legend", 9}};
    VisualGameMode visual;
    visual.m_gameMode = &waves;
    visual.m_Description = "Hold out wave after wave";
    visual.TableKey = "WaveKey";
    // Reference lines shown beside the player's own best, which is read through the same TableKey.
    visual.m_DefaultTable = &refs;
    auto* manager = CreateWith<Game::Missions::GameModeManager>("GameModes");
    int restarts = 0;
    auto sub = Manager::OnRestart += [&] { ++restarts; };

    Engine::GameObject* go = CreateObject("Choose");
    go->SetActive(false);
    auto* choose = go->AddComponent<Game::Missions::ChooseGameModePanel>();
    auto* button = CreateWith<GameModeButton>("WavesButton");
    button->m_Button = button->gameObject()->AddComponent<Engine::UI::Button>();
    button->SetVisualMode(&visual);
    // The first button in this list is the one selected when the panel opens.
    choose->m_GameModeButtons = {button};
    choose->m_Description = Text("Description");
    auto* shower = CreateWith<ResultTableShower>("Shower");
    choose->m_ResultTableShower = shower;
    // Opening alone selects the mode and fills the description; no button is pressed and nothing
    // is activated yet.
    go->SetActive(true);
    EXPECT_EQ(manager->CurrentMod(), &waves);
    EXPECT_EQ(choose->m_Description->text(), "Hold out wave after wave");
    choose->StartGame();
    EXPECT_TRUE(Manager::IsActivated());
    EXPECT_EQ(restarts, 0);
    // The mode is already running, so the same call raises OnRestart where the first one activated
    // it without a restart.
    choose->StartGame();
    EXPECT_EQ(restarts, 1);
    choose->EndGame();
    EXPECT_FALSE(Manager::IsActivated());
    // The handler counts into a local, so it is removed before the test returns.
    Manager::OnRestart -= sub;
}

}  // namespace
