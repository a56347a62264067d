// The interface in "GamePlay": Escape pauses (game time and game sound stop) and resumes; a win opens the win
// panel with its stars and the next level; the music plays a station on the background player, and the radio's
// clip placed on entering a car keeps playing while the log posts the car and the station; a car deep in the
// river shows the danger panel; the pause panel drawn over two log lines (pause_over_log.png, kept in the
// test's working directory); the dialogs, the mixer's chase routing and the ambient zones are in the scene.
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/GameplayUtils.h"
#include "game/foundation/MApplication.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/AmbientSoundPoint.h"
#include "game/interface/hud/DangerIndicator.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/interface/MessageDialog.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/interface/hud/UIDescriptor.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/interface/LevelsProfile.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/interface/audio/SoundManager.h"
#include "game/interface/UIGameController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Game::GlobalComponent::InGameLogManager;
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
    // The texts of the log's lines, shown and waiting.
    static std::vector<std::string> LogTexts() {
        std::vector<std::string> texts;
        InGameLogManager* log = InGameLogManager::TryInstance();
        if (!log) return texts;
        for (const auto* lines : {&log->Shown(), &log->Queued()})
            for (const auto& line : *lines)
                if (line.Get())
                    if (auto* text = line->GetComponent<Engine::UI::Text>()) texts.push_back(text->text());
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    Game::Vehicle::DrivableCar* ParkedCar() {
        auto* parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        if (!parked || parked->spawned.empty() || !parked->spawned.at(0).Get()) return nullptr;
        return parked->spawned.at(0)->GetComponent<Game::Vehicle::DrivableCar>();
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

// The level's goal behind the start: walking into it wins level 1 with two stars and opens level 2.
TEST_F(InterfaceGamePlay, WalkingIntoTheLevelsGoalWinsTheLevel) {
    Game::GlobalComponent::MApplication::SetCurrentLevel(1);
    LoadCityInPlay();
    UIGameController* ui = UIGameController::Instance();
    Engine::GameObject* goal = Engine::GameObject::Find("LevelGoal");
    ASSERT_NE(goal, nullptr);
    RunFor(1.0);
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->GamePanel.Get()) << "the start is clear of it";
    PlaceHero(goal->transform()->position() + Engine::Vector3(0.0f, 0.1f, 0.0f));
    for (int i = 0; i < 50 && ui->PanelManager->GetCurrentPanel() != ui->WinPanel.Get(); ++i) Step();
    EXPECT_EQ(ui->PanelManager->GetCurrentPanel(), ui->WinPanel.Get());
    EXPECT_TRUE(UIGameController::IsCompleted());
    EXPECT_EQ(Game::UI::LevelsProfile::GetLevelInfo(1).StarsCount(), 2);
    EXPECT_TRUE(Game::UI::LevelsProfile::GetLevelInfo(2).IsAvailable());
    Game::GlobalComponent::GameplayUtils::ResumeGame();
}

// A real entry: the radio goes on with a station posted, the music goes off, the car's kind is posted, and the
// clip the radio placed plays on (the music's stop no longer ends it).
TEST_F(InterfaceGamePlay, EnteringACarPostsItsKindAndARadioStationWhoseClipKeepsPlaying) {
    LoadCityInPlay();
    Game::Vehicle::DrivableCar* car = ParkedCar();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->VehicleSpecificPrefab.Get(), nullptr);
    auto* radio = Game::GlobalComponent::RadioManager::Instance();
    auto* music = Game::GlobalComponent::MusicManager::Instance();
    ASSERT_TRUE(radio && music);
    GetInThroughOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(radio->isPlay);
    EXPECT_FALSE(music->isPlay);
    const std::vector<std::string> posted = LogTexts();
    const std::string kind = boost::describe::enum_to_string(car->VehicleSpecificPrefab->Name, "None");
    EXPECT_TRUE(Has(posted, kind)) << kind;
    EXPECT_TRUE(Has(posted, "Pop FM") || Has(posted, "Rock 101") || Has(posted, "Smooth Jazz"));
    Engine::AudioSource* source = Game::UI::BackgroundMusic::Instance()->GetAudioSource();
    const auto placed = source->clip();
    ASSERT_NE(placed, nullptr);
    RunFor(1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), placed);
}

// The car sinks in the river: its controller finds the scene's danger panel and shows "You are drowning.".
TEST_F(InterfaceGamePlay, ACarDeepInTheRiverShowsTheDangerPanel) {
    LoadCityInPlay();
    Game::Vehicle::DrivableCar* car = ParkedCar();
    ASSERT_NE(car, nullptr);
    Engine::GameObject* river = Engine::GameObject::Find("City/Water/River");
    ASSERT_NE(river, nullptr);
    GetInThroughOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    auto* danger = Game::UI::DangerIndicator::Instance();
    ASSERT_NE(danger, nullptr);
    EXPECT_FALSE(danger->IsActive);
    const Engine::Vector3 surface = river->transform()->position();
    car->MainRigidbody()->SetIsKinematic(true);
    car->transform()->SetPosition({surface.x + 40.0f, surface.y - 2.0f, surface.z});
    for (int i = 0; i < 50 * 2 && !danger->IsActive; ++i) Step();
    ASSERT_TRUE(car->DeepInWater);
    EXPECT_TRUE(danger->IsActive);
    EXPECT_TRUE(danger->Panel->activeInHierarchy());
    EXPECT_EQ(danger->Text->text(), "You are drowning.");
}

