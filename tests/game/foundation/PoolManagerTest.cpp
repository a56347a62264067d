// Object pools through the player loop: pre-creation, last-in first-out takes, refills on the 0.6 s tick, the
// maximum, before-return callbacks, IInitable calls and the mission rules.
#include "game/foundation/PoolManager.h"

#include "game/foundation/GameManager.h"
#include "game/missions/EnemyRampage.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/SpawnEnemyLevelDeath.h"
#include "game/missions/ZoneMissionManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Game::Missions::EnemyRampage;
using Game::Missions::SpawnEnemyLevelDeath;

using Engine::GameObject;
using Engine::Templates;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::GameManager;
using Game::GlobalComponent::IInitable;
using Game::GlobalComponent::PoolEventProcessor;
using Game::GlobalComponent::PoolManager;

namespace {

// Points at the running fixture's `calls` from SetUp to TearDown and is null outside that span, so
// Tracked tests it before each write. The components are built by template functions that hold no
// reference to the fixture, which is why they reach the log through a global.
std::vector<std::string>* g_calls = nullptr;

// Probe component for the pool's calls. The counters belong to one copy, while the strings of
// every copy go into the one shared log, so counts show how often a copy was called and the log
// shows in which order.
class Tracked : public Engine::Behaviour, public IInitable {
    ENGINE_COMPONENT(Tracked)
public:
    bool failInit = false;
    int inits = 0;
    int deInits = 0;
    void Init() override {
        // Counted and logged before the possible throw, so a failing Init still leaves its trace.
        // The active state is written into the text, which lets one string comparison check both
        // the order of the calls and the state in which they came.
        ++inits;
        if (g_calls) g_calls->push_back(std::string("Init active=") + (gameObject()->activeSelf() ? "1" : "0"));
        if (failInit) throw std::runtime_error("init failed");
    }
    void DeInit() override {
        ++deInits;
        if (g_calls) g_calls->push_back(std::string("DeInit active=") + (gameObject()->activeSelf() ? "1" : "0"));
    }
    void OnEnable() override {
        if (g_calls) g_calls->push_back("OnEnable");
    }
};

}  // namespace

// Fixture with one PoolManager and four templates: "Crate" logs its calls, "Plain" has no
// component, "Enemy" and "Rampage" carry the mission components. The tests take and return copies
// by template and drive time with Step or RunFor, since refills, delayed returns and reports
// happen in the player loop.
class PoolManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set before the manager exists, so calls made while copies are being created are logged
        // as well.
        g_calls = &calls;
        Templates::Register("Crate", [](GameObject& root) { root.AddComponent<Tracked>(); });
        Templates::Register("Plain", [](GameObject&) {});
        Templates::Register("Enemy", [](GameObject& root) { root.AddComponent<SpawnEnemyLevelDeath>(); });
        Templates::Register("Rampage", [](GameObject& root) { root.AddComponent<EnemyRampage>(); });
        pools = CreateWith<PoolManager>("Pools");
    }
    void TearDown() override {
        // Cleared before the world is torn down, so a component called during that teardown writes
        // nothing. The mission flag is static and would otherwise carry over into the next test.
        g_calls = nullptr;
        PoolManager::missionInProgress = false;
        TestWorld::TearDown();
    }
    // Looks up a template by the name it was registered under; "Faulty" is registered inside its
    // own test, the others in SetUp.
    static GameObject* T(const char* name) { return Templates::Get(name); }

    PoolManager* pools = nullptr;
    std::vector<std::string> calls;
};

TEST_F(PoolManagerTest, InstanceAndTemplateRules) {
    EXPECT_EQ(&PoolManager::Instance(), pools);
    // An instantiated copy is not itself a template, so pooling it has to be refused.
    GameObject* copy = Engine::Instantiate(T("Plain"));
    EXPECT_THROW(pools->InitPoolingPrefab(copy), Engine::Error);
    try {
        pools->GetFromPool(copy);
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Prefab based objects are only allowed");
    }
    Engine::Destroy(pools->gameObject());
    // Destroy is not immediate, so a step runs before the instance is asked for again.
    Step();
    try {
        PoolManager::Instance();
        ADD_FAILURE() << "no manager is left";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "PoolManager is not initialized");
    }
}

