// Countdowns, the main-thread queue, the frame counter, the mark search and the delayed enable event, driven
// through the player loop with exact 0.02 s steps.
#include "game/foundation/MainThreadExecuter.h"
#include "game/foundation/OneFrameFixedUpdate.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SearchProcessing.h"
#include "game/foundation/SlowUpdateProc.h"
#include "game/foundation/genericAction.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/UIMarkManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using Game::UI::UIMarkManager;

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::GlobalComponent::genericAction;
using Game::GlobalComponent::MainThreadExecuter;
using Game::GlobalComponent::OneFrameFixedUpdate;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::SearchProcess;
using Game::GlobalComponent::SearchProcessing;
using Game::GlobalComponent::SlowUpdateProc;

namespace {

// Ticks a countdown every physics step and records the step number of each call.
class Ticker : public Engine::Behaviour {
    // Records what a SlowUpdateProc does inside the player loop. Calls are logged by step number,
    // so the tests can assert exact gaps instead of comparing summed float times.
    ENGINE_COMPONENT(Ticker)
public:
    float period = 2.0f;
    // Zero leaves the period alone. The callback reads this when it runs, so a test can still set
    // it after CreateWith as long as no step has run yet.
    float newPeriodAtFirstCall = 0.0f;
    std::vector<int> callSteps;
    std::vector<float> deltas;
    SlowUpdateProc proc;

    // The lambda captures this rather than the countdown itself, so after the assignment it
    // reaches the member proc. It can therefore query and retune the very countdown that is
    // calling it.
    void Start() override {
        proc = SlowUpdateProc(
            [this] {
                callSteps.push_back(step_);
                deltas.push_back(proc.DeltaTime());
                if (newPeriodAtFirstCall > 0.0f && callSteps.size() == 1) proc.SetUpdateTime(newPeriodAtFirstCall);
            },
            period);
    }
    // The countdown runs before the increment, so a callback on the very first physics step
    // records 0.
    void FixedUpdate() override {
        proc.ProceedOnFixedUpdate();
        ++step_;
    }

private:
    int step_ = 0;
};

// Asks the counter once per physics step, so each entry in answers belongs to one FixedUpdate.
class FrameProbe : public Engine::Behaviour {
    ENGINE_COMPONENT(FrameProbe)
public:
    OneFrameFixedUpdate counter;
    std::vector<bool> answers;
    void FixedUpdate() override { answers.push_back(counter.IsSameFrameCountFrame()); }
};

// Minimal component to pool and search for. The flag has no effect until a test installs a
// Condition that reads it.
class Target : public Engine::Behaviour {
    ENGINE_COMPONENT(Target)
public:
    bool eligible = true;
};

class EventSink : public Engine::Behaviour {
    ENGINE_COMPONENT(EventSink)
public:
    int fired = 0;
    float firedAt = -1.0f;
    void Fire() {
        ++fired;
        firedAt = Engine::Time::unscaledTime();
    }
    // Registers the method under the string that AddBinding uses to find it; the two spellings
    // must match.
    static void DeclareMessages(Engine::MessageTable& t) { t.Add("Fire", &EventSink::Fire); }
};

}  // namespace

using FrameHelpersTest = Engine::Testing::TestWorld;

// The two extra steps matter: calls land on steps 0, 101, 201 and so on up to 5001, which is the
// last of the 5002 steps run. That gives 1 + 50 = 51 calls.
TEST_F(FrameHelpersTest, APeriodOfTwoSecondsAtFixedStepsFiresEveryHundredthStepWithoutDrift) {
    auto* ticker = CreateWith<Ticker>("Ticker");
    Step(100 * 50 + 2);
    ASSERT_EQ(ticker->callSteps.size(), 51u) << "first tick, then once per 2 s for 100 s";
    EXPECT_EQ(ticker->callSteps[0], 0);
    EXPECT_FLOAT_EQ(ticker->deltas[0], 2.0f) << "DeltaTime in the first call is the period";
    // Step lengths of 0.02 do not add up to 2 exactly in single precision: the first gap takes one step more,
    // and the carried remainder keeps every later gap at exactly 100.
    EXPECT_EQ(ticker->callSteps[1], 101);
    for (std::size_t i = 2; i < ticker->callSteps.size(); ++i)
        EXPECT_EQ(ticker->callSteps[i] - ticker->callSteps[i - 1], 100) << i;
    // The tolerance is one 0.02 s step plus a little rounding room, since a call can come up to a
    // step away from the exact period.
    for (std::size_t i = 1; i < ticker->deltas.size(); ++i) EXPECT_NEAR(ticker->deltas[i], 2.0f, 0.021f);
}

