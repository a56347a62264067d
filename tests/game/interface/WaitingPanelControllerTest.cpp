// The waiting panel: each wait ends at the end of a frame, after its frames or once its condition holds; the
// panel shows from the first pending wait until the last one ends.
#include "game/interface/quality/WaitingPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/GameplayUtils.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Game::GlobalComponent::Quality::WaitingPanelController;

// Runs a real controller inside a test world, one frame at a time, and compares the frame in which
// a callback ran with the state of the panel. SetUp makes one controller whose panel starts
// hidden; a test then starts waits by frame count or by condition, steps, and reads IsActivate,
// pendingCount and the values its callbacks wrote. Frame count, lastID and Instance are static, so
// tests measure from the current frame or set the value they need.
class WaitingPanelControllerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        waiting = CreateWith<WaitingPanelController>("Waiting");
        // The panel is switched off before the controller gets it, so a panel that shows later was
        // switched on by a wait.
        Engine::GameObject* panel = CreateObject("PanelWaiting", waiting->gameObject());
        panel->SetActive(false);
        waiting->PanelWaiting = panel;
    }
    // Does nothing when the frame is already reached or passed, so a target must lie ahead for the
    // start to be exact.
    void StepToFrame(int frame) {
        while (Engine::Time::frameCount() < frame) Step();
    }
    WaitingPanelController* waiting = nullptr;
};

TEST_F(WaitingPanelControllerTest, AFrameWaitEndsAtTheEndOfItsLastFrame) {
    const struct {
        int frames;
        // A wait of 30 begun in frame 100 ends in 130. Counts of 0 and -5 end in 101 just as 1
        // does, because a wait never ends inside the call that starts it.
        int endsAt;  // frame, from frame 100
    } cases[] = {{30, 130}, {1, 101}, {0, 101}, {-5, 101}};
    for (const auto& c : cases) {
        // The address difference is the row's index, so the rows start at frames 100, 300, 500 and
        // 700, well clear of the longest wait of 30 frames. It needs c to be a reference; a copy
        // would not lie in the array.
        StepToFrame(100 + 200 * static_cast<int>(&c - cases));
        const int start = Engine::Time::frameCount();
        int ranAt = -1;
        waiting->StartWaiting([&] { ranAt = Engine::Time::frameCount(); }, c.frames);
        EXPECT_TRUE(waiting->IsActivate());
        // Stops one frame short of the end: 29 steps for the first row and none for the others,
        // where the next check shows that the callback did not run inside StartWaiting.
        Step(c.endsAt - 100 - 1);
        EXPECT_EQ(ranAt, -1) << c.frames << " frames";
        Step();
        EXPECT_EQ(ranAt, start + c.endsAt - 100) << c.frames << " frames";
        EXPECT_FALSE(waiting->IsActivate());
    }
}

TEST_F(WaitingPanelControllerTest, ThePanelStaysUntilTheLastWaitHasEnded) {
    bool open = false;
    std::vector<int> order;
    waiting->StartWaiting([&] { order.push_back(1); }, 3);
    waiting->StartWaiting([&] { order.push_back(2); }, [&] { return open; });
    // Five frames outlast the first wait's three, so what is still pending can only be held by the
    // condition.
    Step(5);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_TRUE(waiting->IsActivate()) << "the condition does not hold yet";
    EXPECT_EQ(waiting->pendingCount(), 1);
    // The condition captured this variable by reference, so the waiting controller sees the change
    // at the end of the next frame.
    open = true;
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(waiting->IsActivate());
    EXPECT_EQ(waiting->pendingCount(), 0);
}

TEST_F(WaitingPanelControllerTest, ATrueOrMissingConditionEndsAtTheFirstEndOfFrame) {
    int ran = 0;
    waiting->StartWaiting([&] { ++ran; }, [] { return true; });
    // Calling an empty std::function throws std::bad_function_call, so the controller has to treat
    // a missing condition as one that already holds.
    waiting->StartWaiting([&] { ++ran; }, std::function<bool()>{});
    waiting->StartWaiting(nullptr, [] { return true; });  // no callback: only the panel
    EXPECT_EQ(ran, 0) << "never inside the call";
    Step();
    // Three waits ended but only two had a callback to count.
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(waiting->IsActivate());
}

TEST_F(WaitingPanelControllerTest, ACallbackThatWaitsAgainShowsThePanelAgain) {
    bool again = false;
    // The inner wait is started from within the outer one's callback, while the controller is
    // still ending waits, so its list of pending waits must bear being added to at that point.
    waiting->StartWaiting([&] { waiting->StartWaiting([&] { again = true; }, 2); }, 1);
    Step();
    EXPECT_TRUE(waiting->IsActivate()) << "the first record ended before its callback began the second";
    Step(2);
    EXPECT_TRUE(again);
    EXPECT_FALSE(waiting->IsActivate());
}

TEST_F(WaitingPanelControllerTest, WaitsRunWhileTheGameIsPaused) {
    Game::GlobalComponent::GameplayUtils::PauseGame();
    bool ran = false;
    waiting->StartWaiting([&] { ran = true; }, 30);
    Step(30);
    EXPECT_TRUE(ran);
    Game::GlobalComponent::GameplayUtils::ResumeGame();
}

TEST_F(WaitingPanelControllerTest, WaitsEndWithTheControllerAndTheirCallbacksNeverRun) {
    bool ran = false;
    waiting->StartWaiting([&] { ran = true; }, 5);
    // Destroyed before the five frames are over; the ten steps below go past them, so a wait that
    // outlived its controller would show itself.
    Engine::Object::Destroy(waiting->gameObject());
    Step(10);
    EXPECT_FALSE(ran);
    EXPECT_EQ(WaitingPanelController::Instance(), nullptr);
}

TEST_F(WaitingPanelControllerTest, IdentifiersStartOverAfterTheLargest) {
    // Adding one to INT_MAX in a signed int is undefined in C++, so the controller must make the
    // step to INT_MIN in a defined way. From here the first wait takes the counter over the edge
    // and the second goes on from INT_MIN.
    WaitingPanelController::lastID = INT_MAX - 1;
    waiting->StartWaiting(nullptr, 1);  // hands out INT_MAX
    EXPECT_EQ(WaitingPanelController::lastID, INT_MIN);
    waiting->StartWaiting(nullptr, 1);
    EXPECT_EQ(WaitingPanelController::lastID, INT_MIN + 1);
    Step();
    // Both waits end although one has the largest identifier and the other the smallest.
    EXPECT_EQ(waiting->pendingCount(), 0);
}

TEST_F(WaitingPanelControllerTest, TheInstanceIsTheRegisteredOneElseOneFoundInTheScene) {
    EXPECT_EQ(WaitingPanelController::Instance(), waiting);
    // The immediate form removes the object before the next line, so Instance can be checked
    // without a step in between.
    Engine::Object::DestroyImmediate(waiting->gameObject());
    EXPECT_EQ(WaitingPanelController::Instance(), nullptr);
    auto* other = CreateWith<WaitingPanelController>("Other");
    EXPECT_EQ(WaitingPanelController::Instance(), other);
    EXPECT_FALSE(other->IsActivate()) << "no panel: nothing shows";
}
