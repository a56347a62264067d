// The AI state machine over a small entity: the order of a change of state, which polled transition wins, event
// transitions, idle controllers, typed views of stored lists and the rewiring that follows port connections.
#include "game/city/ai/BehaviourController.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Behaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Vorbek::AI::BehaviourState;
using Vorbek::AI::EventTransition;

using Vorbek::AI::BehaviourController;
using Vorbek::AI::BehaviourGraph;

using Vorbek::AI::StateSystem::EntityHandler;
using Vorbek::AI::StateSystem::EventDecision;
using Vorbek::AI::StateSystem::ProcessedDecision;
using Vorbek::AI::StateSystem::ProcessedTransition;
using Vorbek::AI::StateSystem::StateAction;

namespace {

// The entity under test. The recording actions and the signal write to the same log, so one list
// shows how state actions and subscriptions were interleaved.
class Walker : public Engine::Behaviour {
    ENGINE_COMPONENT(Walker)
public:
    std::vector<std::string> log;
};

class Other : public Engine::Behaviour {
    ENGINE_COMPONENT(Other)
};

class WalkerState : public BehaviourState<Walker> {
    ENGINE_NODE(WalkerState)
public:
    WalkerState() : BehaviourState<Walker>("WalkerState") {}
};

class WalkerGraph : public BehaviourGraph<Walker> {
    ENGINE_NODE_GRAPH(WalkerGraph)
public:
    // The display name "Walkers" ends up in the error text that the test of a missing start state
    // looks for.
    WalkerGraph() : BehaviourGraph<Walker>("Walkers") {}
};

// Writes "<tag> enter|exit|update" into the entity's log.
class Recording : public StateAction<Walker> {
public:
    explicit Recording(std::string tag) : tag_(std::move(tag)) {}
    void OnStateEnter(Walker* w) override { w->log.push_back(tag_ + " enter"); }
    void OnStateExit(Walker* w) override { w->log.push_back(tag_ + " exit"); }
    void OnStateUpdate(Walker* w) override { w->log.push_back(tag_ + " update"); }

private:
    std::string tag_;
};

class OtherAction : public StateAction<Other> {
public:
    void OnStateEnter(Other*) override {}
    void OnStateExit(Other*) override {}
    void OnStateUpdate(Other*) override {}
};

// A decision with a fixed answer that counts how often it is asked. The count shows where an
// evaluation stopped, which the resulting state alone can't tell.
class Answer : public ProcessedDecision<Walker> {
public:
    explicit Answer(bool value) : value(value) {}
    bool GetDecision(Walker*) override {
        ++asked;
        return value;
    }
    bool value;
    int asked = 0;
};

class OtherDecision : public ProcessedDecision<Other> {
public:
    bool GetDecision(Other*) override { return false; }
};

// Raised by the test; logs the subscriptions into the entity's log.
class Signal : public EventDecision<Walker> {
public:
    // One handler is kept per walker, since emplace leaves an existing entry alone. When two
    // states listen to the same signal, the old one must unsubscribe before the new one
    // subscribes, or the new handler would be logged but not stored.
    void Subscribe(Walker* w, EntityHandler<Walker> h) override {
        w->log.push_back("subscribe");
        handlers.emplace(w, h);
    }
    void Unsubscribe(Walker* w, EntityHandler<Walker> h) override {
        w->log.push_back("unsubscribe");
        auto it = handlers.find(w);
        // The entry goes when the given handler equals the stored one, so an unsubscription by a
        // different transition leaves the current listener in place.
        if (it != handlers.end() && it->second == h) handlers.erase(it);
    }
    void Raise(Walker* w) {
        auto it = handlers.find(w);
        if (it != handlers.end()) it->second(w);
    }
    std::map<Walker*, EntityHandler<Walker>> handlers;
};

class BehaviourControllerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        walker = CreateWith<Walker>("Walker");
        graph = std::make_unique<WalkerGraph>();
    }
    void TearDown() override {
        // The graph goes before the assets because its states refer to actions and decisions that
        // `assets` owns, and both go before the world that holds the walker.
        graph.reset();
        assets.clear();
        TestWorld::TearDown();
    }
    // Gives the state one Recording that carries the state's own name, so "idle exit" in the log
    // and name() of the current state point to the same state.
    WalkerState* AddState(const std::string& tag) {
        auto* state = graph->AddNode<WalkerState>();
        state->SetName(tag);
        state->SetActions({Keep<Recording>(tag)});
        return state;
    }
    template <typename A, typename... Args>
    A* Keep(Args&&... args) {
        auto asset = std::make_unique<A>(std::forward<Args>(args)...);
        A* raw = asset.get();
        assets.push_back(std::move(asset));
        return raw;
    }
    // A polled transition from `from`, its ports wired to the destinations (null leaves a port unconnected).
    ProcessedTransition<Walker>* Link(WalkerState* from, std::vector<Engine::Ref<ProcessedDecision<Walker>>> decisions,
                                      WalkerState* onTrue, WalkerState* onFalse = nullptr) {
        auto* t = from->CreateProcessedTransition();
        // Counted after the transition was created, so the first one gets the ports "True1" and
        // "False1", the second "True2" and "False2". The removal test looks the ports up by these
        // names.
        const std::string n = std::to_string(from->ProcessedTransitions().size());
        // The names must be set before the ports are connected: a connection finds its transition
        // through the port name stored there, so without it the destinations would not be filled
        // in.
        t->TruePortName = "True" + n;
        t->FalsePortName = "False" + n;
        t->SetDecisions(std::move(decisions));
        Engine::NodePort* truePort = from->AddInstanceOutput(Engine::ConnectionType::Override, t->TruePortName);
        Engine::NodePort* falsePort = from->AddInstanceOutput(Engine::ConnectionType::Override, t->FalsePortName);
        if (onTrue) truePort->Connect(onTrue->GetInputPort(WalkerState::EnterPort));
        if (onFalse) falsePort->Connect(onFalse->GetInputPort(WalkerState::EnterPort));
        return t;
    }
    // Like Link, but with one port, "Event1" for the first transition. A null `to` still gives a
    // transition that subscribes, which shows in the log, but it has no state to lead to.
    EventTransition<Walker>* LinkEvent(WalkerState* from, Signal* signal, WalkerState* to) {
        auto* t = from->CreateEventTransition();
        t->m_PortName = "Event" + std::to_string(from->EventTransitions().size());
        t->SetDecisions({signal});
        Engine::NodePort* port = from->AddInstanceOutput(Engine::ConnectionType::Override, t->m_PortName);
        if (to) port->Connect(to->GetInputPort(WalkerState::EnterPort));
        return t;
    }
    std::vector<std::string> TakeLog() { return std::exchange(walker->log, {}); }

    Walker* walker = nullptr;
    std::unique_ptr<WalkerGraph> graph;
    std::vector<std::unique_ptr<Engine::DataAsset>> assets;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(BehaviourControllerTest, AChangeOfStateExitsUnsubscribesEntersSubscribesAndTheNewUpdatesRunNextTick) {
    WalkerState* idle = AddState("idle");
    WalkerState* chase = AddState("chase");
    Signal* signal = Keep<Signal>();
    LinkEvent(idle, signal, nullptr);
    LinkEvent(chase, signal, nullptr);
    // With no decisions the condition counts as true, so idle is left on the first tick. The event
    // transitions above have no destination; they are there for their subscription lines.
    Link(idle, {}, chase);
    graph->StartState = idle;

    BehaviourController<Walker> controller(walker, graph.get());
    EXPECT_EQ(TakeLog(), (Log{"idle enter", "subscribe"})) << "the start state is entered by the constructor";
    controller.ProcessUpdate();
    // The update comes before the transitions are polled, so the state being left still gets its
    // update in the tick that ends it.
    EXPECT_EQ(TakeLog(), (Log{"idle update", "idle exit", "unsubscribe", "chase enter", "subscribe"}));
    EXPECT_EQ(controller.CurrentState(), chase);
    controller.ProcessUpdate();
    EXPECT_EQ(TakeLog(), (Log{"chase update"})) << "a state without polled transitions is never left by a tick";
}

