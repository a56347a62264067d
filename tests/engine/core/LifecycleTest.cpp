// Lifecycle calls driven through the player loop.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Runs small behaviours through the player loop and checks which lifecycle calls arrive, in what
// order and in which frame. Recorder writes each of its calls into the shared list below as object
// name plus call name, and the fixture's Take hands the list over and empties it, so an
// expectation covers just the calls since the previous Take. Step advances whole frames and Frame
// one frame of a chosen length. Later tests use counting and throwing behaviours instead, and read
// their fields directly.
std::vector<std::string> g_calls;

// Records every lifecycle call as "name.Call".
class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* call) { g_calls.push_back(name() + "." + call); }
};

class LifecycleTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The list is a global and outlives each fixture object, so calls left by an earlier test
        // would show up in the next one's first Take.
        g_calls.clear();
    }
    // The exchange returns the old contents and leaves an empty list in one go; a test can
    // therefore also call it just to discard calls it doesn't care about.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FullLifeInOrder) {
    GameObject* go = CreateObject("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));

    // Awake and OnEnable already ran inside AddComponent; Start waits for the first frame and
    // comes before even FixedUpdate.
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"})) << "Start runs once";

    // The object still gets a complete frame after Destroy. OnDisable and OnDestroy follow
    // LateUpdate of that frame.
    Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = CreateObject("a");
    // Must come before AddComponent: on an active object Awake would run during the add.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotRun) {
    GameObject* go = CreateObject("a");
    auto* r = go->AddComponent<Recorder>();
    Take();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Step(2);
    EXPECT_TRUE(Take().empty()) << "no Start, no updates while disabled";
    // Start was still owed, because the component was disabled before its first frame. It now runs
    // once, after OnEnable and ahead of the updates.
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationBringsChildrenToLifeParentFirst) {
    GameObject* parent = CreateObject("p");
    parent->SetActive(false);
    GameObject* child = CreateObject("c", parent);
    GameObject* offChild = CreateObject("off", parent);
    offChild->SetActive(false);
    // The children get their components before the parent does, so the parent-first order expected
    // below has to come from the hierarchy and not from the order of adding.
    child->AddComponent<Recorder>();
    offChild->AddComponent<Recorder>();
    parent->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    // Each object finishes Awake and OnEnable before its children begin. The object named "off"
    // stays silent because its own flag is still false.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(offChild->activeInHierarchy());

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndRefsReadNull) {
    GameObject* parent = CreateObject("p");
    GameObject* child = CreateObject("c", parent);
    parent->AddComponent<Recorder>();
    Ref<Recorder> childRec = child->AddComponent<Recorder>();
    Ref<GameObject> childRef = child;
    Step();
    Take();

    Destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    Step();
    // Each phase covers both objects before the next one starts, teardown included: both OnDisable
    // calls come before the first OnDestroy.
    EXPECT_EQ(Take(), (Calls{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                             "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRec.Get(), nullptr);
    EXPECT_EQ(Runtime::liveObjectCount(), 0);
}

TEST_F(LifecycleTest, DelayedDestroyHappensAtTheFrameEndAfterTheDelay) {
    GameObject* go = CreateObject("a");
    Ref<GameObject> ref = go;
    Destroy(go, 0.1f);
    // A step is 0.02 s, so four steps reach 0.08 and the fifth reaches the 0.1 delay.
    Step(4);
    EXPECT_TRUE(ref);
    Step();  // t = 0.10
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = CreateObject("a");
    auto* r = go->AddComponent<Recorder>();
    Step();
    Take();
    Destroy(r);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, OnDestroyOnlyForAwokenComponents) {
    GameObject* go = CreateObject("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // Awake never ran on the inactive object, so there is no OnDestroy to pair with it.
    DestroyImmediate(go);
    EXPECT_TRUE(Take().empty());
}

// Created during Update: starts at the next frame.
class Spawner : public Behaviour {
    ENGINE_COMPONENT(Spawner)
public:
    void Update() override {
        // Without the flag a further "s" would be created every frame, and its Awake and OnEnable
        // would mix into the second frame's calls.
        if (!spawned) {
            spawned = true;
            GameObject::Create("s")->AddComponent<Recorder>();
        }
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    CreateObject("spawner")->AddComponent<Spawner>();
    Step();
    // Awake and OnEnable run inside AddComponent, in the middle of the spawner's Update. The new
    // object doesn't join the LateUpdate of that same frame.
    EXPECT_EQ(Take(), (Calls{"s.Awake", "s.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, FrameWithoutPhysicsStepStillStarts) {
    CreateObject("a")->AddComponent<Recorder>();
    Take();
    // Half a physics step: 0.01 s is too short for a FixedUpdate, yet Start must not wait for one.
    // The second frame brings the total to 0.02 and the first FixedUpdate with it.
    Frame(0.01);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    Frame(0.01);
    EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

class Thrower : public Behaviour {
    ENGINE_COMPONENT(Thrower)
public:
    void Update() override {
        // Counted before the throw, so the field shows how often Update was entered although it
        // never returns normally.
        ++calls;
        throw Error("boom in update");
    }
    int calls = 0;
};

class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter)
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    int updates = 0;
    int lateUpdates = 0;
};

TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopTheOthers) {
    LogCapture log;
    // The counters are created on both sides of the thrower. If the exception ended the whole
    // pass, "after" would miss its updates.
    auto* before = CreateWith<Counter>("before");
    auto* thrower = CreateWith<Thrower>("thrower");
    auto* after = CreateWith<Counter>("after");
    Step(3);
    EXPECT_EQ(thrower->calls, 3);
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(after->updates, 3);
    EXPECT_EQ(after->lateUpdates, 3);
    // One entry per failing frame: the thrower isn't disabled after its first exception, and the
    // log names its object.
    EXPECT_EQ(log.Count("boom in update", LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("thrower"));
}

class ThrowingAwake : public Behaviour {
    ENGINE_COMPONENT(ThrowingAwake)
public:
    void Awake() override { throw Error("bad awake"); }
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(LifecycleTest, ExceptionInAwakeEndsOnlyThatCall) {
    LogCapture log;
    auto* t = CreateWith<ThrowingAwake>("t");
    Step(2);
    // A component whose Awake threw stays enabled and is updated like the others.
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(log.Contains("bad awake", LogLevel::Error));
}

// Behaviours without an Update are not on the per-frame lists.
class NoUpdate : public Behaviour {
    ENGINE_COMPONENT(NoUpdate)
};

TEST_F(LifecycleTest, LoopMaskFollowsOverrides) {
    EXPECT_EQ(CreateWith<NoUpdate>("n")->EngineLoopMask(), 0u);
    EXPECT_EQ(CreateWith<Counter>("c")->EngineLoopMask(), static_cast<std::uint32_t>(LoopUpdate | LoopLateUpdate));
    // Recorder also overrides Awake, Start and the enable and destroy calls, but these add no bits
    // to the mask.
    EXPECT_EQ(CreateWith<Recorder>("r")->EngineLoopMask(),
              static_cast<std::uint32_t>(LoopUpdate | LoopFixedUpdate | LoopLateUpdate));
    class TakesRootMotion : public Behaviour {
        ENGINE_COMPONENT(TakesRootMotion)
    public:
        // An empty body is enough, since the mask depends on the override being there and not on
        // what it does.
        void OnAnimatorMove() override {}
    };
    EXPECT_EQ(CreateWith<TakesRootMotion>("m")->EngineLoopMask(), static_cast<std::uint32_t>(LoopAnimatorMove));
}

TEST_F(LifecycleTest, SelfDisableInUpdateSkipsLateUpdate) {
    class SelfOff : public Behaviour {
        ENGINE_COMPONENT(SelfOff)
    public:
        // Runs while the frame is under way, so the loop has to look at the enabled state again
        // before LateUpdate and not rely on what held at the frame's start.
        void Update() override { SetEnabled(false); }
        void LateUpdate() override { ++late; }
        int late = 0;
    };
    auto* s = CreateWith<SelfOff>("s");
    Step();
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(s->late, 0);
}

}  // namespace
