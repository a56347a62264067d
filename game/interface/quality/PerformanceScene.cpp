/*
 * Drives the benchmark as a chain of events rather than a loop. Init estimates the total time and
 * calls StartTestGrop, which initialises the tests of the group at index and subscribes EndTest to
 * them; EndTest records a score and, once the group is over, moves index on and calls
 * StartTestGrop again. The chain ends in Conclude, which sets testEnd and either stores a quality
 * level and loads the menu or shows the panel. FixedUpdate only draws the progress and never
 * decides when a test or the run is over.
 */
#include "game/interface/quality/PerformanceScene.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/SystemInfo.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Game::GlobalComponent {

using Quality::QualityManager;

bool PerformanceScene::MinimumRequirements() const {
    // True means the device falls short: with MinRam at 600, 512 MB gives true and exactly 600 MB
    // gives false.
    return MinRam > static_cast<float>(Engine::SystemInfo::systemMemorySize());
}

void PerformanceScene::Init() {
    startTesting = true;
    const int memory = Engine::SystemInfo::systemMemorySize();
    if (Engine::UI::Text* text = Test.Get()) text->SetText("Memory: " + std::to_string(memory) + " MB");
    if (MinimumRequirements()) {
        Engine::Log::Info("PerformanceScene: {} MB of memory is below the {} MB the benchmark needs", memory, MinRam);
        // With the default thresholds a score of 0 earns no level, so this ends at the result
        // panel without running a test.
        Conclude(0.0f);
        return;
    }
    index = 0;
    StartTestGrop();
    float expected = 0.0f;
    for (const TestGroup& group : TestGroups) {
        // The tests of a group are started together, so a group counts for its longest test:
        // groups of 1 s and 3 s, then 2 s, are expected to take 3 + 2 = 5 s.
        float longest = 0.0f;
        for (const auto& test : group.PerformanceTests)
            if (const PerformanceTest* t = test.Get()) longest = std::max(longest, t->DetectingTime);
        expected += longest;
    }
    // The first group may have concluded the run already.
    if (testEnd) return;
    detectingTime = expected;
    if (Engine::UI::Slider* bar = ProgressBar.Get()) {
        // The floor keeps the slider's range from being empty when the expected time is 0.
        bar->SetMaxValue(std::max(expected, 0.0001f));
        bar->SetValueWithoutNotify(0.0f);
    }
}

std::optional<float> PerformanceScene::CalcResult() const {
    if (testResults.empty()) return std::nullopt;
    float sum = 0.0f;
    for (const auto& [test, score] : testResults) sum += score;
    return sum / static_cast<float>(testResults.size());
}

bool PerformanceScene::BelowMid() const {
    const std::optional<float> average = CalcResult();
    // Without a score the answer is false, so the run is not stopped before its first result. An
    // average of exactly the threshold also goes on.
    return average && *average < ResultToMidQuality;
}

// Thresholds are tried from the top and each must be exceeded: by default 95 earns High, 60 earns
// Mid and 20 earns nothing.
std::optional<int> PerformanceScene::LevelFor(std::optional<float> score) const {
    if (!score) return std::nullopt;
    const float r = *score;
    if (r > ResultToUltraQuality) return QualityManager::UltraQualityLevelIndex;
    if (r > ResultToHighQuality) return QualityManager::HighQualityLevelIndex;
    if (r > ResultToMidQuality) return QualityManager::MidQualityLevelIndex;
    if (r > ResultToLowQuality) return QualityManager::LowQualityLevelIndex;
    return std::nullopt;
}

void PerformanceScene::StartTestGrop() {
    // Both endings meet here: no group left, or an average already too low. An empty TestGroups
    // concludes at once without a score.
    if (index >= static_cast<int>(TestGroups.size()) || BelowMid()) {
        Conclude(CalcResult());
        return;
    }
    const TestGroup& group = TestGroups[static_cast<std::size_t>(index)];
    Engine::Log::Info("PerformanceScene: group \"{}\"", group.Name);
    for (const auto& ref : group.PerformanceTests) {
        PerformanceTest* test = ref.Get();
        if (!test) continue;
        test->Init();
        test->EndTestingEvent.Add(Engine::Delegate<float, PerformanceTest*>(this, &PerformanceScene::EndTest));
    }
    // A group with no test to wait for is over at once.
    const bool waiting = std::any_of(group.PerformanceTests.begin(), group.PerformanceTests.end(),
                                     [](const auto& ref) { return ref.Get() && !ref->IsEnd; });
    // Tests that already ended in Init do not hold the group up. The call repeats itself through
    // such groups until one has to be waited for or the groups run out.
    if (!waiting) {
        ++index;
        StartTestGrop();
    }
}