// Each row gives the start state two polled transitions and runs one tick. `secondAsked` tells
// whether the first transition ended the search: a destination that is absent or equal to the
// current state does not count as a change.
TEST_F(BehaviourControllerTest, TheFirstTransitionThatChangesTheStateWinsAndLaterOnesAreNotAsked) {
    struct Case {
        const char* name;
        bool firstAnswer;
        bool firstLeadsNowhere;   // true destination none
        bool firstLeadsHome;      // true destination is the current state
        const char* expected;     // state after one tick
        int secondAsked;
    };
    for (const Case& c : {Case{"first true wins", true, false, false, "a", 0},
                          Case{"first false, no false destination", false, false, false, "b", 1},
                          Case{"first true but leads to none", true, true, false, "b", 1},
                          Case{"first true but leads home", true, false, true, "b", 1}}) {
        SCOPED_TRACE(c.name);
        graph = std::make_unique<WalkerGraph>();
        WalkerState* start = AddState("start");
        WalkerState* a = AddState("a");
        WalkerState* b = AddState("b");
        Answer* first = Keep<Answer>(c.firstAnswer);
        Answer* second = Keep<Answer>(true);
        // In the third row the port stays unconnected, so a true answer has no destination; in the
        // fourth it leads back to `start`. In both, the tick goes on to the second transition and
        // ends in b.
        Link(start, {first}, c.firstLeadsNowhere ? nullptr : (c.firstLeadsHome ? start : a));
        Link(start, {second}, b);
        graph->StartState = start;
        BehaviourController<Walker> controller(walker, graph.get());
        controller.ProcessUpdate();
        EXPECT_EQ(controller.CurrentState()->name(), c.expected);
        EXPECT_EQ(first->asked, 1);
        EXPECT_EQ(second->asked, c.secondAsked);
    }
}

