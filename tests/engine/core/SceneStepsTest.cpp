// Scenes built in steps: one step per frame end of an asynchronous load, objects asleep and out of sight until
// activation, steps that wait, steps that fail, and synchronous loads that run every step at once.
#include "tests/support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Steps, Awake calls and the loaded event all write to this one list, so the tests can check their
// order against each other. SetUp empties it.
std::vector<std::string> g_events;

// Shows when an object really wakes, as opposed to when its step created it.
class Waker : public Behaviour {
    ENGINE_COMPONENT(Waker)
public:
    void Awake() override { g_events.push_back("Awake " + name()); }
};

// A step that makes one named root object with a Waker.
SceneLoadStep MakeObject(const std::string& name) {
    // The step runs after this function has returned, so the callable holds its own copy of the
    // name. Returning true means the step is done; false means it must be called again.
    return {name, [name] {
                g_events.push_back("step " + name);
                GameObject::Create(name)->AddComponent<Waker>();
                return true;
            }};
}

// A step that is done at its `calls`-th call.
SceneLoadStep WaitFor(int calls, std::shared_ptr<int> counter) {
    // With calls = 3 it returns false, false, true. The counter is shared so that a test can read
    // it and set it back; nothing here resets it, and a counter left at 3 makes the step finish on
    // its next call.
    return {"wait", [calls, counter] { return ++*counter >= calls; }};
}

class SceneSteps : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_events.clear();
        SceneManager::RegisterScene("Menu", [] { GameObject::Create("menu"); });
        // Three steps, so each finished one adds a third of the 0.9 that comes before activation.
        SceneManager::RegisterSceneInSteps("Town", [] {
            return std::vector<SceneLoadStep>{MakeObject("streets"), MakeObject("houses"), MakeObject("people")};
        });
        SceneManager::sceneLoaded += [](Scene s, LoadSceneMode) { g_events.push_back("loaded " + s.name()); };
        SceneManager::LoadSceneImmediate("Menu");
        // Drops what loading the menu logged, so each test starts with an empty list.
        g_events.clear();
    }
};

}  // namespace