// A take with no preparation creates two copies: one is handed out and one stays vacant, giving a
// total of 2, 1 vacant and 1 in use.
TEST_F(PoolManagerTest, FirstTakeCreatesTwoAndHandsOutTheSecond) {
    GameObject* taken = pools->GetFromPool(T("Crate"), {1, 2, 3}, Engine::Quaternion::identity);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(pools->TotalItemsCount, 2);
    EXPECT_EQ(pools->VacantCount("Crate"), 1);
    EXPECT_EQ(pools->ItemInUseCount, 1);
    EXPECT_TRUE(taken->activeSelf());
    EXPECT_EQ(taken->transform()->parent(), nullptr);
    EXPECT_TRUE(taken->transform()->position().Equals({1, 2, 3}));
    EXPECT_EQ(pools->PrefabOf(taken), T("Crate"));
    const auto* config = pools->ConfigOf("Crate");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Wrapper()->name(), "Crate_Pool");
    EXPECT_EQ(config->Wrapper()->transform()->parent(), pools->transform());
    // The second copy created is the one handed out: the first still waits in the container.
    EXPECT_EQ(config->Wrapper()->transform()->childCount(), 1);

    // GetFromPoolX prepares ten copies for a new pool, so the total goes from 2 to 12. The Crate
    // pool already exists with one vacant copy, so the same call on it just takes that copy and
    // creates none.
    pools->GetFromPoolX(T("Plain"));
    EXPECT_EQ(pools->TotalItemsCount, 12);
    pools->GetFromPoolX(T("Crate"));
    EXPECT_EQ(pools->TotalItemsCount, 12) << "the first caller's count wins";
}

// Vacant copies work as a stack: a goes back first and b second, so b comes out first and a
// second.
TEST_F(PoolManagerTest, LastReturnedIsNextTaken) {
    pools->InitPoolingPrefab(T("Plain"), 4);
    GameObject* a = pools->GetFromPool(T("Plain"));
    GameObject* b = pools->GetFromPool(T("Plain"));
    ASSERT_NE(a, b);
    EXPECT_TRUE(pools->ReturnToPool(a));
    EXPECT_TRUE(pools->ReturnToPool(b));
    // A returned copy is switched off, hung under its pool's wrapper object and placed at the
    // origin, so nothing of its last use shows in the scene.
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), pools->ConfigOf("Plain")->Wrapper()->transform());
    EXPECT_TRUE(b->transform()->position().Equals(Engine::Vector3()));
    EXPECT_EQ(pools->GetFromPool(T("Plain")), b);
    EXPECT_EQ(pools->GetFromPool(T("Plain")), a);
    // Two takes, two returns and two more takes leave 2: the count follows the copies that are out
    // now, not the number of takes.
    EXPECT_EQ(pools->ItemInUseCount, 2);
}

// The first take creates two copies and the second takes the last vacant one, which queues one
// refill request. That request adds one copy per tick and leaves the queue once three are vacant.
TEST_F(PoolManagerTest, EmptiedPoolRefillsOneCopyPerTick) {
    Step();  // the refill countdown's first tick has passed with an empty queue
    pools->GetFromPool(T("Plain"));
    pools->GetFromPool(T("Plain"));
    ASSERT_EQ(pools->VacantCount("Plain"), 0);
    ASSERT_EQ(pools->FillRequestCount(), 1u);
    std::vector<int> grewAt;
    // Starting at 2 makes `step` the number of steps since the test began, the one above included.
    // The loop runs past step 122, where a fourth growth would fall, so a pool that did not stop
    // at three would be noticed.
    for (int step = 2; step <= 130; ++step) {
        int before = pools->VacantCount("Plain");
        Step();
        if (pools->VacantCount("Plain") != before) grewAt.push_back(step);
    }
    // 0.6 s ticks of 0.02 s steps (the first tick was step 1).
    EXPECT_EQ(grewAt, (std::vector<int>{32, 62, 92}));
    EXPECT_EQ(pools->VacantCount("Plain"), 3);
    EXPECT_EQ(pools->FillRequestCount(), 0u);
}

// Plain is emptied before Crate, so its request stands at the head of the queue and is completed
// before Crate gets a single copy.
TEST_F(PoolManagerTest, RequestsAreServedInTurn) {
    Step();
    pools->GetFromPool(T("Plain"));
    pools->GetFromPool(T("Plain"));
    pools->GetFromPool(T("Crate"));
    pools->GetFromPool(T("Crate"));
    ASSERT_EQ(pools->FillRequestCount(), 2u);
    // One step has already run, so these 91 steps end at step 92 and cover the ticks at 32, 62 and
    // 92. The next 30 steps reach the tick at 122, the first one that serves Crate.
    for (int i = 0; i < 31 + 30 + 30; ++i) Step();  // three ticks: the head request takes them all
    EXPECT_EQ(pools->VacantCount("Plain"), 3);
    EXPECT_EQ(pools->VacantCount("Crate"), 0);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(pools->VacantCount("Crate"), 1);
}

