// The engine's own debug panels in the game's scenes: the backquote key shows and hides them.
#include "content/ContentRegistry.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/DebugPanels.h"

#include <gtest/gtest.h>

namespace {

// Loads the registered gameplay scene in a test world and taps the toggle key twice, comparing the
// panels' visibility and their count of drawn frames after each tap.
class EnginePanels : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        // The world goes first, then the static navigation registrations, which would otherwise
        // carry over into the next test.
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    // A tap takes two frames, and the release gets its own so that a second tap counts as a new
    // press.
    void Tap(Engine::KeyCode key) {
        Engine::InputSimulation::PressKey(key);
        Step();
        Engine::InputSimulation::ReleaseKey(key);
        Step();
    }
};

}  // namespace

TEST_F(EnginePanels, TheBackquoteKeyTogglesThemInGamePlay) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 360));
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate("GamePlay");
    Step(3);
    EXPECT_EQ(Engine::DebugPanels::toggleKey(), Engine::KeyCode::BackQuote);
    EXPECT_FALSE(Engine::DebugPanels::visible());
    EXPECT_EQ(Engine::DebugPanels::framesDrawn(), 0);

    Tap(Engine::KeyCode::BackQuote);
    EXPECT_TRUE(Engine::DebugPanels::visible());
    Step(3);
    const int drawn = Engine::DebugPanels::framesDrawn();
    // Two frames of the tap and three more make five; one is allowed for the toggle taking effect
    // late.
    EXPECT_GE(drawn, 4) << "the engine's panels are drawn though the scene added none";

    Tap(Engine::KeyCode::BackQuote);
    EXPECT_FALSE(Engine::DebugPanels::visible());
    Step(3);
    // One more drawing is allowed around the key press; panels still drawn over the three steps
    // would exceed it.
    EXPECT_LE(Engine::DebugPanels::framesDrawn(), drawn + 1);
}