TEST_F(SceneSteps, AnAsyncLoadRunsOneStepPerFrameWithItsObjectsAsleepAndOutOfSight) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Town");
    op.SetAllowSceneActivation(false);
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"step streets"}));
    // One of three steps is done: 0.9 * 1 / 3 = 0.3.
    EXPECT_NEAR(op.progress(), 0.3f, 1e-6f);
    Step();
    EXPECT_NEAR(op.progress(), 0.6f, 1e-6f);
    // Built so far, but not loaded: nothing outside the load sees it.
    EXPECT_EQ(GameObject::Find("streets"), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Waker>(true).empty());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Town").IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    Step();
    EXPECT_NEAR(op.progress(), 0.9f, 1e-6f);
    // All steps are done by now; these frames show that the held load makes no progress by itself.
    Step(5);
    EXPECT_FALSE(op.isDone()) << "held at 90 %";
    // The three entries are the steps; an Awake would have added more.
    EXPECT_EQ(g_events.size(), 3u) << "nothing woke while held";

    op.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.progress(), 1.0f);
    // Objects wake in the order in which the steps made them, and the loaded event follows when
    // all of them are awake.
    EXPECT_EQ(g_events, (std::vector<std::string>{"step streets", "step houses", "step people", "Awake streets",
                                                  "Awake houses", "Awake people", "loaded Town"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Town");
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the menu is unloaded";
    ASSERT_NE(GameObject::Find("houses"), nullptr);
    EXPECT_EQ(GameObject::Find("houses")->scene(), op.scene());
}

TEST_F(SceneSteps, ActivationGetsAFrameOfItsOwnAfterTheLastStep) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Town");
    // The three steps use up three frames. Activation is allowed from the start here, yet it waits
    // for the fourth.
    Step(3);
    EXPECT_NEAR(op.progress(), 0.9f, 1e-6f);
    EXPECT_FALSE(op.isDone());
    Step();
    EXPECT_TRUE(op.isDone());
}

TEST_F(SceneSteps, AWaitingStepIsAskedAgainEachFrameAndASynchronousLoadWaitsForIt) {
    auto calls = std::make_shared<int>(0);
    SceneManager::RegisterSceneInSteps("Slow", [calls] {
        return std::vector<SceneLoadStep>{MakeObject("first"), WaitFor(3, calls), MakeObject("last")};
    });
    AsyncOperation op = SceneManager::LoadSceneAsync("Slow");
    // Frame 1 runs the first step and frame 2 asks the waiting one once. It is not done, so
    // progress stays at one step of three.
    Step(2);
    EXPECT_EQ(*calls, 1);
    EXPECT_NEAR(op.progress(), 0.3f, 1e-6f);
    // Calls two and three. The third returns true, which brings progress to two steps of three.
    Step(2);
    EXPECT_EQ(*calls, 3);
    EXPECT_NEAR(op.progress(), 0.6f, 1e-6f);
    // One frame for the last step and one for activation.
    Step(2);
    EXPECT_TRUE(op.isDone());

    // The same scene loaded at once: every step in the one frame end, the waiting one until it is done.
    *calls = 0;
    // The counter had to go back to 0 first, or the step would be done on its first call and
    // nothing would be waited for.
    SceneManager::LoadScene("Slow");
    Step();
    EXPECT_EQ(*calls, 3);
    EXPECT_NE(GameObject::Find("last"), nullptr);
    *calls = 0;
    // Loads inside the call, so the step is asked three times with no frame in between.
    SceneManager::LoadSceneImmediate("Slow");
    EXPECT_EQ(*calls, 3);
    EXPECT_NE(GameObject::Find("first"), nullptr);
}

TEST_F(SceneSteps, EachLoadGetsFreshStepsThatShareTheirOwnState) {
    int made = 0;
    SceneManager::RegisterSceneInSteps("Shared", [&made] {
        ++made;
        // Made anew each time the builder runs, and held by both steps of that run, so the child
        // step finds the root of its own load. One pointer for all loads would mix the second load
        // with the first.
        auto root = std::make_shared<GameObject*>(nullptr);
        return std::vector<SceneLoadStep>{
            {"root", [root] { return (*root = GameObject::Create("root")) != nullptr; }},
            {"child", [root] { return GameObject::Create("child", (*root)->transform()) != nullptr; }}};
    });
    SceneManager::LoadSceneImmediate("Shared");
    SceneManager::LoadSceneImmediate("Shared");
    EXPECT_EQ(made, 2);
    EXPECT_NE(GameObject::Find("root/child"), nullptr);
}

TEST_F(SceneSteps, AFailingStepIsLoggedByNameAndTheLoadGoesOn) {
    SceneManager::RegisterSceneInSteps("Broken", [] {
        return std::vector<SceneLoadStep>{
            MakeObject("before"), {"lights", []() -> bool { throw Error("no bulbs"); }}, MakeObject("after")};
    });
    Testing::LogCapture log;
    AsyncOperation op = SceneManager::LoadSceneAsync("Broken");
    // Three steps and the activation. The step that throws counts as finished and takes one frame
    // like the others; it is not tried again.
    Step(4);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(log.Contains("load step 'lights' of scene 'Broken'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("no bulbs", LogLevel::Error));
    EXPECT_NE(GameObject::Find("before"), nullptr);
    EXPECT_NE(GameObject::Find("after"), nullptr);
}

TEST_F(SceneSteps, StepsSeeTheSceneTheyBuild) {
    std::vector<std::string> seen;
    SceneManager::RegisterSceneInSteps("Seen", [&seen] {
        return std::vector<SceneLoadStep>{
            MakeObject("a"), {"look", [&seen] {
                                   const Scene building = SceneManager::GetBuildingScene();
                                   seen.push_back(building.name());
                                   // One root, because the step before this one has already added
                                   // its object to the scene being built.
                                   seen.push_back(std::to_string(building.rootCount()));
                                   seen.push_back(building.isLoaded() ? "loaded" : "not loaded");
                                   return true;
                               }}};
    });
    EXPECT_EQ(SceneManager::GetBuildingScene(), Scene()) << "outside a load";
    SceneManager::LoadSceneAsync("Seen", LoadSceneMode::Additive);
    // Two steps and the activation. The load ends inside the test, while the captured list still
    // exists.
    Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"Seen", "1", "not loaded"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "an additive load keeps the menu";
}

TEST_F(SceneSteps, ARegistrationWithoutStepsIsRefused) {
    // Refused when the scene is registered, not later when it is loaded.
    EXPECT_THROW(SceneManager::RegisterSceneInSteps("Empty", {}), Error);
}

TEST_F(SceneSteps, AResetDuringALoadDropsTheHalfBuiltScene) {
    SceneManager::LoadSceneAsync("Town");
    // Two of the three steps have run, so there are objects for the reset to remove.
    Step(2);
    Runtime::Reset();
    EXPECT_EQ(Runtime::liveObjectCount(), 0);
    // The dropped load had one step and the activation left. Five frames would be enough to finish
    // it if it had survived.
    Step(5);
    EXPECT_EQ(GameObject::Find("streets"), nullptr);
}