// With nothing vacant, a take does not wait for the refill tick. It creates a copy and hands it
// out in the same call, so the total rises to 3 while the vacant count stays 0.
TEST_F(PoolManagerTest, AnEmptyPoolMakesOneAtOnce) {
    Step();
    pools->GetFromPool(T("Plain"));
    pools->GetFromPool(T("Plain"));
    GameObject* third = pools->GetFromPool(T("Plain"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pools->TotalItemsCount, 3);
    EXPECT_EQ(pools->VacantCount("Plain"), 0);
    EXPECT_EQ(pools->FillRequestCount(), 2u) << "each take that empties the pool queues a refill";
}

TEST_F(PoolManagerTest, MaximumCount) {
    Step();
    // All 100 copies are created up front, so the loop below drains the pool without growing it.
    // The last of those takes empties the pool and so queues a refill that cannot succeed.
    pools->InitPoolingPrefab(T("Plain"), 100);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 100; ++i) taken.push_back(pools->GetFromPool(T("Plain")));
    EXPECT_EQ(pools->ConfigOf("Plain")->ItemsInUse(), 100);
    {
        // Each block has its own capture, so the warning from the failed take is not counted with
        // the one from the refill tick.
        LogCapture log;
        EXPECT_EQ(pools->GetFromPool(T("Plain")), nullptr) << "an empty pool at its maximum hands out nothing";
        EXPECT_TRUE(log.Contains("PoolManager: pool, named Plain exceed maximum object count 100",
                                 Engine::LogLevel::Warning));
    }
    {
        LogCapture log;
        for (int i = 0; i < 31; ++i) Step();  // one refill tick
        EXPECT_EQ(log.Count("exceed maximum object count"), 1);
        EXPECT_EQ(pools->VacantCount("Plain"), 0);
        EXPECT_EQ(pools->TotalItemsCount, 100);
    }
    // The request that cannot grow does not hold up the queue.
    EXPECT_EQ(pools->FillRequestCount(), 0u);
    // The maximum limits how many copies exist, not how many takes are made: once a copy is back,
    // the next take succeeds and gets that same copy.
    pools->ReturnToPool(taken[0]);
    EXPECT_EQ(pools->GetFromPool(T("Plain")), taken[0]);
}

// The order matters to components: Init finds its object already active, and DeInit runs after it
// has been switched off.
TEST_F(PoolManagerTest, InitAfterActivationAndDeInitAfterDeactivation) {
    Tracked* tracked = pools->GetFromPool<Tracked>(T("Crate"));
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->inits, 1);
    pools->ReturnToPool(tracked);
    EXPECT_EQ(tracked->deInits, 1);
    ASSERT_GE(calls.size(), 3u);
    // Just the last three entries are compared, because creating the copies may have logged calls
    // before the take.
    std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"OnEnable", "Init active=1", "DeInit active=0"}));
    // The typed form with an object template takes that object's component as the template.
    EXPECT_EQ(pools->GetFromPool<Tracked>(T("Crate"), {}, Engine::Quaternion::identity), tracked);
}

TEST_F(PoolManagerTest, AnInitErrorIsLoggedRaisedAndLeavesTheObjectTaken) {
    // The flag is set on the template, so the copies made from it fail in Init.
    Templates::Register("Faulty", [](GameObject& root) { root.AddComponent<Tracked>()->failInit = true; });
    LogCapture log;
    EXPECT_THROW(pools->GetFromPool(T("Faulty")), std::runtime_error);
    EXPECT_TRUE(log.Contains("poolmanagerException: init failed", Engine::LogLevel::Error));
    // The take is booked before Init runs. The caller gets an exception and no pointer, yet the
    // copy stays counted as in use.
    EXPECT_EQ(pools->ItemInUseCount, 1);
    EXPECT_EQ(pools->ConfigOf("Faulty")->ItemsInUse(), 1);
}