void PerformanceScene::EndTest(float score, PerformanceTest* test) {
    // After an early stop, tests still running may report later; testEnd keeps them from
    // concluding the run twice.
    if (testEnd || !test) return;
    // Keyed by test, so a second report from the same test replaces its score instead of weighing
    // twice in the average.
    if (!test->IsNotReturnResults) testResults[test] = score;
    if (index < static_cast<int>(TestGroups.size())) {
        const auto& tests = TestGroups[static_cast<std::size_t>(index)].PerformanceTests;
        const bool othersRunning =
            std::any_of(tests.begin(), tests.end(), [](const auto& ref) { return ref.Get() && !ref->IsEnd; });
        // A low average ends the group even while others run: scores of 60 and 30 average 45,
        // below 50, and StartTestGrop then concludes.
        if (othersRunning && !BelowMid()) return;
    }
    ++index;
    StartTestGrop();
}

void PerformanceScene::Conclude(std::optional<float> score) {
    // Zero makes the next FixedUpdate show 100% and hide the bar, however much of the estimate was
    // left.
    detectingTime = 0.0f;
    testEnd = true;
    const std::optional<int> level = LevelFor(score);
    Engine::Log::Info("PerformanceScene: score {}, {}", score ? std::to_string(*score) : std::string("none"),
                      level ? "quality level " + std::to_string(*level) : std::string("the result panel"));
    if (level) {
        QualityManager::ChangeQuality(*level, false);
        MarkDone();
        ShowResultPanel(false);
        if (LoadSceneController* loader = MainMenuLoader.Get()) loader->Load();
        return;
    }
    // The run is not marked done here; that waits for PlayAnyway. The Low level is stored
    // meanwhile, so either button leaves with a valid choice.
    ShowResultPanel(true);
    QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex, false);
}

void PerformanceScene::MarkDone() {
    AppPreferences::SetInt("firstTimePerformance123", 10);
    BaseProfile::StoreValue(true, "PerformanceDetected");
}

void PerformanceScene::ShowResultPanel(bool shown) {
    if (Engine::GameObject* panel = ResultPanel.Get()) panel->SetActive(shown);
}

void PerformanceScene::PlayAnyway() {
    ShowResultPanel(false);
    MarkDone();
    if (LoadSceneController* loader = MainMenuLoader.Get()) loader->Load();
}

// Without MarkDone the profile flag stays as it was, so a device not yet marked is sent to the
// benchmark again by PerformanceSceneManager.
void PerformanceScene::PlayBonusGame() {
    ShowResultPanel(false);
    if (LoadSceneController* loader = BonusGameLoader.Get()) loader->Load();
}

void PerformanceScene::FixedUpdate() {
    if (!startTesting) return;
    detectingTime -= Engine::Time::fixedDeltaTime();
    Engine::UI::Slider* bar = ProgressBar.Get();
    Engine::UI::Text* text = ProgressText.Get();
    if (detectingTime <= 0.0f) {
        if (text) text->SetText("100%");
        if (bar) {
            bar->SetValueWithoutNotify(bar->maxValue());
            bar->gameObject()->SetActive(false);
        }
        return;
    }
    const float total = bar ? bar->maxValue() : detectingTime;
    // The slider's maximum holds the full estimate, so 4 s in total with 1 s left gives 3 s
    // elapsed and "75%".
    const float elapsed = std::max(0.0f, total - detectingTime);
    if (bar) bar->SetValueWithoutNotify(elapsed);
    if (text && total > 0.0f) text->SetText(std::to_string(static_cast<int>(elapsed / total * 100.0f)) + "%");
}

}  // namespace Game::GlobalComponent