TEST_F(FrameHelpersTest, APeriodChangedInsideTheCallbackAppliesAtOnce) {
    auto* ticker = CreateWith<Ticker>("Ticker");
    ticker->newPeriodAtFirstCall = 0.5f;
    // At 0.5 s a call is due every 25 steps, so 60 steps cover the calls at 0, 25 and 50.
    Step(60);
    ASSERT_GE(ticker->callSteps.size(), 3u);
    EXPECT_EQ(ticker->callSteps[0], 0);
    EXPECT_EQ(ticker->callSteps[1], 25) << "0.5 s later, not after the old 2 s";
    EXPECT_EQ(ticker->callSteps[2], 50);
}

TEST_F(FrameHelpersTest, CountdownTickedByHandCarriesItsRemainder) {
    int calls = 0;
    SlowUpdateProc proc([&] { ++calls; }, 1.0f);
    proc.ProceedOnFixedUpdate(0.3f);  // call 1, then 0.7 left
    EXPECT_EQ(calls, 1);
    proc.ProceedOnFixedUpdate(0.7f);  // 0.7 > 0: no call, then 0
    EXPECT_EQ(calls, 1);
    proc.ProceedOnFixedUpdate(2.5f);  // 0 <= 0: call 2, then 1 - 2.5 = -1.5
    EXPECT_EQ(calls, 2);
    proc.ProceedOnFixedUpdate(0.1f);  // call 3 at once (still behind)
    EXPECT_EQ(calls, 3);
    // The third call leaves -1.5 + 1 - 0.1 = -0.6 on the countdown. DeltaTime is the period minus
    // what is left, so it reads 1.6 here, longer than the period because the countdown is behind.
    EXPECT_FLOAT_EQ(proc.DeltaTime(), 1.0f - (-1.5f + 1.0f - 0.1f));
}

TEST_F(FrameHelpersTest, MainThreadQueueRunsFivePerFrame) {
    auto* executer = CreateWith<MainThreadExecuter>("Executer");
    ASSERT_EQ(MainThreadExecuter::Instance(), executer);
    std::vector<int> ran;
    // Twelve actions do not divide evenly by five, so the frames run 5, 5 and 2. Capturing i by
    // value lets the later check prove first-in, first-out order across frames.
    for (int i = 0; i < 12; ++i) executer->Run([&ran, i] { ran.push_back(i); });
    Step();
    EXPECT_EQ(ran.size(), 5u);
    Step();
    EXPECT_EQ(ran.size(), 10u);
    Step();
    EXPECT_EQ(ran.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);

    // A second one removes itself; the first survives scene changes.
    auto* second = CreateWith<MainThreadExecuter>("Second");
    // The raw pointer must not be used once the duplicate is destroyed; the Ref can still be asked
    // and then yields null.
    Engine::Ref<MainThreadExecuter> secondRef(second);
    LoadScene("Next", [] {});
    Step();
    EXPECT_EQ(secondRef.Get(), nullptr);
    EXPECT_EQ(MainThreadExecuter::Instance(), executer);
}