TEST_F(BehaviourControllerTest, DecisionsStopAtTheFirstFalseAndNoDecisionsMeansTrue) {
    WalkerState* start = AddState("start");
    WalkerState* yes = AddState("yes");
    WalkerState* no = AddState("no");
    Answer* f = Keep<Answer>(false);
    Answer* never = Keep<Answer>(true);
    auto* t = Link(start, {f, never}, yes, no);
    EXPECT_FALSE(t->CheckCondition(walker));
    EXPECT_EQ(never->asked, 0);
    auto* empty = Link(start, {}, yes);
    EXPECT_TRUE(empty->CheckCondition(walker));

    graph->StartState = start;
    BehaviourController<Walker> controller(walker, graph.get());
    // The tick polls t first: f says no, and the false port leads to `no`. The later transition to
    // `yes` would hold as well, but the state has already changed.
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), no) << "a false answer takes the false destination";
}

TEST_F(BehaviourControllerTest, AGraphWithoutStartStateLogsAndLeavesTheControllerIdle) {
    AddState("lonely");
    // Capturing has to begin before the controller is made, because the constructor is what
    // reports the missing start state.
    Engine::Testing::LogCapture logs;
    BehaviourController<Walker> controller(walker, graph.get());
    EXPECT_TRUE(logs.Contains("Start state of Walkers is null ", Engine::LogLevel::Error));
    // A tick without a current state does nothing. The empty log also shows that "lonely" was not
    // picked as a substitute start state.
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), nullptr);
    EXPECT_TRUE(TakeLog().empty());

    BehaviourController<Walker> none(walker, nullptr);
    EXPECT_TRUE(logs.Contains("Start state of  is null ", Engine::LogLevel::Error)) << "no graph: empty display text";
}

TEST_F(BehaviourControllerTest, SettingTheCurrentStateAgainRunsNothingAndDestructionExitsTheState) {
    WalkerState* idle = AddState("idle");
    graph->StartState = idle;
    {
        BehaviourController<Walker> controller(walker, graph.get());
        TakeLog();
        controller.SetCurrentState(idle);
        EXPECT_TRUE(TakeLog().empty());
        // False means that no change took place, which matches the polling rule that a transition
        // leading home does not end the search.
        EXPECT_FALSE(controller.TransitionToState(idle));
    }
    // The controller's scope has ended by now, so this line comes from its destructor.
    EXPECT_EQ(TakeLog(), (Log{"idle exit"}));
}

TEST_F(BehaviourControllerTest, SetBehaviourGraphLeavesTheOldStateAndStartsTheNewGraph) {
    WalkerState* idle = AddState("idle");
    graph->StartState = idle;
    BehaviourController<Walker> controller(walker, graph.get());
    auto second = std::make_unique<WalkerGraph>();
    auto* other = second->AddNode<WalkerState>();
    other->SetActions({Keep<Recording>("other")});
    second->StartState = other;
    TakeLog();
    controller.SetBehaviourGraph(second.get());
    EXPECT_EQ(TakeLog(), (Log{"idle exit", "other enter"}));
    EXPECT_EQ(controller.Behaviour(), second.get());

    auto empty = std::make_unique<WalkerGraph>();
    Engine::Testing::LogCapture logs;
    // A graph without a start state is accepted here in silence and leaves no current state,
    // whereas the constructor logs an error in the same situation.
    controller.SetBehaviourGraph(empty.get());
    EXPECT_EQ(controller.CurrentState(), nullptr);
    EXPECT_EQ(logs.Count("Start state"), 0);
}

