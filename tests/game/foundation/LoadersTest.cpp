// The scene loaders: the held gameplay load of the menu, the delayed controller, the fill of the build-index
// loader and the additive boss scene.
#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/AddSceneScript.h"
#include "game/foundation/AsyncLoad.h"
#include "game/foundation/AsyncSceneLoader.h"
#include "game/foundation/LoadSceneController.h"
#include "game/foundation/MApplication.h"
#include "game/foundation/SceneLoader.h"
#include "tests/support/TestWorld.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <chrono>

using Engine::SceneManager;
using Game::GlobalComponent::AddSceneScript;
using Game::GlobalComponent::ADV_Async_Load;
using Game::GlobalComponent::AsyncLoad;
using Game::GlobalComponent::Constants;
using Game::GlobalComponent::LoadSceneController;
using Game::GlobalComponent::MApplication;

// Each test starts with three registered scenes whose builders make one root object apiece, at
// build indices 10 to 12. A scene load replaces the current scene's objects, so widgets that a
// test reads after a load are marked to survive it.
class LoadersTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // With four frames per load, progress grows by 0.9 / 4 = 0.225 at each frame end. The fill
        // and slider values expected further down rest on this number.
        SceneManager::SetAsyncLoadFrames(4);
        SceneManager::RegisterScene("GamePlay", [] { Engine::GameObject::Create("GamePlayRoot"); }, 10);
        SceneManager::RegisterScene("MainMenu", [] { Engine::GameObject::Create("MenuRoot"); }, 11);
        SceneManager::RegisterScene("Boss", [] { Engine::GameObject::Create("BossRoot"); }, 12);
    }
    void TearDown() override {
        // The frame count is static state of SceneManager, so it is put back to 2 here; otherwise
        // the four-frame setting would carry over into later tests.
        SceneManager::SetAsyncLoadFrames(2);
        TestWorld::TearDown();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
};

TEST_F(LoadersTest, TheMenuLoaderHoldsTheSceneUntilConfirmedThenFillsOnRealTime) {
    auto* loader = CreateWith<ADV_Async_Load>("Loader");
    loader->SceneIndex = "GamePlay";
    auto* bar = Engine::RectTransform::Create("Bar")->gameObject()->AddComponent<Engine::UI::Image>();
    // The bar is read after "GamePlay" has replaced the scene. Without this call it would be
    // destroyed with the old scene and the pointer would dangle.
    Engine::DontDestroyOnLoad(bar->gameObject());
    bar->SetFillAmount(0.0f);
    loader->fillImage = bar;
    // Five seconds is well past the 1.5 s first wait and the four load frames, so the missing
    // button press is all that still holds the load.
    RunFor(5.0);
    EXPECT_EQ(loader->progress, 0.0f) << "held at 90 %: the bar does not move without the button";
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_NE(Active(), "GamePlay");

    loader->StartLoading();
    Engine::Time::SetTimeScale(0.0f);  // a paused game still fills the bar
    int frames = 0;
    for (int i = 0; i < 10; ++i, ++frames) Frame(0.01);
    // The tolerance accepts 0.40 to 0.50. With twenty steps to a full bar a step is 0.05, so the
    // result may lag the ten frames by up to two steps.
    EXPECT_NEAR(bar->fillAmount(), 0.45f, 0.051f) << "about half way after ten steps";
    // The count goes on from the ten frames above. The cap of 100 ends the loop if the scene never
    // comes in, and the ASSERT below then reports it.
    while (Active() != "GamePlay" && frames < 100) {
        Frame(0.01);
        ++frames;
    }
    EXPECT_GE(bar->fillAmount(), 1.0f);
    ASSERT_EQ(Active(), "GamePlay");
    // Twenty steps of at least 0.01 s real time each, then the activation at a frame end.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 23);
}

// The confirmation is given while game time stands still and is not repeated. The load must
// remember it through the wait and go on once time runs again.
TEST_F(LoadersTest, TheMenuLoaderFirstWaitCountsGameTime) {
    Engine::Time::SetTimeScale(0.0f);
    auto* loader = CreateWith<ADV_Async_Load>("Loader");
    loader->SceneIndex = "GamePlay";
    loader->StartLoading();
    RunFor(5.0);
    EXPECT_NE(Active(), "GamePlay") << "the 1.5 s before the load are game time";
    Engine::Time::SetTimeScale(1.0f);
    // Three seconds cover the 1.5 s wait, the fill and the activation together.
    RunFor(3.0);
    EXPECT_EQ(Active(), "GamePlay");
}

TEST_F(LoadersTest, TheMenuLoaderCanHandOverToTheLoadingScreen) {
    auto* go = CreateObject("Loader");
    // The object stays inactive until its fields are set, so the component already sees
    // useBLSceneLoader when it starts.
    go->SetActive(false);
    auto* loader = go->AddComponent<ADV_Async_Load>();
    loader->SceneIndex = "GamePlay";
    loader->useBLSceneLoader = true;
    go->SetActive(true);
    RunFor(3.0);
    EXPECT_EQ(Game::GlobalComponent::SceneLoader::Current(), nullptr) << "nothing runs at start";
    loader->StartLoading();
    // Half a second is shorter than the 1.5 s first wait of the menu loader's own path.
    RunFor(0.5);
    EXPECT_EQ(Active(), "GamePlay");
}