TEST_F(PoolManagerTest, BeforeReturnCallbacksRunLastFirstOnce) {
    GameObject* go = pools->GetFromPool(T("Plain"));
    std::vector<int> order;
    // Kept in a named variable so that the very same callback can be offered twice and recognised
    // the second time.
    PoolEventProcessor::PoolEvent first([&](GameObject* g) {
        EXPECT_EQ(g, go);
        EXPECT_TRUE(g->activeSelf()) << "callbacks run before the object is deactivated";
        order.push_back(1);
    });
    EXPECT_TRUE(pools->AddBeforeReturnEvent(go, first));
    EXPECT_TRUE(pools->AddBeforeReturnEvent(go, first)) << "a listed callback is not added again";
    // Registered between the other two, so running last to first meets the error in the middle.
    // Callback 1 must still run after it and the return must still succeed, with the error merely
    // logged.
    EXPECT_TRUE(pools->AddBeforeReturnEvent(go, [&](GameObject*) { throw std::runtime_error("bad callback"); }));
    EXPECT_TRUE(pools->AddBeforeReturnEvent(go, [&](GameObject*) { order.push_back(3); }));
    {
        LogCapture log;
        EXPECT_TRUE(pools->ReturnToPool(go));
        EXPECT_TRUE(log.Contains("bad callback", Engine::LogLevel::Error));
    }
    // The callback offered twice shows up once, so 3 and then 1 is the whole list.
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    order.clear();
    GameObject* again = pools->GetFromPool(T("Plain"));
    ASSERT_EQ(again, go);
    // The same copy goes out and back a second time with nothing registered, which shows that the
    // earlier callbacks were dropped after their one return.
    pools->ReturnToPool(go);
    EXPECT_TRUE(order.empty()) << "each registration serves one return";
    EXPECT_FALSE(pools->AddBeforeReturnEvent(go, first)) << "not in use";
    EXPECT_FALSE(pools->AddBeforeReturnEvent(static_cast<GameObject*>(nullptr), first));
}

