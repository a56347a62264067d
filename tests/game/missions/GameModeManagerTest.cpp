// The game-mode engine through the player loop: which hooks run when, what the facade reports, and what
// survives the manager's coming and going.
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/GameModeSetter.h"
#include "game/missions/Manager.h"
#include "game/missions/RandomGameModeGetter.h"
#include "game/missions/VariableGameModeGetter.h"

#include "tests/support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

using Game::Missions::GameModeManager;
using Game::Missions::Manager;
using Game::Missions::VariableGameModeGetter;
using Vorbek::GameModes::GameMode;
using Vorbek::GameModes::Rule;
using Vorbek::GameModes::RuleInterpreter;

namespace {

// Interpreter hooks and facade notifications go into this one list, so a test can check their
// order relative to each other. It outlives a single case, which is why SetUp empties it, and
// tests clear it before a step to compare just what that step adds.
std::vector<std::string> g_log;

// Begin, end and restart are logged under the tag, while processing is merely counted: it recurs
// with the frames and would bury the order of the other hooks.
class Recorder : public RuleInterpreter {
public:
    explicit Recorder(std::string n) : tag(std::move(n)) {}
    void RuleBegin() override { g_log.push_back(tag + ".Begin"); }
    void RuleProcess() override { ++processed; }
    void RuleEnd() override { g_log.push_back(tag + ".End"); }
    void RuleRestart() override { g_log.push_back(tag + ".Restart"); }
    std::string tag;
    int processed = 0;
};

class GameModeManagerTest : public Engine::Testing::TestWorld {
protected:
    // The facade's state is static and carries over between cases. It is reset before the
    // subscriptions are made, so the notifications caused by the reset don't land in the log.
    void SetUp() override {
        TestWorld::SetUp();
        g_log.clear();
        Manager::Deactivate();
        Manager::SetCurrentMod(nullptr);
        // TearDown unsubscribes by position, so the order here (activate, deactivate, restart,
        // final) must match the indices used there.
        subs = {Manager::OnActivate += [] { g_log.push_back("OnActivate"); },
                Manager::OnDeactivate += [] { g_log.push_back("OnDeactivate"); },
                Manager::OnRestart += [] { g_log.push_back("OnRestart"); },
                Manager::OnFinal += [] { g_log.push_back("OnFinal"); }};
        // Kept apart from the list because this event passes the mode. A null mode is logged as
        // "Change none", so leaving a mode can be told from choosing one.
        modeSub = Manager::OnChangeGameMode += [](GameMode* m) { g_log.push_back(m ? "Change " + m->name() : "Change none"); };
    }
    // The world goes first, while the fixture's interpreters, rules and modes still exist, because
    // destroying an active manager calls RuleEnd on its interpreters. The closing Deactivate drops
    // the activated flag, which the facade keeps even without a manager.
    void TearDown() override {
        TestWorld::TearDown();
        Manager::OnActivate -= subs[0];
        Manager::OnDeactivate -= subs[1];
        Manager::OnRestart -= subs[2];
        Manager::OnFinal -= subs[3];
        Manager::OnChangeGameMode -= modeSub;
        Manager::Deactivate();
    }
    // The fixture keeps ownership. Growing the vector moves the unique_ptr and not the Recorder,
    // so pointers handed out earlier stay valid.
    Recorder* MakeInterpreter(const std::string& tag) {
        interpreters.push_back(std::make_unique<Recorder>(tag));
        return interpreters.back().get();
    }
    // A mode of one rule per list.
    GameMode* MakeMode(const std::string& modeName, const std::vector<std::vector<RuleInterpreter*>>& rules) {
        // Mode and rules refer to each other and to the interpreters by raw pointer. The owners
        // are the fixture's vectors, so a mode stays usable until the fixture is destroyed.
        auto mode = std::make_unique<GameMode>();
        mode->SetName(modeName);
        for (const auto& list : rules) {
            ruleAssets.push_back(std::make_unique<Rule>());
            ruleAssets.back()->m_RuleInterpreters = list;
            mode->m_rules.push_back(ruleAssets.back().get());
        }
        modes.push_back(std::move(mode));
        return modes.back().get();
    }
    // The object is inactive while the component is added, so the getter is in place before
    // activation starts the manager, which takes its first mode from it. Adding the component to
    // an active object would start it with no getter set.
    GameModeManager* MakeManager(VariableGameModeGetter* getter = nullptr) {
        Engine::GameObject* go = CreateObject("GameModeManager");
        go->SetActive(false);
        auto* m = go->AddComponent<GameModeManager>();
        m->m_VariableGameMode = getter;
        go->SetActive(true);
        return m;
    }

