// The first-run benchmark: groups run one after another, the average picks the stored quality level (strict
// thresholds), an average below Mid ends the run early, a weak device or no score gets the result panel, and
// done means the two marks and the menu; the three tests' scores; the menu's guard.
#include "tests/game/interface/QualityWorld.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/LoadSceneController.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/quality/CPUTest.h"
#include "game/interface/quality/FpsTest.h"
#include "game/interface/quality/InstantiateTest.h"
#include "game/interface/quality/PerformanceScene.h"
#include "game/interface/quality/PerformanceSceneManager.h"
#include "game/interface/quality/Variants.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::Constants;
using Game::GlobalComponent::CPUTest;
using Game::GlobalComponent::FpsTest;
using Game::GlobalComponent::InstantiateTest;
using Game::GlobalComponent::LoadSceneController;
using Game::GlobalComponent::PerformanceScene;
using Game::GlobalComponent::PerformanceSceneManager;
using Game::GlobalComponent::PerformanceTest;
using Game::GlobalComponent::TestGroup;

namespace {

// Reports a set score a set number of physics steps after Init.
class ScriptedTest : public PerformanceTest {
    ENGINE_COMPONENT(ScriptedTest)
public:
    float score = 0.0f;
    // Physics steps of 0.02 s between Init and the report; with 1 the score comes at the first
    // step after Init.
    int steps = 1;
    int inits = 0;
    // Counted outside as well, for a test whose scene is gone (the menu loaded) by the time it looks.
    int* initsOutside = nullptr;
    // Steps still to go; -1 means idle, both before Init and after the report.
    int left = -1;
    void Init() override {
        ++inits;
        if (initsOutside) ++*initsOutside;
        IsEnd = false;
        left = steps;
    }
    void EndTesting() override { CallEndTestingEvent(score, this); }
    void FixedUpdate() override {
        // Without this guard a test waiting in a later group would report before its turn.
        if (left < 0) return;
        if (--left <= 0) {
            // Set to idle before reporting, because the report calls out to listeners: if one of
            // them called Init again, clearing the counter afterwards would wipe the new run.
            left = -1;
            EndTesting();
        }
    }
};

}  // namespace

