// Scenes: single and additive loads, asynchronous loads with held activation, unloads, events.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Component callbacks and scene events share this list, so one comparison checks the order between
// them.
std::vector<std::string> g_events;

class Marker : public Behaviour {
    ENGINE_COMPONENT(Marker)
public:
    void Awake() override { g_events.push_back("Awake " + name()); }
    void Start() override { g_events.push_back("Start " + name()); }
    void OnDestroy() override { g_events.push_back("OnDestroy " + name()); }
};

class SceneTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_events.clear();
        SceneManager::RegisterScene("MainMenu", [] { GameObject::Create("menu")->AddComponent<Marker>(); });
        // The street is a child without a Marker. The scene therefore has one root and logs one
        // Awake, for the city.
        SceneManager::RegisterScene("GamePlay", [] {
            GameObject* city = GameObject::Create("city");
            city->AddComponent<Marker>();
            GameObject::Create("street", city->transform());
        });
        SceneManager::RegisterScene("Boss", [] { GameObject::Create("boss")->AddComponent<Marker>(); });
        SceneManager::sceneLoaded += [](Scene s, LoadSceneMode m) {
            g_events.push_back("loaded " + s.name() + (m == LoadSceneMode::Additive ? " additive" : " single"));
        };
        SceneManager::sceneUnloaded += [](Scene s) { g_events.push_back("unloaded " + s.name()); };
        // Both scenes must still give their names here, although the old one may already be
        // unloaded.
        SceneManager::activeSceneChanged += [](Scene a, Scene b) {
            g_events.push_back("active " + a.name() + " -> " + b.name());
        };
    }
};

TEST_F(SceneTest, SingleLoadHappensAtTheFrameEndAndReplacesTheScene) {
    SceneManager::LoadSceneImmediate("MainMenu");
    // Lets the menu's Start run now, so that it does not turn up among the events of the load.
    Step();
    g_events.clear();
    SceneManager::LoadScene("GamePlay");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu") << "not before the frame ends";
    EXPECT_TRUE(g_events.empty());
    Step();
    // The old scene goes completely before the new one wakes, and the active scene has changed by
    // the time the loaded event is raised. A subscriber to that event can rely on the new scene
    // being active.
    EXPECT_EQ(g_events, (std::vector<std::string>{"OnDestroy menu", "unloaded MainMenu", "Awake city",
                                                  "active MainMenu -> GamePlay", "loaded GamePlay single"}));
    Scene active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.name(), "GamePlay");
    EXPECT_TRUE(active.isLoaded());
    EXPECT_EQ(active.rootCount(), 1);
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
    EXPECT_NE(GameObject::Find("city/street"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    g_events.clear();
    // The load took place at the end of the previous frame, so Start comes in this one.
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Start city"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnloadRaiseTheirEvents) {
    Scene game = SceneManager::LoadSceneImmediate("GamePlay");
    Step();
    g_events.clear();
    SceneManager::LoadScene("Boss", LoadSceneMode::Additive);
    Step();
    // There is no active line, since the active scene stays, and no Start yet, since that belongs
    // to the next frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Awake boss", "loaded Boss additive"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), game) << "additive loads leave the active scene";
    Scene boss = SceneManager::GetSceneByName("Boss");
    ASSERT_TRUE(boss.IsValid());
    EXPECT_EQ(GameObject::Find("boss")->scene(), boss);

    // Runs the boss's Start before the list is cleared, which leaves the unload events alone in
    // it.
    Step();
    g_events.clear();
    AsyncOperation op = SceneManager::UnloadSceneAsync("Boss");
    EXPECT_FALSE(op.isDone());
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(g_events, (std::vector<std::string>{"OnDestroy boss", "unloaded Boss"}));
    EXPECT_FALSE(boss.isLoaded());
    // The test's copy of the scene value outlives the scene itself and reports it as not loaded.
    EXPECT_EQ(boss.name(), "Boss") << "a scene value keeps its name";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("city"), nullptr);
}

TEST_F(SceneTest, UnloadingTheActiveSceneMakesAnotherActive) {
    SceneManager::LoadSceneImmediate("GamePlay");
    Scene boss = SceneManager::LoadSceneImmediate("Boss", LoadSceneMode::Additive);
    // GamePlay is still the active scene, because the additive load of Boss did not change that.
    SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    g_events.clear();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene(), boss);
    // The change of the active scene is reported last, after the events of the unload itself.
    EXPECT_EQ(g_events.back(), "active GamePlay -> Boss");
}

TEST_F(SceneTest, AsyncLoadProgressAndHeldActivation) {
    SceneManager::LoadSceneImmediate("MainMenu");
    AsyncOperation op = SceneManager::LoadSceneAsync("GamePlay");
    op.SetAllowSceneActivation(false);
    int completed = 0;
    op.completed() += [&completed](AsyncOperation) { ++completed; };
    EXPECT_EQ(op.progress(), 0.0f);
    Step();
    // A scene registered without steps takes two frames to reach 0.9, half of it in each.
    EXPECT_FLOAT_EQ(op.progress(), 0.45f);
    Step();
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    Step(10);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f) << "held at 90 %";
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
    op.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GamePlay");
    EXPECT_EQ(op.scene().name(), "GamePlay");
    Step();
    // A further frame must not raise the completed event again.
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, HeldLoadDoesNotBlockOthers) {
    SceneManager::LoadSceneImmediate("GamePlay");
    // Started before the other load, so it would hold that one up if loads had to finish in the
    // order they were started.
    AsyncOperation held = SceneManager::LoadSceneAsync("Boss", LoadSceneMode::Additive);
    held.SetAllowSceneActivation(false);
    AsyncOperation other = SceneManager::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    // Two frames of progress and one for activation.
    Step(3);
    EXPECT_TRUE(other.isDone());
    EXPECT_FALSE(held.isDone());
}