    std::vector<std::unique_ptr<Recorder>> interpreters;
    std::vector<std::unique_ptr<Rule>> ruleAssets;
    std::vector<std::unique_ptr<GameMode>> modes;
    // Outlives the managers the runtime destroys after each case.
    VariableGameModeGetter getter;
    std::vector<Engine::Subscription> subs;
    Engine::Subscription modeSub;
};

using Log = std::vector<std::string>;

TEST_F(GameModeManagerTest, HookTableThroughThePlayerLoop) {
    Recorder* x = MakeInterpreter("X");
    Recorder* y = MakeInterpreter("Y");
    // Y sits in two rules and an empty entry is skipped: each is in force once.
    GameMode* mode = MakeMode("Waves", {{x, y}, {nullptr, y}});
    // A null rule is tolerated as well as a null interpreter within a rule.
    mode->m_rules.push_back(nullptr);
    GameModeManager* manager = MakeManager();
    manager->SetCurrentMod(mode);
    // The list follows first appearance: {x, y}, then {nullptr, y}, then the null rule give x, y.
    EXPECT_EQ(manager->ValidateRuleInterpreters, (std::vector<RuleInterpreter*>{x, y}));
    // Choosing a mode on an inactive manager notifies but begins nothing; the begins wait for
    // activation.
    EXPECT_EQ(g_log, (Log{"Change Waves"}));

    // Inactive: Deactivate and Final do nothing, nothing is processed.
    g_log.clear();
    Manager::Final();
    manager->Final();
    manager->Deactivate();
    RunFor(0.1);
    EXPECT_EQ(g_log, Log{});
    EXPECT_EQ(x->processed, 0);

    // Restart while inactive activates: begins, OnActivate, OnRestart, no RuleRestart.
    manager->Restart();
    EXPECT_EQ(g_log, (Log{"X.Begin", "Y.Begin", "OnActivate", "OnRestart"}));
    EXPECT_TRUE(Manager::IsActivated());

    g_log.clear();
    // Activating an active manager is a no-op, so the interpreters aren't begun twice.
    manager->Activate();
    EXPECT_EQ(g_log, Log{});
    Step(5);
    EXPECT_GE(x->processed, 5);
    // Equal counts show that y, listed in two rules, is still processed once per round.
    EXPECT_EQ(x->processed, y->processed);

    // Final only notifies; processing goes on.
    const int before = x->processed;
    Manager::Final();
    Step(3);
    EXPECT_EQ(g_log, (Log{"OnFinal"}));
    EXPECT_GT(x->processed, before);

    g_log.clear();
    Manager::Restart();
    // On an active manager a restart calls RuleRestart in place of an end and begin pair, and the
    // interpreters hear of it before the facade's subscribers.
    EXPECT_EQ(g_log, (Log{"X.Restart", "Y.Restart", "OnRestart"}));

    // The same mode again: no hook, no notification.
    g_log.clear();
    manager->SetCurrentMod(mode);
    EXPECT_EQ(g_log, Log{});

    Manager::Deactivate();
    // The interpreters end before OnDeactivate is raised, just as they begin before OnActivate.
    EXPECT_EQ(g_log, (Log{"X.End", "Y.End", "OnDeactivate"}));
    EXPECT_FALSE(Manager::IsActivated());
}

TEST_F(GameModeManagerTest, SwitchingModesWhileActiveBeginsTheNewBeforeEndingTheDeparted) {
    Recorder* x = MakeInterpreter("X");
    Recorder* y = MakeInterpreter("Y");
    Recorder* z = MakeInterpreter("Z");
    GameMode* a = MakeMode("A", {{x, y}});
    GameMode* b = MakeMode("B", {{z, x}});
    GameModeManager* manager = MakeManager();
    manager->SetCurrentMod(a);
    manager->Activate();
    g_log.clear();

    Manager::SetCurrentMod(b);
    // Only the difference between the modes gets hooks: going from {x, y} to {z, x}, z is new and
    // begins, y is gone and ends, and x stays in force untouched. The notification comes last,
    // when the switch is complete.
    EXPECT_EQ(g_log, (Log{"Z.Begin", "Y.End", "Change B"}));
    EXPECT_EQ(Manager::CurrentMod(), b);

    // To no mode: everything ends, the manager stays active and processes nothing.
    g_log.clear();
    manager->SetCurrentMod(nullptr);
    EXPECT_EQ(g_log, (Log{"Z.End", "X.End", "Change none"}));
    // Being active doesn't depend on having a mode, so a mode chosen later would begin at once.
    EXPECT_TRUE(manager->IsActivated());
    const int before = x->processed;
    Step(3);
    EXPECT_EQ(x->processed, before);
}

TEST_F(GameModeManagerTest, DestroyingAnActiveManagerEndsItsInterpretersAndLeavesTheFacade) {
    Recorder* x = MakeInterpreter("X");
    GameMode* a = MakeMode("A", {{x}});
    GameMode* b = MakeMode("B", {{x}});
    getter.m_Mode = a;
    GameModeManager* manager = MakeManager(&getter);
    EXPECT_EQ(Manager::CurrentMod(), a);  // taken from the getter when made
    Manager::Activate();
    g_log.clear();

    Engine::Object::Destroy(manager->gameObject());
    Frame();
    // Destruction acts like a deactivation: the interpreter ends, then the facade notifies. No
    // "Change none" is logged, although the facade has no manager afterwards.
    EXPECT_EQ(g_log, (Log{"X.End", "OnDeactivate"}));
    EXPECT_FALSE(Manager::IsActivated());
    EXPECT_EQ(Manager::Current(), nullptr);

    g_log.clear();
    // A subscription left behind would show up here as "Change B".
    getter.SetGameMode(b);  // no longer reaches the destroyed manager
    EXPECT_EQ(g_log, Log{});
}

TEST_F(GameModeManagerTest, TheFacadeWithoutAManagerKeepsTheWishButReportsNoMode) {
    Recorder* x = MakeInterpreter("X");
    GameMode* a = MakeMode("A", {{x}});
    Manager::SetCurrentMod(a);
    Manager::Activate();
    // The facade stores the activation by itself, yet raises no OnActivate, OnRestart or OnFinal
    // while there is no manager to carry them out, as the empty log below shows.
    EXPECT_TRUE(Manager::IsActivated());
    EXPECT_EQ(Manager::CurrentMod(), nullptr);
    Manager::Restart();
    Manager::Final();
    EXPECT_EQ(g_log, Log{});

    // The next manager is activated on inclusion (its mode still empty), then takes the getter's mode and begins it.
    getter.m_Mode = a;
    GameModeManager* manager = MakeManager(&getter);
    EXPECT_TRUE(manager->IsActivated());
    // OnActivate comes with no begin before it because there were no interpreters yet. X begins
    // only when mode A reaches a manager that is already active, and that begin precedes "Change
    // A".
    EXPECT_EQ(g_log, (Log{"OnActivate", "Change none", "X.Begin", "Change A"}));

    // A later choice on the getter switches the running manager.
    GameMode* b = MakeMode("B", {});
    g_log.clear();
    getter.SetGameMode(b);
    // Mode B has no rules, so x departs and nothing begins.
    EXPECT_EQ(g_log, (Log{"X.End", "Change B"}));
}

TEST_F(GameModeManagerTest, AManagerWithAnEmptyModeRunsWithoutHooks) {
    GameMode* empty = MakeMode("Empty", {});
    // One mode has no rules at all, the other has a rule with an empty list; both must lead to an
    // empty interpreter list.
    GameMode* emptyRule = MakeMode("EmptyRule", {{}});
    GameModeManager* manager = MakeManager();
    for (GameMode* mode : {empty, emptyRule}) {
        manager->SetCurrentMod(mode);
        manager->Restart();
        Step(2);
        manager->Final();
        manager->Deactivate();
        EXPECT_TRUE(manager->ValidateRuleInterpreters.empty());
    }
    // The log spans both passes. The second mode is chosen while the manager is inactive, so its
    // change stands alone between the OnDeactivate of one pass and the OnActivate of the next, and
    // each Restart activates first.
    EXPECT_EQ(g_log, (Log{"Change Empty", "OnActivate", "OnRestart", "OnFinal", "OnDeactivate", "Change EmptyRule",
                          "OnActivate", "OnRestart", "OnFinal", "OnDeactivate"}));
}

TEST_F(GameModeManagerTest, GettersAndSetters) {
    GameMode* a = MakeMode("A", {});
    GameMode* b = MakeMode("B", {});
    Vorbek::GameModes::Inheritors::RandomGameModeGetter random;
    // With no modes to draw from, the random getter answers null.
    EXPECT_EQ(random.GetGameMode(), nullptr);
    random.m_Modes = {a, b};
    int as = 0;
    for (int i = 0; i < 1000; ++i) as += random.GetGameMode() == a ? 1 : 0;
    // For 1000 even draws the standard deviation is the root of 1000 * 0.5 * 0.5, about 16, so a
    // tolerance of 80 is some five deviations wide and a fair draw hardly ever fails.
    EXPECT_NEAR(as, 500, 80);

    VariableGameModeGetter other;
    int calls = 0;
    other.ChangeGameMode += [&](GameMode*) { ++calls; };
    auto* setter = CreateWith<Vorbek::GameModes::Inheritors::SingleGameModeSetter>("Setter");
    setter->m_ModeGetter = &other;
    setter->m_SettableGameMode = b;
    setter->SetGameMod();
    setter->SetGameMod();
    EXPECT_EQ(other.GetGameMode(), b);
    EXPECT_EQ(calls, 2);  // told also when the mode is the stored one

    Recorder* x = MakeInterpreter("X");
    // x sits in two rules beside a null entry. Both the mode and its running form must drop the
    // null and list x once.
    GameMode* twice = MakeMode("Twice", {{x}, {x, nullptr}});
    EXPECT_EQ(twice->Interpreters(), (std::vector<RuleInterpreter*>{x}));
    EXPECT_EQ(Vorbek::GameModes::RunningGameMode(twice).Interpreters(), (std::vector<RuleInterpreter*>{x}));
}

}  // namespace
