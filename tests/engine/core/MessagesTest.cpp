// Named messages, delayed calls and stored bindings.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Calls methods by name in three ways: messages sent to objects, delayed invokes that run on game
// time, and bindings stored in an event. Receiver appends one line per call to its own list, and
// the tests compare that list to see who was reached, with which argument and in which order. A
// name becomes reachable through DeclareMessages, which pairs it with a member function. Where a
// name or argument doesn't fit, the tests check whether the call is ignored, logged or thrown.
class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver)
public:
    std::vector<std::string> got;
    void Ping() { got.push_back(name() + ":Ping"); }
    void Say(const std::string& s) { got.push_back(name() + ":Say " + s); }
    // Writes tenths as a whole number, 1.5 as 15 and 0.5 as 5, which keeps the decimals of
    // std::to_string out of the expected strings.
    void Speed(float f) { got.push_back(name() + ":Speed " + std::to_string(static_cast<int>(f * 10))); }
    void Count(int i) { got.push_back(name() + ":Count " + std::to_string(i)); }
    void Target(GameObject* go) { got.push_back(name() + ":Target " + (go ? go->name() : "null")); }
    // Notes the frame number, so a test can check when a delayed call ran and not just that it
    // did.
    void Tick() { got.push_back("Tick@" + std::to_string(Time::frameCount())); }

    static void DeclareMessages(MessageTable& m) {
        m.Add("Ping", &Receiver::Ping);
        m.Add("Say", &Receiver::Say);
        m.Add("Speed", &Receiver::Speed);
        m.Add("Count", &Receiver::Count);
        m.Add("Target", &Receiver::Target);
        m.Add("Tick", &Receiver::Tick);
    }
};

// Inherits its base's messages without declaring any.
class Inheriting : public Receiver {
    ENGINE_COMPONENT(Inheriting)
};

// Adds one of its own and keeps the base's.
class Extending : public Receiver {
    ENGINE_COMPONENT(Extending)
public:
    void Extra() { got.push_back("Extra"); }
    static void DeclareMessages(MessageTable& m) {
        // This static function hides the base's one of the same name, so the base's entries have
        // to be added by an explicit call.
        Receiver::DeclareMessages(m);
        m.Add("Extra", &Extending::Extra);
    }
};

class MessagesTest : public TestWorld {};

TEST_F(MessagesTest, SendMessageMatchesNameAndArgument) {
    GameObject* go = CreateObject("r");
    auto* r = go->AddComponent<Receiver>();
    go->SendMessage("Ping");
    go->SendMessage("Say", "hi");
    go->SendMessage("Speed", 1.5f);
    go->SendMessage("Count", 3);
    // Passed as the base type Object; it still matches the method that takes a GameObject pointer.
    go->SendMessage("Target", static_cast<Object*>(go));
    go->SendMessage("Ping", 42);    // a no-argument method also answers a message with one
    go->SendMessage("Count", "x");  // wrong kind: no receiver
    go->SendMessage("Nobody");
    EXPECT_EQ(r->got, (std::vector<std::string>{"r:Ping", "r:Say hi", "r:Speed 15", "r:Count 3", "r:Target r",
                                                "r:Ping"}));
    // The last argument demands a receiver. A method with the right name but the wrong kind of
    // argument doesn't count as one, so this throws where the same message was ignored above.
    EXPECT_THROW(go->SendMessage("Count", "x", true), Error);
}

TEST_F(MessagesTest, DisabledComponentsReceiveAndInheritanceWorks) {
    GameObject* go = CreateObject("r");
    auto* a = go->AddComponent<Inheriting>();
    auto* b = go->AddComponent<Extending>();
    // Disabling stops the updates but not messages, so this component still gets Ping. Extra
    // reaches just the other one, which declares it.
    a->SetEnabled(false);
    go->SendMessage("Ping");
    go->SendMessage("Extra");
    EXPECT_EQ(a->got, (std::vector<std::string>{"r:Ping"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"r:Ping", "Extra"}));
}

TEST_F(MessagesTest, BroadcastGoesDownUpwardsGoesUpSkippingInactive) {
    GameObject* root = CreateObject("root");
    GameObject* mid = CreateObject("mid", root);
    GameObject* leaf = CreateObject("leaf", mid);
    GameObject* off = CreateObject("off", root);
    auto* rr = root->AddComponent<Receiver>();
    auto* rm = mid->AddComponent<Receiver>();
    auto* rl = leaf->AddComponent<Receiver>();
    auto* ro = off->AddComponent<Receiver>();
    off->SetActive(false);

    // Both directions include the object they start from. With 1 sent down from the root and 2
    // sent up from the leaf, each object on that line gets both, while the inactive branch gets
    // neither.
    root->BroadcastMessage("Count", 1);
    leaf->SendMessageUpwards("Count", 2);
    EXPECT_EQ(rr->got, (std::vector<std::string>{"root:Count 1", "root:Count 2"}));
    EXPECT_EQ(rm->got, (std::vector<std::string>{"mid:Count 1", "mid:Count 2"}));
    EXPECT_EQ(rl->got, (std::vector<std::string>{"leaf:Count 1", "leaf:Count 2"}));
    EXPECT_TRUE(ro->got.empty());
    EXPECT_THROW(root->BroadcastMessage("Nobody", {}, true), Error);
}

