#pragma once
// The first-run benchmark: runs its groups of tests one after another, averages every recorded score, stops as
// soon as the average falls below the Mid threshold, and turns the average into the engine quality level it
// stores (applied when the menu's quality manager starts). A device with less than MinRam megabytes, or a score
// at or below the Low threshold (or none at all), gets the result panel instead: play anyway (marked, menu) or
// the bonus game (unmarked). Done means "firstTimePerformance123" = 10 and the profile's "PerformanceDetected".
#include "game/foundation/LoadSceneController.h"
#include "game/interface/quality/PerformanceTest.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Slider;
class Text;
}

namespace Game::GlobalComponent {

struct TestGroup {
    std::string Name;
    std::vector<Engine::Ref<PerformanceTest>> PerformanceTests;
};

class PerformanceScene : public Engine::Behaviour {
    ENGINE_COMPONENT(PerformanceScene)
public:
    float ResultToUltraQuality = 95.0f;
    float ResultToHighQuality = 70.0f;
    float ResultToMidQuality = 50.0f;
    float ResultToLowQuality = 20.0f;
    float MinRam = 600.0f;
    std::vector<TestGroup> TestGroups;
    Engine::Ref<Engine::GameObject> ResultPanel;
    Engine::Ref<LoadSceneController> MainMenuLoader;
    Engine::Ref<LoadSceneController> BonusGameLoader;
    Engine::Ref<Engine::UI::Slider> ProgressBar;
    Engine::Ref<Engine::UI::Text> ProgressText;
    // Shows the device's memory size.
    Engine::Ref<Engine::UI::Text> Test;

    float detectingTime = 0.0f;
    int index = 0;
    std::map<const PerformanceTest*, float> testResults;
    bool testEnd = false;
    bool startTesting = false;

    // The result panel's buttons.
    void PlayAnyway();
    void PlayBonusGame();
    // The device has less memory than the benchmark asks for.
    bool MinimumRequirements() const;
    // Every started test reports here.
    void EndTest(float score, PerformanceTest* test);
    // The mean of every recorded score; none while nothing is recorded.
    std::optional<float> CalcResult() const;
    // The engine quality level a score earns; none at or below the Low threshold or without a score.
    std::optional<int> LevelFor(std::optional<float> score) const;

    void Start() override { Init(); }
    void FixedUpdate() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("PlayAnyway", &PerformanceScene::PlayAnyway);
        m.Add("PlayBonusGame", &PerformanceScene::PlayBonusGame);
    }

private:
    void Init();
    void StartTestGrop();
    void Conclude(std::optional<float> score);
    void MarkDone();
    bool BelowMid() const;
    void ShowResultPanel(bool shown);
};

}  // namespace Game::GlobalComponent