TEST_F(FrameHelpersTest, FrameCounterCountsCallsWithinOneRenderedFrame) {
    auto* probe = CreateWith<FrameProbe>("Probe");
    // The first query in a frame answers false and the following ones true, while FixedCounts
    // reaches 3. The next frame starts again at false and 1.
    Frame(0.06);  // three physics steps in one frame
    EXPECT_EQ(probe->answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(probe->counter.FixedCounts(), 3);
    Frame(0.02);
    EXPECT_FALSE(probe->answers.back());
    EXPECT_EQ(probe->counter.FixedCounts(), 1);
}

TEST_F(FrameHelpersTest, SearchMarksTheNearestPooledCandidates) {
    Engine::Templates::Register("Victim", [](Engine::GameObject& root) { root.AddComponent<Target>(); });
    auto* pools = CreateWith<PoolManager>("Pools");
    auto* marks = CreateWith<UIMarkManager>("Marks");
    CreateWith<PlayerInteractionsManager>("Hub");
    CreateWith<Game::Character::CharacterController::PlayerManager>("Players")->Player =
        CreateObject("Hero")->AddComponent<Player>();

    std::vector<Target*> targets;
    // Taken in the order 30, 10, 20, so the expected ranking of indices 1, 2, 0 cannot come from
    // the order of taking.
    for (float x : {30.0f, 10.0f, 20.0f}) {
        targets.push_back(pools->GetFromPool<Target>(Engine::Templates::Get("Victim"), {x, 0, 0},
                                                     Engine::Quaternion::identity));
    }
    auto* searchObject = CreateObject("SearchProcessing_Test");
    auto* search = searchObject->AddComponent<SearchProcessing>();
    auto process = std::make_shared<SearchProcess<Target>>();
    search->process = process;
    search->Init();
    ASSERT_EQ(process->containersMarks.size(), 10u);
    EXPECT_EQ(marks->dinamicMarks().size(), 10u);

    Step();
    // Looks the mark up on each call, so the same helper shows the current state after later
    // ticks.
    auto targetOf = [&](std::size_t i) { return process->containersMarks[i]->Target(); };
    EXPECT_EQ(targetOf(0), targets[1]->transform());
    EXPECT_EQ(targetOf(1), targets[2]->transform());
    EXPECT_EQ(targetOf(2), targets[0]->transform());
    for (std::size_t i = 3; i < 10; ++i) EXPECT_EQ(targetOf(i), nullptr) << i;

    // The nearest goes back to its pool: at the next tick the marks move up and the last one loses its target.
    pools->ReturnToPool(targets[1]);
    // A 0.3 s interval is 15 steps. The first search ran on the first step, so 14 more stay short
    // of the next one, and the two after that allow for a rounding step.
    Step(14);
    EXPECT_EQ(targetOf(0), targets[1]->transform()) << "not before the 0.3 s tick";
    Step(2);
    EXPECT_EQ(targetOf(0), targets[2]->transform());
    EXPECT_EQ(targetOf(1), targets[0]->transform());
    EXPECT_EQ(targetOf(2), nullptr);

    // A condition skips candidates; destroying the search's object removes its marks.
    targets[2]->eligible = false;
    // Assigned after Init and still honoured at the next tick. With index 1 pooled and index 2
    // ineligible, index 0 is the one left to take the first mark.
    process->Condition = [](Target* t) { return t->eligible; };
    Step(16);
    EXPECT_EQ(targetOf(0), targets[0]->transform());
    // The test still holds the process through its shared pointer, so the marks go because the
    // object is destroyed, not because the process is freed.
    Engine::Destroy(searchObject);
    Step();
    EXPECT_TRUE(marks->dinamicMarks().empty());
}

TEST_F(FrameHelpersTest, OnlyTheFirstTwoHundredTakenObjectsAreSearched) {
    Engine::Templates::Register("Victim", [](Engine::GameObject& root) { root.AddComponent<Target>(); });
    auto* pools = CreateWith<PoolManager>("Pools");
    CreateWith<UIMarkManager>("Marks");
    pools->InitPoolingPrefab(Engine::Templates::Get("Victim"), 210);
    std::vector<Target*> targets;
    for (int i = 0; i < 210; ++i) {
        // The later ones are nearer, but only the first 200 taken are candidates.
        targets.push_back(pools->GetFromPool<Target>(Engine::Templates::Get("Victim"),
                                                     {1000.0f - static_cast<float>(i), 0, 0},
                                                     Engine::Quaternion::identity));
    }
    auto process = std::make_shared<SearchProcess<Target>>();
    // Set before Init, because the mark containers already exist when Init returns.
    process->countMarks = 1;
    auto* search = CreateObject("S")->AddComponent<SearchProcessing>();
    search->process = process;
    search->Init();
    Step();
    // Index 199 sits at x = 801. Index 209 at x = 791 is nearer but lies beyond the first 200.
    EXPECT_EQ(process->containersMarks[0]->Target(), targets[199]->transform());
}

TEST_F(FrameHelpersTest, GenericActionFiresOnEveryEnable) {
    auto* sink = CreateWith<EventSink>("Sink");
    auto* go = CreateObject("Action");
    // Deactivated before the component is added, so the binding is in place before the first
    // enable. The event then fires inside SetActive, with no step needed.
    go->SetActive(false);
    auto* action = go->AddComponent<genericAction>();
    action->eventOnEnable.AddBinding(sink, "Fire");
    go->SetActive(true);
    EXPECT_EQ(sink->fired, 1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(sink->fired, 2);

    // Delayed on real time: runs while the game is paused.
    go->SetActive(false);
    action->delay = true;
    action->delayTime = 0.5f;
    action->unscaled = true;
    Engine::Time::SetTimeScale(0.0f);
    go->SetActive(true);
    // The 0.5 s delay is 25 steps: 24 must not fire, the next one must.
    Step(24);
    EXPECT_EQ(sink->fired, 2);
    Step();
    EXPECT_EQ(sink->fired, 3);

    // Delayed on game time: frozen while paused.
    go->SetActive(false);
    action->unscaled = false;
    go->SetActive(true);
    // Fifty steps are 1 s of real time, twice the delay, yet game time has not moved. Once the
    // scale is back at 1, the full 25 steps are still needed.
    Step(50);
    EXPECT_EQ(sink->fired, 3);
    Engine::Time::SetTimeScale(1.0f);
    Step(25);
    EXPECT_EQ(sink->fired, 4);
}