TEST_F(PoolManagerTest, ReturningWhatIsNotInUse) {
    GameObject* go = pools->GetFromPool(T("Plain"));
    ASSERT_TRUE(pools->ReturnToPool(go));
    const int vacant = pools->VacantCount("Plain");
    // Returning a vacant copy again reports success but must not list it twice, or two later takes
    // would hand the same object to two users. The unchanged vacant count checks this.
    EXPECT_TRUE(pools->ReturnToPool(go)) << "a vacant copy lies under the manager";
    EXPECT_EQ(pools->VacantCount("Plain"), vacant);
    GameObject* stranger = CreateObject("Stranger");
    EXPECT_FALSE(pools->ReturnToPool(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    // The cast names the type, since ReturnToPool accepts components as well as objects.
    EXPECT_FALSE(pools->ReturnToPool(static_cast<GameObject*>(nullptr)));
    // A template is known just for copies in use; `go` is vacant by now, so the answer is null.
    EXPECT_EQ(pools->PrefabOf(go), nullptr);
    EXPECT_EQ(pools->PrefabOf(nullptr), nullptr);
}

TEST_F(PoolManagerTest, DestroyedVacantCopiesAreDropped) {
    pools->InitPoolingPrefab(T("Plain"), 2);
    GameObject* a = pools->GetFromPool(T("Plain"));
    GameObject* b = pools->GetFromPool(T("Plain"));
    pools->ReturnToPool(a);
    pools->ReturnToPool(b);
    // b was returned last and would be next out. It is destroyed at once, so the take has to pass
    // over the dead entry and reach a.
    Engine::DestroyImmediate(b);
    EXPECT_EQ(pools->GetFromPool(T("Plain")), a);
}

TEST_F(PoolManagerTest, ZoneMissionEnemiesAndRampageEnemies) {
    GameObject* enemy = pools->GetFromPool(T("Enemy"));
    // The enemy fights for a zone; with no hero in the scene its distance check fails the mission.
    auto* zone = CreateWith<Game::Missions::Mission_Zone>("Zone");
    enemy->GetComponent<SpawnEnemyLevelDeath>()->Init(zone->transform());
    // With both static mission flags set, returning a zone enemy is refused and the enemy stays
    // active and in use.
    PoolManager::missionInProgress = true;
    Game::Missions::ZoneMissionManager::missionIn_ProgressS = true;
    EXPECT_FALSE(pools->ReturnToPool(enemy));
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(pools->IsInUse(enemy));
    EXPECT_TRUE(zone->failFlag) << "the return ran the distance check instead";
    // Cleared here because TearDown resets just the other flag, and a static left set would reach
    // later tests.
    Game::Missions::ZoneMissionManager::missionIn_ProgressS = false;
    PoolManager::missionInProgress = true;
    // The second argument lets the return through while missionInProgress is still set. The
    // rampage enemy below stays in use even with that argument.
    EXPECT_TRUE(pools->ReturnToPool(enemy, true));
    EXPECT_FALSE(pools->IsInUse(enemy));
    PoolManager::missionInProgress = false;

    GameObject* rampage = pools->GetFromPool(T("Rampage"));
    EXPECT_FALSE(pools->ReturnToPool(rampage, true));
    EXPECT_TRUE(pools->IsInUse(rampage));
}

TEST_F(PoolManagerTest, DelayedReturns) {
    GameObject* go = pools->GetFromPool(T("Plain"));
    EXPECT_FALSE(pools->ReturnToPoolWithDelay(CreateObject("Stranger"), 1.0f));
    EXPECT_TRUE(pools->ReturnToPoolWithDelay(go, 1.0f));
    // 49 steps of 0.02 s make 0.98 s, so the object is still out; the next step reaches 1.0 s.
    Step(49);
    EXPECT_TRUE(pools->IsInUse(go));
    Step();
    EXPECT_FALSE(pools->IsInUse(go)) << "game time 1.0 reached";

    GameObject* again = pools->GetFromPool(T("Plain"));
    // The result is false although the return is on its way: it happens after two frame ends, not
    // during the call.
    EXPECT_FALSE(pools->ReturnToPool2(again));
    Step();
    EXPECT_TRUE(pools->IsInUse(again)) << "one frame end so far";
    Step();
    EXPECT_FALSE(pools->IsInUse(again));

    GameObject* third = pools->GetFromPool(T("Plain"));
    // `third` is in use, but a manager whose object is inactive refuses to schedule a delayed
    // return.
    pools->gameObject()->SetActive(false);
    EXPECT_FALSE(pools->ReturnToPoolWithDelay(third, 0.5f));
}

// The pool hands out the same pointer again, so the pointer alone cannot tell one take from the
// next. A pending return has to be tied to the take it was requested for.
TEST_F(PoolManagerTest, ADelayedReturnDoesNotTakeTheObjectFromItsNextUser) {
    GameObject* go = pools->GetFromPool(T("Plain"));
    ASSERT_TRUE(pools->ReturnToPoolWithDelay(go, 1.0f));
    pools->ReturnToPool2(go);
    pools->ReturnToPool(go);  // back early, by other code
    ASSERT_EQ(pools->GetFromPool(T("Plain")), go) << "and out again to someone else";
    // Runs past both the 1 s delay and the two frame ends of ReturnToPool2, so either stale
    // request would have struck by now.
    RunFor(1.5);
    EXPECT_TRUE(pools->IsInUse(go)) << "the stale returns belong to the earlier take";

    // Asked while the object is vacant: nothing to return later either.
    pools->ReturnToPool(go);
    pools->ReturnToPool2(go);
    ASSERT_EQ(pools->GetFromPool(T("Plain")), go);
    // Three steps are one more than ReturnToPool2 needs.
    Step(3);
    EXPECT_TRUE(pools->IsInUse(go));
}

TEST_F(PoolManagerTest, ItemsInUseInTakingOrder) {
    Tracked* a = pools->GetFromPool<Tracked>(T("Crate"));
    pools->GetFromPool(T("Plain"));
    Tracked* b = pools->GetFromPool<Tracked>(T("Crate"));
    Tracked* c = pools->GetFromPool<Tracked>(T("Crate"));
    // The vector's size is the limit and the result is the number of slots filled. Three Crate
    // copies are out, but two slots take just a and b; the Plain copy between them has no Tracked
    // and is passed over.
    std::vector<Tracked*> two(2, nullptr);
    EXPECT_EQ(pools->GetItemInUse(two), 2);
    EXPECT_EQ(two, (std::vector<Tracked*>{a, b}));
    std::vector<Tracked*> many(10, nullptr);
    pools->ReturnToPool(b);
    EXPECT_EQ(pools->GetItemInUse(many), 2);
    EXPECT_EQ(many[0], a);
    EXPECT_EQ(many[1], c);
}

TEST_F(PoolManagerTest, TheDebugReportEveryTenSeconds) {
    pools->IsDebug = true;
    // The report's first tick comes at the first step, so the next one is ten seconds away, and
    // each run of 10.1 s below covers one report.
    Step();  // the report's first tick (nothing in use yet)
    GameObject* go = pools->GetFromPool(T("Plain"), {}, Engine::Quaternion::identity);
    {
        LogCapture log;
        RunFor(10.1);
        ASSERT_EQ(pools->DebugArray.size(), 1u);
        // The array is filled whenever IsDebug is set; ShowDebugs decides only whether the lines
        // are also logged.
        EXPECT_EQ(pools->DebugArray[0].Get(), go);
        EXPECT_FALSE(log.Contains("Plain(Clone)")) << "written only while the debug switch is on";
    }
    GameManager::ShowDebugs = true;
    LogCapture log;
    RunFor(10.1);
    // Switched off before the check, as the flag is static. The expected text starts with 0.02
    // because the object was taken after one step.
    GameManager::ShowDebugs = false;
    EXPECT_TRUE(log.Contains("0.02 Plain(Clone)")) << "the time it was taken, a blank, its name";
}
