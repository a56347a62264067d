// Event<Args...>: subscription order, snapshots, removal of one matching subscription.
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Shared by the free functions, Listener and the lambdas, and cleared in SetUp because it outlives
// each test.
std::vector<std::string> g_log;
void Free(int v) { g_log.push_back("free" + std::to_string(v)); }
void Other(int v) { g_log.push_back("other" + std::to_string(v)); }

struct Listener {
    std::string name;
    void On(int v) { g_log.push_back(name + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(EventTest, CallsInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Event<int> e;
    Listener a{"a"};
    e += Free;
    e += Bind(&a, &Listener::On);
    e += Free;
    e.Invoke(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"free1", "a1", "free1"}));
}

TEST_F(EventTest, RemoveTakesOutOneMatchTheLastAdded) {
    Event<int> e;
    Listener a{"a"};
    e += Free;
    e += Bind(&a, &Listener::On);
    e += Free;
    e += Other;
    // The list is Free, a, Free, Other. Taking the later Free leaves free2, a2, other2; taking the
    // first would give a2, free2, other2.
    EXPECT_TRUE(e.Remove(Free));
    e.Invoke(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"free2", "a2", "other2"}));
    g_log.clear();
    e -= Bind(&a, &Listener::On);
    e -= Free;
    EXPECT_FALSE(e.Remove(Free)) << "none left";
    e.Invoke(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"other3"}));
}

TEST_F(EventTest, MemberSubscriptionsCompareByObjectAndMethod) {
    Event<int> e;
    Listener a{"a"}, b{"b"};
    e += Bind(&a, &Listener::On);
    e += Bind(&b, &Listener::On);
    // A newly made binding equals the stored one when object and method agree. The other
    // subscription has the same method but another object, so it stays.
    e -= Bind(&a, &Listener::On);
    e.Invoke(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b4"}));
}

TEST_F(EventTest, LambdasByHandleOrKey) {
    Event<int> e;
    int key = 0;
    Subscription s = e += [](int v) { g_log.push_back("lambda" + std::to_string(v)); };
    // The key's address identifies the subscription, so it can be removed later without keeping a
    // handle.
    e += Delegate<int>::Keyed(&key, [](int v) { g_log.push_back("keyed" + std::to_string(v)); });
    e += Delegate<int>::Keyed(&key, [](int v) { g_log.push_back("keyed2-" + std::to_string(v)); });
    EXPECT_FALSE(e.Remove(Delegate<int>([](int) {}))) << "a fresh lambda matches nothing";
    // The empty body does not matter, since only the key is compared. Both keyed subscriptions
    // match, and the last added, "keyed2-", is the one that goes.
    EXPECT_TRUE(e.Remove(Delegate<int>::Keyed(&key, [](int) {})));
    e.Invoke(5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"lambda5", "keyed5"}));
    g_log.clear();
    EXPECT_TRUE(e.Remove(s));
    // A handle is good for one removal; the second finds nothing.
    EXPECT_FALSE(e.Remove(s));
    e.Invoke(6);
    EXPECT_EQ(g_log, (std::vector<std::string>{"keyed6"}));
}

TEST_F(EventTest, ChangesDuringACallAffectOnlyLaterCalls) {
    Event<int> e;
    // Declared ahead of the first lambda, which captures it by reference; it is filled in only
    // when the second subscription is made.
    Subscription second;
    e += [&](int v) {
        g_log.push_back("first" + std::to_string(v));
        e.Remove(second);
        e += [](int w) { g_log.push_back("added" + std::to_string(w)); };
    };
    second = e += [](int v) { g_log.push_back("second" + std::to_string(v)); };
    e.Invoke(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first1", "second1"})) << "removed during the call: still called";
    g_log.clear();
    e.Invoke(2);
    // The first call removed "second" and added one "added". This call adds another, which again
    // has to wait for the next call, so "added2" appears just once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"first2", "added2"}));
}

TEST_F(EventTest, ClearCountAndCopiesStartEmpty) {
    Event<int> e;
    e += Free;
    e += Other;
    EXPECT_EQ(e.count(), 2u);
    // Copying an event takes no subscriptions along, so a copied component does not call the
    // original's listeners.
    Event<int> copy = e;
    EXPECT_TRUE(copy.empty());
    e.Clear();
    EXPECT_TRUE(e.empty());
    e.Invoke(1);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(EventTest, ExceptionPropagatesToTheCaller) {
    Event<> e;
    e += [] { throw Error("listener failed"); };
    e += [] { g_log.push_back("after"); };
    EXPECT_THROW(e.Invoke(), Error);
    // The exception ends the call at the first listener, so the second never runs.
    EXPECT_TRUE(g_log.empty());
}

class Watcher : public Behaviour {
    ENGINE_COMPONENT(Watcher)
public:
    int seen = 0;
    void OnPing() { ++seen; }
};

class EventWorldTest : public TestWorld {};

TEST_F(EventWorldTest, SubscriptionOfADestroyedObjectIsSkipped) {
    Event<> e;
    auto* w = CreateWith<Watcher>("w");
    auto* keep = CreateWith<Watcher>("keep");
    e += Bind(w, &Watcher::OnPing);
    e += Bind(keep, &Watcher::OnPing);
    e.Invoke();
    // Destroyed at once, without a Step, so the next Invoke already meets a dead subscriber.
    DestroyImmediate(w->gameObject());
    e.Invoke();  // must not touch the deleted watcher
    // Both calls reached it: a dead subscription is passed over and does not end the call.
    EXPECT_EQ(keep->seen, 2);
}

TEST_F(EventWorldTest, RemoveDeadDropsOnlyTheDestroyedObjectsSubscriptions) {
    Event<> e;
    auto* w = CreateWith<Watcher>("w");
    auto* keep = CreateWith<Watcher>("keep");
    int plain = 0;
    e += Bind(w, &Watcher::OnPing);
    e += Bind(keep, &Watcher::OnPing);
    // A plain lambda is tied to no object that could be destroyed, so RemoveDead leaves it and the
    // count goes from 3 to 2.
    e += [&plain] { ++plain; };
    EXPECT_EQ(e.RemoveDead(), 0u);
    DestroyImmediate(w->gameObject());
    EXPECT_EQ(e.RemoveDead(), 1u);
    EXPECT_EQ(e.count(), 2u);
    e.Invoke();
    EXPECT_EQ(keep->seen, 1);
    EXPECT_EQ(plain, 1);
}

}  // namespace