TEST_F(LoadersTest, TheControllerSetsTheMenuStateOnlyForItsImmediateLoad) {
    auto* controller = CreateWith<LoadSceneController>("Controller");
    controller->SceneToLoad = Constants::Scenes::MainMenu;
    controller->MenuState = Constants::MenuState::Levels;
    controller->Delay = 1.0f;
    controller->Load();
    // Forty-nine steps leave the 1 s delay just short and the fiftieth completes it, which fits
    // steps of 0.02 s.
    Step(49);
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::None);
    // The steady clock measures real time around a single step. The pause blocks inside that step,
    // so game time would not show it.
    auto before = std::chrono::steady_clock::now();
    Step();  // the delayed load: a 500 ms pause, the state, then the load
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::Levels);
    Step();
    EXPECT_EQ(Active(), "MainMenu");

    // With an asynchronous loader the state is left alone.
    MApplication::SetMenuState(Constants::MenuState::None);
    auto* async = CreateWith<Game::GlobalComponent::AsyncSceneLoader>("Async");
    auto* slider = Engine::RectTransform::Create("Slider")->gameObject()->AddComponent<Engine::UI::Slider>();
    Engine::DontDestroyOnLoad(slider->gameObject());
    async->ProgressBar = slider;
    auto* viaLoader = CreateWith<LoadSceneController>("Controller2");
    viaLoader->SceneToLoad = Constants::Scenes::GamePlay;
    viaLoader->MenuState = Constants::MenuState::Levels;
    viaLoader->Loader = async;
    // Calling DelayLoad directly skips the controller's own Delay, so the times below count from
    // the asynchronous loader's start.
    viaLoader->DelayLoad();
    EXPECT_TRUE(async->loading);
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::None);
    // This run and the next bracket half a second: at 0.48 s the slider still stands at 0, at 0.54
    // s it has moved.
    RunFor(0.48);
    EXPECT_NE(Active(), "GamePlay");
    EXPECT_EQ(slider->value(), 0.0f);
    RunFor(0.06);
    EXPECT_GT(slider->value(), 0.0f) << "the slider mirrors the load's progress";
    RunFor(0.3);
    EXPECT_EQ(Active(), "GamePlay");
    // Three of the four frame ends have been seen: 3 × 0.225 = 0.675. The fourth lets the scene in
    // before the slider is updated again.
    EXPECT_NEAR(slider->value(), 0.675f, 1e-5f) << "the last progress seen before the scene came in";
}

TEST_F(LoadersTest, TheBuildIndexLoaderFillsHalfABarAtHalfTheProgress) {
    auto* loader = CreateWith<AsyncLoad>("Loader");
    auto* image = Engine::RectTransform::Create("Fill")->gameObject()->AddComponent<Engine::UI::Image>();
    Engine::DontDestroyOnLoad(image->gameObject());
    loader->fillImage = image;
    loader->StartLoading(10);  // "GamePlay"
    // The reference turns null when the loader is destroyed. The raw pointer must not be used
    // after the last step, because the scene change takes the loader with it.
    Engine::Ref<AsyncLoad> alive(loader);
    // The bar shows the progress as the routine sees it after each frame's update: one of four frame ends
    // (0.225) in the second frame, two (0.45) in the third; the fourth frame's end reaches 0.9 and lets the scene in.
    Step(2);
    // The bar is scaled so that a progress of 0.9 fills it: 0.225 / 0.9 = 0.25, and in the next
    // frame 0.45 / 0.9 = 0.5.
    EXPECT_NEAR(loader->fillAmount, 0.25f, 1e-6f);
    Step();
    EXPECT_NEAR(loader->fillAmount, 0.5f, 1e-6f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-6f);
    Step();
    EXPECT_EQ(Active(), "GamePlay");
    EXPECT_EQ(alive.Get(), nullptr) << "the loader went with the scene it replaced";
}

TEST_F(LoadersTest, TheAdditiveSceneWaitsForOpenSceneAndUnloadsWithProgressLines) {
    Engine::Testing::LogCapture log;
    auto* go = CreateObject("Boss");
    go->SetActive(false);
    auto* script = go->AddComponent<AddSceneScript>();
    script->sceneNameToLoad = "Boss";
    // An early call must not be remembered as permission to open. The two seconds below would
    // otherwise end with the scene active.
    script->OpenScene();  // before any load: nothing
    go->SetActive(true);
    RunFor(2.0);
    EXPECT_FALSE(SceneManager::GetSceneByName("Boss").IsValid());
    EXPECT_FALSE(log.Contains("Scene Boss loaded asynchronously!"));
    ASSERT_TRUE(script->asyncLoad);
    // A load that is not yet allowed to activate stops at 0.9, so this value means loaded but
    // held.
    EXPECT_FLOAT_EQ(script->asyncLoad.progress(), 0.9f);

    script->OpenScene();
    Step(2);
    EXPECT_TRUE(SceneManager::GetSceneByName("Boss").isLoaded());
    EXPECT_EQ(log.Count("Scene Boss loaded asynchronously!"), 1);

    // Clearing the log leaves just the unload's lines, which the counts and the check of the last
    // line depend on.
    log.Clear();
    script->UnloadSceneAsync();
    RunFor(0.5);
    EXPECT_FALSE(SceneManager::GetSceneByName("Boss").IsValid());
    EXPECT_GE(log.Count("Unloading progress: "), 1);
    EXPECT_EQ(log.Count("Scene Boss unloaded asynchronously!"), 1);
    // The completion line comes after every progress line.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("unloaded asynchronously"), std::string::npos);
}