TEST_F(MessagesTest, InvokeCallsAfterTheDelayOnGameTime) {
    auto* r = CreateWith<Receiver>("r");
    // At 0.02 s a step, the delay of 0.1 falls due in frame 5, hence Tick@5. Once it has run,
    // nothing is pending any more.
    r->Invoke("Tick", 0.1f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    Step(4);
    EXPECT_TRUE(r->got.empty());
    Step();
    EXPECT_EQ(r->got, (std::vector<std::string>{"Tick@5"}));
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(MessagesTest, InvokeRepeatingAndCancel) {
    auto* r = CreateWith<Receiver>("r");
    // The first call is due at 0.04, frame 2, then one every 0.06, which is three frames: 5, 8 and
    // 11. The next would come in frame 14, inside the six steps that follow the cancel.
    r->InvokeRepeating("Tick", 0.04f, 0.06f);
    Step(12);
    EXPECT_EQ(r->got, (std::vector<std::string>{"Tick@2", "Tick@5", "Tick@8", "Tick@11"}));
    r->CancelInvoke("Tick");
    Step(6);
    EXPECT_EQ(r->got.size(), 4u);
}

TEST_F(MessagesTest, InvokeKeepsGoingWhileInactiveAndEndsWithTheObject) {
    auto* r = CreateWith<Receiver>("r");
    r->Invoke("Tick", 0.04f);
    // Going inactive doesn't drop the pending call, which still arrives after two steps.
    r->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(r->got.size(), 1u);
    r->InvokeRepeating("Tick", 0.02f, 0.02f);
    // The receiver lives until the end of the next frame and its pointer must not be used after
    // that, so the test ends by counting live objects and doesn't read the list again.
    Destroy(r->gameObject());
    Step(3);  // the invoke must not reach the destroyed receiver
    EXPECT_EQ(Runtime::liveObjectCount(), 0);
}

TEST_F(MessagesTest, InvokeOfAnUndeclaredMethodIsLoggedAndNotScheduled) {
    LogCapture log;
    auto* r = CreateWith<Receiver>("r");
    // The name is looked up when Invoke is called: the error is expected without a single step.
    r->Invoke("NoSuch", 0.0f);
    EXPECT_FALSE(r->IsInvoking());
    EXPECT_TRUE(log.Contains("NoSuch", LogLevel::Error));
}

TEST_F(MessagesTest, TimeScaleZeroFreezesInvokes) {
    auto* r = CreateWith<Receiver>("r");
    r->Invoke("Tick", 0.02f);
    // Game time stands still at scale zero, so even a delay of one step never runs out, however
    // many frames pass.
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_TRUE(r->got.empty());
}

TEST_F(MessagesTest, BindingsCallByNameWithFixedOrDynamicArgument) {
    LogCapture log;
    auto* r = CreateWith<Receiver>("r");
    GameObject* panel = CreateObject("panel");
    BindingEvent<float> onValue;
    onValue.AddBinding(r, "Speed");             // takes the event's value
    onValue.AddBinding(r, "Count", 7);          // fixed argument
    onValue.AddBinding(panel, "SetActive", false);
    // An unknown name costs an error entry and nothing more; the listener added after it still
    // hears the value.
    onValue.AddBinding(r, "Missing");
    float heard = 0;
    onValue.AddListener([&heard](float v) { heard = v; });
    onValue.Invoke(0.5f);
    EXPECT_EQ(r->got, (std::vector<std::string>{"r:Speed 5", "r:Count 7"}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(heard, 0.5f);
    EXPECT_TRUE(log.Contains("Missing", LogLevel::Error));

    // The event keeps its bindings to the destroyed receiver. Invoking it again must pass over
    // them and still reach the listener.
    DestroyImmediate(r->gameObject());
    EXPECT_NO_THROW(onValue.Invoke(1.0f)) << "a destroyed target is skipped";
    EXPECT_EQ(heard, 1.0f);

    MethodBinding b(panel, "SetActive", true);
    EXPECT_TRUE(b.isValid());
    EXPECT_TRUE(b.Invoke());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(MessagesTest, ExceptionInAnInvokedMethodIsLogged) {
    class Bad : public Behaviour {
        ENGINE_COMPONENT(Bad)
    public:
        void Fail() { throw Error("invoked failure"); }
        static void DeclareMessages(MessageTable& m) { m.Add("Fail", &Bad::Fail); }
    };
    LogCapture log;
    auto* b = CreateWith<Bad>("b");
    auto* r = CreateWith<Receiver>("r");
    // Both calls are due in the same frame and the failing one is scheduled first, so the second
    // shows that the exception didn't end the processing of invokes.
    b->Invoke("Fail", 0.0f);
    r->Invoke("Tick", 0.0f);
    Step();
    EXPECT_TRUE(log.Contains("invoked failure", LogLevel::Error));
    EXPECT_EQ(r->got.size(), 1u);
}

}  // namespace