// Two log lines, then Escape: the dark pause panel is drawn over the middle of the screen, the lines stay above
// it, frozen with the game.
TEST_F(InterfaceGamePlay, ThePausePanelIsDrawnOverTwoLogLines) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    LoadCityInPlay();
    InGameLogManager& log = InGameLogManager::Instance();
    log.RegisterNewMessage(Game::GlobalComponent::MessageType::QuestStart, "City tour");
    log.RegisterNewMessage(Game::GlobalComponent::MessageType::Money, "250");
    RunFor(1.0);
    ASSERT_EQ(log.Shown().size(), 2u);
    Escape();
    ASSERT_EQ(UIGameController::Instance()->PanelManager->GetCurrentPanel(), UIGameController::Instance()->PausePanel.Get());
    RunFor(0.5);
    EXPECT_EQ(log.Shown().size(), 2u) << "the lines wait with the game";
    std::string path;
    const auto image = DrawnFrames::Capture("pause_over_log.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    const auto at = [&](int x, int y) { return image->At(x, y); };
    // The panel's shade in the middle (between its buttons), dark and bluish.
    const auto shade = at(image->width / 2 + 200, image->height / 2 + 20);
    EXPECT_LT(shade[0], 60) << path;
    EXPECT_LT(shade[1], 60) << path;
    // White letters of the lines above the panel's top edge.
    long bright = 0;
    for (int y = 60; y < 125; ++y)
        for (int x = image->width / 2 - 200; x < image->width / 2 + 200; ++x) {
            const auto p = at(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++bright;
        }
    EXPECT_GT(bright, 40) << path;
    Escape();
}

// What the scene carries for its dialogs and sound: the yes/no dialog, the message box (which closes itself
// through its animation) and the tooltip found by their Instance; the chase music routed through the mixer and back; a zone over every park and the
// waterfront, under "Ambience/AudioSorses"; the failed quest's sound by name.
TEST_F(InterfaceGamePlay, TheDialogsTheChaseRoutingAndTheAmbientZonesAreInTheScene) {
    Engine::Testing::LogCapture log;
    LoadCityInPlay();
    EXPECT_NE(Game::UI::UniversalYesNoPanel::Instance(), nullptr);
    EXPECT_FALSE(Game::UI::UniversalYesNoPanel::Instance()->IsShown());
    ASSERT_NE(Game::UI::UIDescriptor::Instance(), nullptr);
    Game::UI::MessageDialog* box = Game::UI::MessageDialog::Instance();
    ASSERT_NE(box, nullptr);
    box->ShowMessage("Find the red car", 1.0f);
    Step();
    EXPECT_TRUE(box->bg->activeInHierarchy());
    EXPECT_EQ(box->message->text(), "Find the red car");
    RunFor(1.5);
    EXPECT_FALSE(box->bg->activeSelf()) << "closed by its own close animation";

    auto* music = Game::GlobalComponent::MusicManager::Instance();
    ASSERT_NE(music, nullptr);
    Engine::AudioSource* station = Game::UI::BackgroundMusic::Instance()->GetAudioSource();
    Engine::AudioSource* chase = music->missionAudioSource.Get();
    ASSERT_NE(chase, nullptr);
    music->policeChaseMusic();
    EXPECT_EQ(station->outputAudioMixerGroup(), music->amGroup_mute.Get());
    EXPECT_EQ(chase->outputAudioMixerGroup(), music->amGroup_missionSuspense.Get());
    EXPECT_TRUE(chase->isPlaying());
    EXPECT_TRUE(music->amGroup_mute->mute());
    music->backToNormal();
    EXPECT_EQ(station->outputAudioMixerGroup(), music->amGroup_music.Get());
    EXPECT_EQ(chase->outputAudioMixerGroup(), music->amGroup_mute.Get());

    Engine::GameObject* ambience = Engine::GameObject::Find("Ambience");
    ASSERT_NE(ambience, nullptr);
    const auto zones = ambience->GetComponentsInChildren<Game::GlobalComponent::AmbientSoundPoint>(true);
    const auto boxes = std::count_if(zones.begin(), zones.end(), [](const auto* z) {
        return z->CurrZoneType == Game::GlobalComponent::AmbientSoundPoint::ZoneType::Box;
    });
    EXPECT_EQ(boxes, 1) << "the waterfront";
    EXPECT_GE(zones.size(), 3u) << "parks and their fountains";
    RunFor(1.0);
    for (const auto* zone : zones) EXPECT_TRUE(zone->AmbientPoints.at(0).AudioSource.Get()) << zone->gameObject()->name();
    EXPECT_NE(ambience->transform()->Find("AudioSorses")->childCount(), 0);

    Game::GlobalComponent::PointSoundManager::Instance()->PlaySoundAtPoint({}, "QwestFailed");
    EXPECT_FALSE(log.Contains("Wrong sound name"));
    EXPECT_FALSE(log.Contains("no sound object"));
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
