// Engine hooks of non-behaviour components (what physics, render and animation register with), and the reset.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// One log for all objects, so that the order of calls across several components can be compared.
// SetUp and Take empty it.
std::vector<std::string> g_hooks;

// Stands in for a collider: no Update, its own enabled switch, registers with a "world".
class FakeCollider : public Component {
    ENGINE_COMPONENT(FakeCollider)
public:
    Ref<FakeCollider> partner;
    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool v) { SetComponentEnabled(v); }

protected:
    void OnEngineAttached() override { Log("attached"); }
    void OnEngineAwake() override { Log("awake"); }
    void OnEngineEnable() override { Log("enable"); }
    void OnEngineDisable() override { Log("disable"); }
    void OnEngineCopied(const Component& original, const CloneMap& map) override {
        // The flag prints as 1 when the copy has an instance ID of its own. "mapped" means the
        // clone map leads from the original to this very copy by the time the hook runs.
        Log("copied from " + std::to_string(original.GetInstanceID() != GetInstanceID()) +
            (map.Find(&original) == this ? " mapped" : " unmapped"));
    }
    void OnEngineParentChanged() override { Log("parent"); }
    void OnEngineDestroy() override { Log("destroy"); }

private:
    // The name is read when the hook runs, so a copied root logs as "c(Clone)" from its first hook
    // on.
    void Log(const std::string& what) { g_hooks.push_back(name() + " " + what); }
};

class EngineHooksTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_hooks.clear();
    }
    // Returns the log and leaves it empty, so each expectation sees only the hooks since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(g_hooks, {}); }
};

using Hooks = std::vector<std::string>;

TEST_F(EngineHooksTest, LifeOfAComponent) {
    GameObject* go = CreateObject("c");
    auto* col = go->AddComponent<FakeCollider>();
    EXPECT_EQ(Take(), (Hooks{"c attached", "c awake", "c enable"}));
    col->SetEnabled(false);
    // Repeating the call must log nothing: the hook follows a change of state, not the call.
    col->SetEnabled(false);
    EXPECT_EQ(Take(), (Hooks{"c disable"}));
    col->SetEnabled(true);
    EXPECT_EQ(Take(), (Hooks{"c enable"}));
    EXPECT_TRUE(col->isEngineActive());
    go->SetActive(false);
    EXPECT_EQ(Take(), (Hooks{"c disable"}));
    // Neither this nor the reactivation below logs anything: the component is already not live
    // here, and there its own switch holds it back.
    col->SetEnabled(false);
    go->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "switched off: not live though its object is";
    col->SetEnabled(true);
    EXPECT_EQ(Take(), (Hooks{"c enable"}));

    GameObject* parent = CreateObject("p");
    // Only the parent hook is expected, because the new parent is active and the component stays
    // live.
    go->transform()->SetParent(parent->transform());
    EXPECT_EQ(Take(), (Hooks{"c parent"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Hooks{"c disable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Hooks{"c enable"}));

    // Destroying the parent takes the child along. The hooks are read after a Step, and the
    // component is disabled before it is destroyed.
    Destroy(parent);
    Step();
    EXPECT_EQ(Take(), (Hooks{"c disable", "c destroy"}));
}

TEST_F(EngineHooksTest, CopiesHearAttachedThenCopiedThenTheirActivation) {
    GameObject* go = CreateObject("c");
    auto* a = go->AddComponent<FakeCollider>();
    auto* b = CreateObject("c2", go)->AddComponent<FakeCollider>();
    a->partner = b;
    // Drops the hooks logged while building the original.
    Take();
    GameObject* copy = Object::Instantiate(go);
    // The phases run over the whole tree in turn: every component is attached, then every one is
    // told of its original, and only then does each wake and get enabled, parent before child.
    EXPECT_EQ(Take(), (Hooks{"c(Clone) attached", "c2 attached", "c(Clone) copied from 1 mapped",
                             "c2 copied from 1 mapped", "c(Clone) awake", "c(Clone) enable", "c2 awake",
                             "c2 enable"}));
    // The partner was the child's component, so the copy must point at its own child's component.
    EXPECT_EQ(copy->GetComponent<FakeCollider>()->partner.Get(),
              copy->transform()->GetChild(0)->GetComponent<FakeCollider>());
}

TEST_F(EngineHooksTest, TemplateComponentsAreAttachedButNeverLive) {
    Templates::Register("WithCollider", [](GameObject& root) { root.AddComponent<FakeCollider>(); });
    // Asking for the template builds it, which attaches the component without waking or enabling
    // it.
    Templates::Get("WithCollider");
    EXPECT_EQ(Take(), (Hooks{"WithCollider attached"}));
}

TEST_F(EngineHooksTest, DestroyingTheTransformIsRefused) {
    LogCapture log;
    GameObject* go = CreateObject("t");
    Destroy(go->transform());
    DestroyImmediate(go->transform());
    Step();
    EXPECT_NE(go->transform(), nullptr);
    // Both the deferred and the immediate form are refused, with one error each.
    EXPECT_EQ(log.Count("Transform", LogLevel::Error), 2);
}

class Mortal : public Behaviour {
    ENGINE_COMPONENT(Mortal)
public:
    void OnDisable() override { g_hooks.push_back(name() + " OnDisable"); }
    void OnDestroy() override {
        g_hooks.push_back(name() + " OnDestroy");
        GameObject::Create("made while dying");  // must not survive the reset
    }
};

TEST_F(EngineHooksTest, ResetEndsEverythingWithTheUsualCalls) {
    CreateWith<Mortal>("scene");
    GameObject* keeper = CreateObject("kept");
    keeper->AddComponent<Mortal>();
    // The reset has to reach objects that are kept across scene loads as well.
    DontDestroyOnLoad(keeper);
    Templates::Register("T", [](GameObject& root) { root.AddComponent<Mortal>(); });
    Templates::Get("T");
    Runtime::Reset();
    auto hooks = Take();
    // Exactly one call is expected, so both a skipped and a repeated OnDestroy would fail.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "scene OnDestroy"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "kept OnDestroy"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "T OnDestroy"), 0) << "templates never woke";
    // Also covers the objects that the dying components create in OnDestroy.
    EXPECT_EQ(Runtime::liveObjectCount(), 0);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