TEST_F(BehaviourControllerTest, EventTransitionsFireAtOnceAndOnlyForSubscribedEntities) {
    WalkerState* idle = AddState("idle");
    WalkerState* alert = AddState("alert");
    // Both transitions listen to one signal. The walker's handler slot passes from idle's
    // transition to alert's on the first raise, which is why the second raise reaches toNowhere.
    Signal* signal = Keep<Signal>();
    EventTransition<Walker>* toAlert = LinkEvent(idle, signal, alert);
    EventTransition<Walker>* toNowhere = LinkEvent(alert, signal, nullptr);
    graph->StartState = idle;
    BehaviourController<Walker> controller(walker, graph.get());
    EXPECT_EQ(toAlert->TransitionActivateEvents.count(walker), 1u);
    TakeLog();

    signal->Raise(walker);
    EXPECT_EQ(controller.CurrentState(), alert) << "outside any tick";
    EXPECT_EQ(toAlert->TransitionActivateEvents.count(walker), 0u) << "leaving unsubscribed the entity";
    // Bypasses the signal and calls the transition that has already been left. Its entry for the
    // walker is gone, so alert stays current.
    toAlert->EventInvoke(walker);
    EXPECT_EQ(controller.CurrentState(), alert) << "an event for an unsubscribed entity changes nothing";

    // Event and polled transitions differ here: a polled one without a destination is skipped,
    // while an event one without a destination ends the current state.
    signal->Raise(walker);
    EXPECT_EQ(controller.CurrentState(), nullptr) << "an event transition without destination leaves it idle";
    EXPECT_EQ(toNowhere->TransitionActivateEvents.count(walker), 0u);
    TakeLog();
    controller.ProcessUpdate();
    EXPECT_TRUE(TakeLog().empty());
    controller.SetCurrentState(idle);
    EXPECT_EQ(TakeLog(), (Log{"idle enter", "subscribe"}));
}

TEST_F(BehaviourControllerTest, TypedViewsKeepOnlyLiveEntriesOfTheEntityType) {
    WalkerState* start = AddState("start");
    WalkerState* next = AddState("next");
    Recording* kept = Keep<Recording>("kept");
    Recording* dropped = Keep<Recording>("dropped");
    // Written straight into the stored field, so the typed view does not follow until
    // OnAfterDeserialize rebuilds it. Of the four entries, kept and dropped remain.
    start->m_Actions = {kept, nullptr, Keep<OtherAction>(), dropped};
    start->OnAfterDeserialize();
    ASSERT_EQ(start->Actions().size(), 2u) << "empty and foreign actions are left out";

    // Destroyed after the view was built: skipped when called.
    for (auto& a : assets) {
        // Resetting the owner destroys the action while its slot in `assets` stays, now null. The
        // view was built earlier and has to notice by itself that the target is gone.
        if (a.get() == dropped) a.reset();
    }
    start->OnStateEnter(walker);
    EXPECT_EQ(TakeLog(), (Log{"kept enter"}));

    // A stored plain transition runs as a typed one with the same fields.
    auto plain = std::make_shared<ProcessedTransition<>>();
    Answer* yes = Keep<Answer>(true);
    plain->m_Decisions = {yes, nullptr, Keep<OtherDecision>()};
    plain->m_TrueState = next;
    // The node has no ports named "T" and "F". The names are carried over as they are, and the
    // destination comes from the stored state field.
    plain->TruePortName = "T";
    plain->FalsePortName = "F";
    start->m_ProcessedTransitions = {plain};
    start->OnAfterDeserialize();
    ASSERT_EQ(start->ProcessedTransitions().size(), 1u);
    auto typed = start->ProcessedTransitions()[0];
    EXPECT_EQ(typed->TrueState(), next);
    EXPECT_EQ(typed->FalseState(), nullptr);
    EXPECT_EQ(typed->TruePortName, "T");
    EXPECT_EQ(typed->FalsePortName, "F");
    EXPECT_EQ(typed->Decisions().size(), 1u);

    graph->StartState = start;
    BehaviourController<Walker> controller(walker, graph.get());
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), next);
    EXPECT_EQ(yes->asked, 1);
}

