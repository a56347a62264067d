// The training overlays of "GamePlay" at the desktop, in a window, with keys and clicks only: flying for the
// first time brings the flight training, which holding W and Shift completes; standing by a car brings the
// get-in training, which pauses play until a click that also reaches the ENTER button under it, and the
// driving training follows in the car. Completed trainings do not come back; with trainings off none shows.
#include "tests/content/DesktopPlay.h"

#include "game/foundation/BaseProfile.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/missions/TrainingBase.h"
#include "game/missions/TrainingManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::GlobalComponent::BaseProfile;
using Game::Missions::TrainingManager;

class DesktopTrainings : public DesktopPlay {
protected:
    void SetUp() override {
        DesktopPlay::SetUp();
        BaseProfile::SetSkipTraining(false);
        TrainingManager::completedTrainings.clear();
    }
    void TearDown() override {
        TrainingManager::completedTrainings.clear();
        Engine::Time::SetTimeScale(1.0f);
        DesktopPlay::TearDown();
    }
    static TrainingManager& Manager() {
        TrainingManager* manager = TrainingManager::Instance();
        if (!manager) throw std::runtime_error("no training manager in the scene");
        return *manager;
    }
    static std::string Shown() {
        const auto* current = Manager().currentTraining.Get();
        return current ? current->TrainingName : std::string();
    }
    // Plays until that training shows (up to `limit` seconds of real time).
    bool PlayUntilShown(const std::string& name, double limit) {
        for (double t = 0.0; t < limit; t += kStep) {
            if (Shown() == name) return true;
            PlayFrames(1);
        }
        return Shown() == name;
    }
    static std::vector<std::string> Stored() {
        return BaseProfile::ResolveArray<std::string>(TrainingManager::CompletedTrainingsArrayName).value_or(std::vector<std::string>{});
    }
};

TEST_F(DesktopTrainings, TheFirstFlightBringsTheFlightTrainingWhichUsingTheControlsCompletes) {
    LoadGamePlay();
    TapKey(SDL_SCANCODE_Q);
    ASSERT_TRUE(PlayUntilShown("FlyTraining", 4.0));
    EXPECT_TRUE(Manager().TrainingPanel->activeSelf());
    EXPECT_NE(Manager().MessageText->text().find("Fly: steer"), std::string::npos);
    EXPECT_EQ(Manager().ToContinueMessageText->text(), "Try it yourself to continue");
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "an input training lets play go on";

    // Only steering: not yet.
    HoldKey(SDL_SCANCODE_W, 2.0);
    EXPECT_EQ(Shown(), "FlyTraining");
    KeyDown(SDL_SCANCODE_LSHIFT);
    Play(1.2);
    KeyUp(SDL_SCANCODE_LSHIFT);
    PlayFrames(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Manager().TrainingPanel->activeSelf());
    EXPECT_EQ(Stored(), std::vector<std::string>{"FlyTraining"});

    // Landing and flying again: it does not come back.
    TapKey(SDL_SCANCODE_Q);
    Play(4.0);
    TapKey(SDL_SCANCODE_Q);
    Play(3.0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(DesktopTrainings, BesideACarTheGetInTrainingPausesUntilAClickThatAlsoPressesEnterThenTheDrivingOneFollows) {
    LoadGamePlay();
    ASSERT_NE(StandByNearestCar(), nullptr);
    ASSERT_TRUE(PlayUntilShown("GetInTraining", 5.0));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "a plain training pauses play";
    EXPECT_EQ(Manager().ToContinueMessageText->text(), "Tap anywhere to continue.");
    Play(1.0);
    EXPECT_EQ(Shown(), "GetInTraining") << "it waits for the tap";

    // The click on the ENTER button under the overlay: the window's pixels run from the top.
    const auto* button = Manager().currentTraining->ObjectForActive.Get();
    const auto corners = button->GetWorldCorners();
    const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
    const int y = kHeight - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
    Click(x, y);
    PlayFrames(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    for (double t = 0.0; t < 12.0 && !hub->sitInVehicle; t += kStep) PlayFrames(1);
    EXPECT_TRUE(hub->sitInVehicle) << "the click reached ENTER";

    ASSERT_TRUE(PlayUntilShown("DriveTraining", 5.0));
    KeyDown(SDL_SCANCODE_W);
    KeyDown(SDL_SCANCODE_A);
    Play(2.2);
    KeyUp(SDL_SCANCODE_A);
    KeyUp(SDL_SCANCODE_W);
    PlayFrames(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"GetInTraining", "DriveTraining"}));
}

TEST_F(DesktopTrainings, WithTrainingsOffNoneShows) {
    BaseProfile::SetSkipTraining(true);
    LoadGamePlay();
    TapKey(SDL_SCANCODE_Q);
    Play(4.0);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Manager().trainingsQueue.empty());
}

}  // namespace
