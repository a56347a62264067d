// The interface in "GamePlay": Escape pauses (game time and game sound stop) and resumes; a win opens the win
// panel with its stars and the next level; the music plays a station on the background player, and the radio's
// clip placed on entering a car keeps playing.
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/GameplayUtils.h"
#include "game/foundation/MApplication.h"
#include "game/interface/BackgroundMusic.h"
#include "game/interface/DangerIndicator.h"
#include "game/interface/LevelsProfile.h"
#include "game/interface/MusicManager.h"
#include "game/interface/RadioManager.h"
#include "game/interface/SoundManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Time.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using Game::UI::UIGameController;

namespace {

class InterfaceGamePlay : public GamePlayWorld {
protected:
    void Escape() {
        Engine::InputSimulation::PressKey(Engine::KeyCode::Escape);
        Step();
        Engine::InputSimulation::ReleaseKey(Engine::KeyCode::Escape);
        Step();
    }
};

TEST_F(InterfaceGamePlay, EscapePausesAndResumesAndAWinOpensTheNextLevel) {
    Game::GlobalComponent::MApplication::SetCurrentLevel(1);
    LoadCityInPlay();
    UIGameController* ui = UIGameController::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->PausePanel.Get(), nullptr);
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->GamePanel.Get());
    Escape();
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->PausePanel.Get());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Game::Managers::SoundManager::instance().GameSoundMuted());
    const float before = Engine::Time::time();
    RunFor(0.5);
    EXPECT_EQ(Engine::Time::time(), before) << "the traffic and everything else stands";
    Escape();
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->GamePanel.Get());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Game::Managers::SoundManager::instance().GameSoundMuted());

    ui->Win();
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->WinPanel.Get());
    EXPECT_EQ(Game::UI::LevelsProfile::GetLevelInfo(1).StarsCount(), 2);
    EXPECT_TRUE(Game::UI::LevelsProfile::GetLevelInfo(2).IsAvailable());
    Escape();
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->WinPanel.Get()) << "the back key leaves the win panel alone";
    Game::GlobalComponent::GameplayUtils::ResumeGame();
}

TEST_F(InterfaceGamePlay, TheMusicPlaysAStationAndTheRadioClipPlacedOnEntryKeepsPlaying) {
    LoadCityInPlay();
    auto* background = Game::UI::BackgroundMusic::Instance();
    auto* music = Game::GlobalComponent::MusicManager::Instance();
    auto* radio = Game::GlobalComponent::RadioManager::Instance();
    ASSERT_TRUE(background && music && radio);
    Engine::AudioSource* source = background->GetAudioSource();
    RunFor(0.5);
    EXPECT_TRUE(music->isPlay);
    EXPECT_TRUE(source->isPlaying());
    // As the hero's entry does it: the radio on, then the music off.
    radio->EnableRadio();
    music->DisableMusic();
    Step();
    const auto placed = source->clip();
    RunFor(1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), placed);
}

// The vehicles find the scene's danger panel, which has its image and pulses.
TEST_F(InterfaceGamePlay, TheDangerPanelShowsAndPulses) {
    Engine::Testing::LogCapture log;
    LoadCityInPlay();
    auto* danger = Game::UI::DangerIndicator::Instance();
    ASSERT_NE(danger, nullptr);
    EXPECT_FALSE(log.Contains("Set panel for danger indicator"));
    danger->Activate("You are drowning.");
    EXPECT_TRUE(danger->Panel->activeInHierarchy());
    auto* image = danger->Panel->GetComponent<Engine::UI::Image>();
    RunFor(0.6);
    EXPECT_LT(image->canvasRenderer().GetAlpha(), 0.9f) << "fading";
    danger->Deactivate();
    EXPECT_FALSE(danger->Panel->activeSelf());
}

}  // namespace