TEST_F(BehaviourControllerTest, ConnectionsRewireTheTransitionsThatOwnThePorts) {
    WalkerState* start = AddState("start");
    WalkerState* a = AddState("a");
    WalkerState* b = AddState("b");
    // Link sets no destinations itself; both come from the connections it makes.
    auto* t = Link(start, {}, a, b);
    EXPECT_EQ(t->TrueState(), a);
    EXPECT_EQ(t->FalseState(), b);
    EXPECT_EQ(start->GetOutputPort(t->TruePortName)->GetOutputValue(), a) << "a port's value is the state it leads to";

    start->GetOutputPort(t->TruePortName)->ClearConnections();
    EXPECT_EQ(t->TrueState(), nullptr);
    EXPECT_EQ(t->FalseState(), b);
    start->GetOutputPort(t->TruePortName)->Connect(b->GetInputPort(WalkerState::EnterPort));
    EXPECT_EQ(t->TrueState(), b);

    // A transition without its ports keeps its destinations.
    auto* loose = start->CreateProcessedTransition();
    loose->SetTrueState(a);
    loose->TruePortName = "missing";
    // Clearing t's false port triggers a rewiring while `loose` names a port that does not exist;
    // its destination must survive that.
    start->GetOutputPort(t->FalsePortName)->ClearConnections();
    EXPECT_EQ(loose->TrueState(), a);

    // Index 0 is t, the first one created. Its two ports go with it, and the typed view and the
    // stored list shrink together, leaving `loose` in both.
    start->RemoveProcessedTransitionAt(0);
    EXPECT_FALSE(start->HasPort("True1"));
    EXPECT_FALSE(start->HasPort("False1"));
    ASSERT_EQ(start->ProcessedTransitions().size(), 1u);
    EXPECT_EQ(start->m_ProcessedTransitions.size(), 1u);

    Signal* signal = Keep<Signal>();
    auto* e = LinkEvent(start, signal, a);
    EXPECT_EQ(e->DestinationState(), a);
    start->RemoveEventTransitionAt(0);
    EXPECT_FALSE(start->HasPort("Event1"));
    EXPECT_TRUE(start->EventTransitions().empty());
}

TEST_F(BehaviourControllerTest, EditingInterfacesKeepOnlyStatesOfTheSameEntityType) {
    WalkerState* start = AddState("start");
    graph->SetStartState(start);
    EXPECT_EQ(graph->StartState.Get(), start);
    EXPECT_EQ(start->graph(), graph.get());

    // A state for another entity type. It shares the untyped interface with WalkerState, so the
    // editing calls accept it as an argument and have to check the entity type when they run.
    struct OtherState : BehaviourState<Other> {
        ENGINE_NODE(OtherState)
    };
    OtherState foreign;
    // An unsuitable state replaces the earlier start state with null; the old value is not kept.
    graph->SetStartState(&foreign);
    EXPECT_EQ(graph->StartState.Get(), nullptr);

    auto* t = start->CreateProcessedTransition();
    Vorbek::AI::StateSystem::IProcessedTransition* edit = t;
    edit->SetTrueState(static_cast<Vorbek::AI::StateSystem::IBehaviourState*>(start));
    EXPECT_EQ(t->TrueState(), start);
    edit->SetTrueState(static_cast<Vorbek::AI::StateSystem::IBehaviourState*>(&foreign));
    EXPECT_EQ(t->TrueState(), nullptr);
    EXPECT_EQ(t->m_TrueState.Get(), nullptr);

    // Transitions of another state's list are accepted; anything else empties the list.
    auto* second = start->CreateProcessedTransition();
    // The list is replaced and not appended to: start had t and `second`, and is left with
    // `second`.
    start->SetProcessedTransitions(std::vector<Vorbek::AI::StateSystem::IProcessedTransition*>{second});
    EXPECT_EQ(start->ProcessedTransitions().size(), 1u);
    ProcessedTransition<Other> alien;
    start->SetProcessedTransitions(std::vector<Vorbek::AI::StateSystem::IProcessedTransition*>{&alien});
    EXPECT_TRUE(start->ProcessedTransitions().empty());
}