// Benchmark runs with scripted scores. A test first describes its groups with Scripted and Group,
// then calls Run, which builds the scene component from them; the root stays inactive until
// everything is wired, so the benchmark never starts half set up. Active, Marked and the stored
// values tell how the run ended.
class PerformanceSceneTest : public QualityTesting::QualityWorld {
protected:
    void SetUp() override {
        QualityWorld::SetUp();
        Engine::SceneManager::RegisterScene("MainMenu", [] { Engine::GameObject::Create("Menu"); });
        // The 4 is the build index that the bonus loader in Run asks for; the two must agree.
        Engine::SceneManager::RegisterScene("FreeFlowCombat", [] { Engine::GameObject::Create("Bonus"); }, 4);
        root = CreateObject("Benchmark");
        root->SetActive(false);
        panel = CreateObject("ResultPanel");
        panel->SetActive(false);
    }
    // DetectingTime is kept equal to the real length of the test, 0.02 s a step, because the
    // progress bar is worked out from it. An unscored test still reports, but its score must not
    // count.
    ScriptedTest* Scripted(float score, int steps = 1, bool unscored = false) {
        auto* test = CreateWith<ScriptedTest>("Test");
        test->score = score;
        test->steps = steps;
        test->DetectingTime = 0.02f * static_cast<float>(steps);
        test->IsNotReturnResults = unscored;
        return test;
    }
    // Groups run in the order of these calls. They have to come before Run, which hands the list
    // over as it is at that moment.
    void Group(std::initializer_list<ScriptedTest*> tests) {
        TestGroup group;
        group.Name = "Group" + std::to_string(groups.size());
        for (ScriptedTest* t : tests) group.PerformanceTests.emplace_back(t);
        groups.push_back(group);
    }
    // The returned component belongs to the benchmark scene. Tests that end in the menu do not use
    // it, since loading the menu takes that scene away.
    PerformanceScene* Run(double seconds = 1.0) {
        auto* menu = root->AddComponent<LoadSceneController>();
        menu->SceneToLoad = Constants::Scenes::MainMenu;
        auto* bonus = root->AddComponent<LoadSceneController>();
        bonus->SceneToLoad = static_cast<Constants::Scenes>(4);
        auto* scene = root->AddComponent<PerformanceScene>();
        scene->TestGroups = groups;
        scene->ResultPanel = panel;
        scene->MainMenuLoader = menu;
        scene->BonusGameLoader = bonus;
        root->SetActive(true);
        RunFor(seconds);
        return scene;
    }
    // Both marks are required, the number in the preferences and the flag in the profile; one
    // without the other counts as unmarked.
    static bool Marked() {
        return AppPreferences::GetInt("firstTimePerformance123", 0) == 10 &&
               BaseProfile::ResolveValue("PerformanceDetected", false);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = nullptr;
    std::vector<TestGroup> groups;
};

TEST_F(PerformanceSceneTest, AWeakDeviceRunsNoTestAndGetsThePanelUnmarked) {
    // Too little memory for the benchmark. The score of 99 would give the highest level if the
    // test did run, so the stored 6 can't come from it.
    SetMemory(512);
    ScriptedTest* test = Scripted(99.0f);
    Group({test});
    PerformanceScene* scene = Run();
    EXPECT_EQ(test->inits, 0);
    EXPECT_TRUE(scene->testEnd);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(StoredInt("QualityLevel"), 6);
    EXPECT_FALSE(Marked());
    EXPECT_NE(Active(), "MainMenu");
}

TEST_F(PerformanceSceneTest, AHighAverageStoresItsLevelMarksAndGoesToTheMenu) {
    // The current level differs from the 9 to be stored, so the check below can tell storing a
    // level from applying it.
    Engine::QualitySettings::SetQualityLevel(3);
    // The tests of a group end at different steps, so the group must wait for the slower one
    // before its scores are complete. The final mean of 96 lies above the strict limit of 95 and
    // gives level 9.
    Group({Scripted(98.0f, 2), Scripted(94.0f, 5)});
    Group({Scripted(96.0f, 3)});
    Run(2.0);  // 98, 94 and 96: an average of 96
    EXPECT_EQ(StoredInt("QualityLevel"), 9);
    EXPECT_EQ(StoredInt("FarClipPlane"), 250);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 3) << "stored, applied when the menu's manager starts";
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(PerformanceSceneTest, AnAverageBelowMidEndsTheRunAtOnce) {
    // Reports after one step, when 45 is the whole average and already under the limit of 50. The
    // other test of the group needs twenty steps, and the run must not wait for it.
    ScriptedTest* slow = Scripted(45.0f, 1);
    ScriptedTest* stillRunning = Scripted(100.0f, 20);
    ScriptedTest* later = Scripted(100.0f);
    int laterInits = 0;
    // The count is kept in a local variable, because the test object may be gone with its scene
    // when it is read.
    later->initsOutside = &laterInits;
    Group({slow, stillRunning});
    Group({later});
    Run(2.0);
    EXPECT_EQ(laterInits, 0) << "no group after the average fell below Mid";
    EXPECT_EQ(StoredInt("QualityLevel"), 6) << "45 is above Low";
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(PerformanceSceneTest, TheThresholdsAreStrict) {
    PerformanceScene* scene = CreateWith<PerformanceScene>("Levels");
    // A score equal to a limit gets the level below it: 95 gives 8, 70 gives 7, 50 gives 6 and 20
    // gives none. No score at all also gives no level, the same as a score that is too low.
    const struct {
        std::optional<float> score;
        std::optional<int> level;
    } cases[] = {{96.0f, 9}, {95.0f, 8}, {70.01f, 8}, {70.0f, 7}, {50.5f, 7}, {50.0f, 6},
                 {20.5f, 6}, {20.0f, std::nullopt}, {-4.0f, std::nullopt}, {std::nullopt, std::nullopt}};
    // LevelFor is asked directly, without a run. The -1 is printed in a failure message for the
    // case without a score.
    for (const auto& c : cases) EXPECT_EQ(scene->LevelFor(c.score), c.level) << (c.score ? *c.score : -1.0f);
}

TEST_F(PerformanceSceneTest, AnAverageOfExactly70StoresMid) {
    // 60 reports first and, standing alone, is above 50, so the run goes on; the mean is then (60
    // + 80) / 2 = 70, which is not above the limit of level 8.
    Group({Scripted(60.0f), Scripted(80.0f, 3)});
    Run();
    EXPECT_EQ(StoredInt("QualityLevel"), 7);
}

TEST_F(PerformanceSceneTest, UnscoredTestsGoOnToTheNextGroupAndNoScoreShowsThePanel) {
    ScriptedTest* second = Scripted(90.0f, 1, true);
    // A counted score of 10 would be below Mid and end the run at once. That the second group
    // still starts proves these scores are left out.
    Group({Scripted(10.0f, 1, true), Scripted(10.0f, 2, true)});
    Group({second});
    PerformanceScene* scene = Run();
    EXPECT_EQ(second->inits, 1);
    EXPECT_FALSE(scene->CalcResult().has_value());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(StoredInt("QualityLevel"), 6);
    EXPECT_FALSE(Marked());
}

TEST_F(PerformanceSceneTest, ALowScoreShowsThePanelWhoseButtonsGoOn) {
    // 15 is a real score but not above 20, so it gives no level, and the player is asked through
    // the panel.
    Group({Scripted(15.0f)});
    PerformanceScene* scene = Run();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_FALSE(Marked());
    scene->PlayBonusGame();
    // Checked before any further step: the panel closes within the call, while the scene change
    // takes some time.
    EXPECT_FALSE(panel->activeSelf());
    RunFor(0.5);
    EXPECT_EQ(Active(), "FreeFlowCombat") << "the bonus game, by its build index";
    EXPECT_FALSE(Marked()) << "the bonus game marks nothing";
}

TEST_F(PerformanceSceneTest, PlayingAnywayMarksAndGoesToTheMenu) {
    Group({Scripted(5.0f)});
    PerformanceScene* scene = Run();
    ASSERT_TRUE(panel->activeSelf());
    // Called by its name, so renaming the method breaks this even though the code would still
    // compile.
    scene->SendMessage("PlayAnyway");
    RunFor(0.5);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(PerformanceSceneTest, TheProgressRunsOverTheLongestTestOfEachGroup) {
    auto* bar = CreateObject("Bar")->AddComponent<Engine::UI::Slider>();
    auto* percent = CreateObject("Percent")->AddComponent<Engine::UI::Text>();
    auto* memory = CreateObject("Memory")->AddComponent<Engine::UI::Text>();
    // Tests of one group run side by side, so a group lasts as long as its longest test: 50 steps
    // are 1 s, and the 25 steps beside them add nothing. Two such groups make the bar's maximum of
    // 2.
    Group({Scripted(90.0f, 25), Scripted(90.0f, 50)});  // 1 s
    Group({Scripted(90.0f, 50)});                        // 1 s
    auto* menu = root->AddComponent<LoadSceneController>();
    auto* scene = root->AddComponent<PerformanceScene>();
    scene->TestGroups = groups;
    scene->MainMenuLoader = menu;
    scene->ProgressBar = bar;
    scene->ProgressText = percent;
    scene->Test = memory;
    // The long delay holds back the menu, which would otherwise take the bar and the text away
    // before the last checks.
    menu->Delay = 10.0f;
    root->SetActive(true);
    Step();
    EXPECT_EQ(memory->text(), "Memory: 2500 MB");
    EXPECT_FLOAT_EQ(bar->maxValue(), 2.0f);
    // Half a second out of the two is 25%.
    RunFor(0.5);
    EXPECT_EQ(percent->text(), "25%");
    RunFor(2.0);
    EXPECT_EQ(percent->text(), "100%");
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(PerformanceSceneTest, FpsTestScoresFramesAgainst58AFrameSecond) {
    auto* fps = CreateWith<FpsTest>("Fps");
    fps->DetectingTime = 5.0f;
    std::optional<float> reported;
    fps->EndTestingEvent.Add([&](float score, PerformanceTest*) { reported = score; });
    fps->Init();
    // Five seconds at 30 frames a second are 150 frames. The limit of 160 lets a test that never
    // reports fail at the assertion instead of looping for ever.
    for (int i = 0; i < 160 && !reported; ++i) Frame(1.0 / 30.0);
    ASSERT_TRUE(reported.has_value());
    // 30 frames a second against 58 is 30 / 58 * 100 = 51.7; the margin allows for a frame more or
    // less in the count.
    EXPECT_NEAR(*reported, 51.7f, 0.4f);
    EXPECT_TRUE(fps->IsEnd);
    EXPECT_NEAR(fps->sumFps / static_cast<float>(fps->fpsCounter), 30.0f, 0.5f) << "the running rate is kept";
}

namespace {

// A wall clock that moves on by a set amount every time it is read.
class TickingClock final : public Engine::WallClockSource {
public:
    explicit TickingClock(Engine::Ticks tick) : tick_(tick) {}
    // Two readings in a row are exactly one tick apart, however long the work between them took,
    // which makes timings repeatable. The time is mutable because reading the clock is a const
    // call that has to advance it.
    Engine::UtcTime Now() const override { return now_ += tick_; }

private:
    Engine::Ticks tick_;
    mutable Engine::UtcTime now_{};
};

}  // namespace

TEST_F(PerformanceSceneTest, CPUTestScores100LessTwiceTheMeanStepInMilliseconds) {
    // A step timed with a reading before and one after seems to take 1.5 ms, so the score is 100 -
    // 2 * 1.5 = 97 on any machine.
    Engine::WallClock::SetSource(std::make_shared<TickingClock>(std::chrono::microseconds(1500)));
    auto* cpu = CreateWith<CPUTest>("Cpu");
    cpu->DetectingTime = 0.2f;
    std::optional<float> reported;
    cpu->EndTestingEvent.Add([&](float score, PerformanceTest*) { reported = score; });
    cpu->Init();
    // 0.2 s takes ten steps of 0.02 s; the other two leave room for rounding, for which the number
    // of results may also be 11.
    Step(12);
    // Done before the first assertion, because a failing ASSERT leaves the function at once and
    // would let the ticking clock run on into other tests.
    Engine::WallClock::SetSource(nullptr);
    ASSERT_TRUE(reported.has_value());
    EXPECT_NEAR(*reported, 97.0f, 0.001f);
    EXPECT_GE(cpu->results.size(), 10u) << "0.2 s of 0.02 s steps";
    EXPECT_LE(cpu->results.size(), 11u);
    EXPECT_NEAR(cpu->minLeadTime, 1.5, 1e-9);
    EXPECT_NEAR(cpu->maxLeadTime, 1.5, 1e-9);
}

TEST_F(PerformanceSceneTest, CPUTestLeavesTheStandardInputAlone) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Keeps the real standard input so that it can be put back; the pipe's reading end takes its
    // place for the length of the test.
    const int savedInput = dup(STDIN_FILENO);
    ASSERT_GE(savedInput, 0);
    ASSERT_EQ(dup2(pipeEnds[0], STDIN_FILENO), STDIN_FILENO);
    const std::string waiting = "someone else's input\n";
    ASSERT_EQ(write(pipeEnds[1], waiting.data(), waiting.size()), static_cast<ssize_t>(waiting.size()));
    // The writer stays open: a test that read its input to the end would block here.
    auto* cpu = CreateWith<CPUTest>("Cpu");
    cpu->DetectingTime = 0.1f;
    bool reported = false;
    cpu->EndTestingEvent.Add([&](float, PerformanceTest*) { reported = true; });
    cpu->Init();
    Step(6);
    // Now that the CPU test is over, reading must not wait: had the bytes been taken, a blocking
    // read would hang, as the writer is still open. The flag goes on the pipe, not on the saved
    // input.
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    char left[64] = {};
    const ssize_t unread = read(STDIN_FILENO, left, sizeof left);
    // The real input is restored and the pipe closed before the expectations, so nothing of this
    // reaches the next test. If the pipe was empty, unread is -1 and is treated as an empty
    // string.
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_TRUE(reported);
    EXPECT_EQ(std::string(left, unread > 0 ? static_cast<std::size_t>(unread) : 0u), waiting) << "nothing was taken";
}

TEST_F(PerformanceSceneTest, TheWorkloadIsTheRegexReduxChain) {
    EXPECT_EQ(Game::GlobalComponent::Variants::variantsCopy().size(), 9u);
    EXPECT_EQ(Game::GlobalComponent::Variants::variantsCopy().front(), "agggtaaa|tttaccct");
    // ">x\n" goes, "tHaN" -> "<4>" and "caN" -> "<3>" -> "|", then "|x|" -> "-": 9 variants on top of what is left.
    EXPECT_EQ(CPUTest::Work(">header\nagtHaNxcaNgg\n"), std::string("ag-gg").size() + 9u);
    // The two codes become "<4><3>" and then "||". With nothing between the bars the last
    // replacement does not apply, so both remain: 2 + 9 = 11.
    EXPECT_EQ(CPUTest::Work("tHaNcaN"), std::string("||").size() + 9u);
    // Empty input is allowed and leaves just the 9 for the variants.
    EXPECT_EQ(CPUTest::Work(""), 9u);
}

TEST_F(PerformanceSceneTest, InstantiateTestMakesItsCopiesKeepsTheNewestAndPaysForFailures) {
    Engine::GameObject* prop = CreateObject("Prop");
    auto* test = CreateWith<InstantiateTest>("Instantiate");
    // The empty second entry makes some attempts fail, which is what the penalty is tested with.
    // Both entries have to be picked at least once in 40 attempts for the checks on the number
    // made.
    test->InstantiateObjects = {prop, nullptr};
    test->InstantiatePoints = {CreateObject("PointA")->transform(), CreateObject("PointB")->transform()};
    test->InstantiatePoints[1]->SetPosition({5, 0, 5});
    test->MaxObjectOnScene = 10;
    test->InstantiateObjectsCount = 40;
    test->DetectingTime = 0.4f;  // an interval of 0.01 s: two a step
    test->Result = 100.0f;
    std::optional<float> reported;
    test->EndTestingEvent.Add([&](float score, PerformanceTest*) { reported = score; });
    test->Init();
    EXPECT_FLOAT_EQ(test->Counter, 2.0f);
    // 40 attempts at two a step need 20 steps; five are spare.
    Step(25);
    ASSERT_TRUE(reported.has_value());
    // Failed attempts count too, otherwise a missing template would keep the test from ever
    // ending.
    EXPECT_EQ(test->count, 40);
    EXPECT_LE(test->ObjectsInScene.size(), 10u);
    // Each failure costs 10 points, so the copies made follow from the score: at -50 there were
    // 150 / 10 = 15 failures and 40 - 15 = 25 copies.
    const int made = static_cast<int>((100.0f - *reported) / -10.0f + 40.0f);
    EXPECT_GT(made, 0) << "some copies of the prop";
    EXPECT_LT(made, 40) << "and some failures for the missing template";
    int live = 0;
    for (const auto& ref : test->ObjectsInScene) live += ref.Get() ? 1 : 0;
    // Older copies beyond the limit must leave the list as well as the scene; a destroyed one left
    // in it would read as null here and make the numbers differ.
    EXPECT_EQ(live, static_cast<int>(test->ObjectsInScene.size()));
}

class PerformanceSceneManagerTest : public QualityTesting::QualityWorld {
protected:
    void SetUp() override {
        QualityWorld::SetUp();
        Engine::SceneManager::RegisterScene("PerformanceScene", [] { Engine::GameObject::Create("Benchmark"); });
        Engine::SceneManager::RegisterScene("MainMenu", [] { Engine::GameObject::Create("Menu"); });
    }
    // Builds a menu object with its panel manager, a loader aimed at the benchmark and the guard,
    // and activates it last, so the guard's start sees them all wired. Without a first panel
    // FirstOpen stays unset.
    PerformanceSceneManager* MakeGuard(Engine::GameObject* firstPanel, bool loadMenu) {
        Engine::GameObject* object = CreateObject("Guard");
        object->SetActive(false);
        auto* menu = object->AddComponent<Game::UI::MenuPanelManager>();
        if (firstPanel) menu->FirstOpen = firstPanel->AddComponent<Engine::Animator>();
        auto* loader = object->AddComponent<LoadSceneController>();
        loader->SceneToLoad = Constants::Scenes::PerformanceScene;
        auto* guard = object->AddComponent<PerformanceSceneManager>();
        guard->MenuPanelManager = menu;
        guard->loadMainMenuIfNot = loadMenu;
        object->SetActive(true);
        return guard;
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(PerformanceSceneManagerTest, WithoutTheMarkTheMenuSendsThePlayerToTheBenchmark) {
    Engine::GameObject* first = CreateObject("FirstPanel");
    PerformanceSceneManager* guard = MakeGuard(first, true);
    Step();
    EXPECT_FALSE(first->activeSelf());
    // The reference is cleared as well as the panel hidden, so the menu has nothing left to open
    // while the benchmark is on its way.
    EXPECT_EQ(guard->MenuPanelManager->FirstOpen.Get(), nullptr);
    RunFor(1.0);
    EXPECT_EQ(Active(), "PerformanceScene");
}

TEST_F(PerformanceSceneManagerTest, WithTheMarkItStaysOrLoadsTheMenuASecondLater) {
    // The profile flag alone is stored here, without the number in the preferences, so this flag
    // by itself must satisfy the guard.
    BaseProfile::StoreValue(true, "PerformanceDetected");
    Engine::GameObject* first = CreateObject("FirstPanel");
    MakeGuard(first, false);
    RunFor(2.0);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(Active(), "MainMenu");
    // A second guard, now allowed to load the menu: nothing has happened 0.9 s after it was made,
    // and the menu is there once the second has passed.
    MakeGuard(nullptr, true);
    RunFor(0.9);
    EXPECT_NE(Active(), "MainMenu");
    RunFor(2.0);
    EXPECT_EQ(Active(), "MainMenu");
}
