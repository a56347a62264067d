// The placeholder menu: its Play button lets the held gameplay load finish.
#include "content/ContentRegistry.h"

#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class MainMenuScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(5);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
};

}  // namespace

TEST_F(MainMenuScene, HoldsTheGameplaySceneUntilPlayIsTapped) {
    RunFor(3.0);
    EXPECT_EQ(Active(), "MainMenu");

    Engine::Testing::InputDriver input;
    input.Tap({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f});
    RunFor(3.0);
    // The gameplay scene's navigation mesh builds on the job workers: frames go on until it is done.
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(Active(), "GamePlay");
}

TEST_F(MainMenuScene, ATapBesideTheButtonStartsNothing) {
    Engine::Testing::InputDriver input;
    input.Tap({20.0f, 20.0f});
    RunFor(3.0);
    EXPECT_EQ(Active(), "MainMenu");
}