TEST_F(SceneTest, PersistentObjectsSurviveSingleLoads) {
    SceneManager::LoadSceneImmediate("MainMenu");
    GameObject* keeper = CreateObject("keeper");
    CreateObject("keeperChild", keeper);
    // Moves the object with its children into a scene of its own, which single loads leave alone.
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("GamePlay");
    Step();
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_NE(GameObject::Find("keeper/keeperChild"), nullptr);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the persistent scene is not counted";
}

TEST_F(SceneTest, ObjectsMadeByABuilderBelongToItsSceneEvenWhenNotActive) {
    Scene game = SceneManager::LoadSceneImmediate("GamePlay");
    SceneManager::RegisterScene("Extra", [] { GameObject::Create("extraObject"); });
    Scene extra = SceneManager::LoadSceneImmediate("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(GameObject::Find("extraObject")->scene(), extra);
    // Created outside a builder, so it goes to the active scene, which is still GamePlay.
    EXPECT_EQ(CreateObject("later")->scene(), game);
    EXPECT_EQ(SceneManager::GetSceneAt(1), extra);
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(extra.buildIndex()), extra);
}

// Depends on a field that its builder sets after adding the component, and notes in Awake whether
// the field was there.
class NeedsField : public Behaviour {
    ENGINE_COMPONENT(NeedsField)
public:
    Ref<GameObject> panel;
    bool sawPanel = false;
    bool childAwake = false;
    void Awake() override {
        sawPanel = static_cast<bool>(panel);
        // Switches the panel off while the scene is waking, so the test can check that the rest of
        // the waking does not switch it on again.
        if (panel) panel->SetActive(false);
        // Created during the waking and not by the builder, to find out which scene such an object
        // joins.
        spawned = GameObject::Create("spawnedInAwake");
    }
    Ref<GameObject> spawned;
};

TEST_F(SceneTest, BuilderObjectsWakeAfterTheBuilderSetTheirFields) {
    SceneManager::RegisterScene("Menu", [] {
        GameObject* ui = GameObject::Create("ui");
        auto* manager = ui->AddComponent<NeedsField>();
        EXPECT_FALSE(ui->activeInHierarchy()) << "asleep while the builder runs";
        // The field is set after AddComponent has returned. If Awake ran inside that call, it
        // would find the panel missing.
        manager->panel = GameObject::Create("panel", ui->transform());
    });
    // Makes GamePlay the active scene, so an object that wrongly joined the active scene could be
    // told from one that belongs to Menu.
    SceneManager::LoadScene("GamePlay");
    Step();
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    Step();
    auto* manager = Object::FindObjectOfType<NeedsField>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->sawPanel);
    EXPECT_FALSE(manager->panel->activeSelf());
    EXPECT_TRUE(manager->gameObject()->activeInHierarchy());
    EXPECT_EQ(manager->spawned->scene().name(), "Menu") << "made while the scene woke: it belongs to it";
}

TEST_F(SceneTest, TimeSinceLevelLoadRestartsOnSingleLoads) {
    SceneManager::LoadSceneImmediate("MainMenu");
    Step(10);
    // Ten frames of 0.02 s.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.2f, 1e-6f);
    SceneManager::LoadScene("GamePlay");
    // The load comes at the end of this frame and the clock restarts there, so the frame itself
    // does not count. The five that follow give 0.1.
    Step();
    Step(5);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-6f);
    SceneManager::LoadScene("Boss", LoadSceneMode::Additive);
    Step();
    // One more frame on top of 0.1; a restart would have given a value near 0.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.12f, 1e-6f) << "additive loads leave it alone";
}

TEST_F(SceneTest, LoadByBuildIndex) {
    const int index = SceneManager::GetSceneByName("x").buildIndex();  // invalid scene → -1
    EXPECT_EQ(index, -1);
    SceneManager::LoadScene(0);  // first registered in this process
    Step();
    // Which scene has index 0 depends on what this process registered first, so the test compares
    // the index and not a name.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(SceneTest, UnloadingTheOnlySceneIsRefused) {
    Scene game = SceneManager::LoadSceneImmediate("GamePlay");
    Testing::LogCapture log;
    AsyncOperation op = SceneManager::UnloadSceneAsync(game);
    // A refused unload is done at once, so code that waits for the operation does not hang.
    EXPECT_TRUE(op.isDone());
    Step();
    EXPECT_TRUE(game.isLoaded());
    EXPECT_TRUE(log.Contains("only loaded scene", LogLevel::Warning));
}

TEST_F(SceneTest, ResetClearsSceneEventSubscribers) {
    Runtime::Reset();
    EXPECT_TRUE(SceneManager::sceneLoaded.empty());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // A reset leaves one empty default scene behind, so there is an active scene even before any
    // load.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

}  // namespace
