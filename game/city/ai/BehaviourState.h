/*
 * Links states by polled and event transitions and resolves named ports into destinations. A
 * controller entering a state runs its actions, then subscribes the entity to the event
 * transitions; each tick it updates the actions and asks the polled transitions in order, and on
 * leaving it runs the exit actions and unsubscribes. The state's list setters write the stored
 * form and the typed view together, while a changed connection goes through SetupStates. States
 * and transitions are shared by the entities running the graph, so what belongs to one entity,
 * such as its callback, is kept under that entity's pointer.
 */
#pragma once
// A state of a behaviour graph and its outgoing transitions. A state is a node of the graph: other states'
// transitions connect to its "Enter" input, and each of its own transitions owns named output ports whose
// connection is the destination. Lists and references are kept twice: the stored form (what the asset holds,
// loosely typed) and a typed view for the entity type, built from it on first use and then kept.
#include "game/city/ai/IBehaviourGraph.h"
#include "game/city/ai/StateSystem.h"

#include "engine/core/Ref.h"
#include "engine/graph/Node.h"
#include "engine/graph/NodeGraph.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorbek::AI {
// Declared ahead because transitions refer to states and states in turn hold transitions.
template <typename T>
class BehaviourState;
}  // namespace Vorbek::AI

namespace Vorbek::AI::StateSystem {

// The default argument makes ProcessedTransition<> a name for the untyped stored form, which is
// the void specialisation.
template <typename T = void>
class ProcessedTransition;

// A polled transition as its state stores it: decisions asked in order, a destination for each answer.
template <>
class ProcessedTransition<void> {
public:
    // Being virtual, it also makes the stored form polymorphic, which the dynamic casts in
    // CopyTransition and InitProcessedTransitions need to recognise a typed transition.
    virtual ~ProcessedTransition() = default;
    std::vector<Engine::Ref<ProcessedDecision<>>> m_Decisions;
    Engine::Ref<Engine::Node> m_TrueState;
    Engine::Ref<Engine::Node> m_FalseState;
    // Names of output ports on the owning state; SetupStates finds the destinations through them.
    std::string TruePortName;
    std::string FalsePortName;
};

// Derives from its own stored form, so a single object can stand in both the stored and the typed
// list of a state.
template <typename T>
class ProcessedTransition : public ProcessedTransition<void>, public IProcessedTransition {
public:
    ProcessedTransition() = default;
    // Copies the stored fields only; the typed view is left unbuilt and is made from them on first
    // use.
    explicit ProcessedTransition(const ProcessedTransition<void>& stored) : ProcessedTransition<void>(stored) {}

    // True when every decision answers true (also with none); stops at the first false one.
    bool CheckCondition(T* entity) {
        for (const Engine::Ref<ProcessedDecision<T>>& decision : Decisions()) {
            ProcessedDecision<T>* d = decision.Get();
            // A reference that resolves to nothing is passed over and so counts as true: for an
            // empty reference followed by a decision answering false, the result is false because
            // of the second alone.
            if (d && !d->GetDecision(entity)) return false;
        }
        return true;
    }

    const std::vector<Engine::Ref<ProcessedDecision<T>>>& Decisions() {
        // An unset optional means not built yet, whereas a built list may be empty; a transition
        // without decisions is therefore not rebuilt at every call.
        if (!generic_Decisions) InitDecisions();
        return *generic_Decisions;
    }
    // Replaces the typed view alone; m_Decisions keeps its content at this point.
    void SetDecisions(std::vector<Engine::Ref<ProcessedDecision<T>>> decisions) { generic_Decisions = std::move(decisions); }

    Vorbek::AI::BehaviourState<T>* TrueState() {
        // The flag, not the pointer, tells whether the lookup was done, because null is a valid
        // result: no destination.
        if (!m_initTrue) InitTrueState();
        return generic_TrueState.Get();
    }
    // Writes both forms and sets the flag, so the next TrueState() returns this state without a
    // lookup.
    void SetTrueState(Vorbek::AI::BehaviourState<T>* state) {
        generic_TrueState = state;
        m_TrueState = state;
        m_initTrue = true;
    }
    // Null here means that a failed check changes nothing, and the controller goes on to its next
    // polled transition.
    Vorbek::AI::BehaviourState<T>* FalseState() {
        if (!m_initFalse) InitFalseState();
        return generic_FalseState.Get();
    }
    void SetFalseState(Vorbek::AI::BehaviourState<T>* state) {
        generic_FalseState = state;
        m_FalseState = state;
        m_initFalse = true;
    }

    const std::string& GetTruePortName() const override { return TruePortName; }
    void SetTruePortName(std::string name) override { TruePortName = std::move(name); }
    const std::string& GetFalsePortName() const override { return FalsePortName; }
    void SetFalsePortName(std::string name) override { FalsePortName = std::move(name); }
    IBehaviourState* GetTrueState() override { return TrueState(); }
    void SetTrueState(IBehaviourState* state) override {
        // A state of another entity type casts to null, which clears the destination.
        SetTrueState(dynamic_cast<Vorbek::AI::BehaviourState<T>*>(state));
    }
    IBehaviourState* GetFalseState() override { return FalseState(); }
    void SetFalseState(IBehaviourState* state) override {
        SetFalseState(dynamic_cast<Vorbek::AI::BehaviourState<T>*>(state));
    }

    void OnBeforeSerialize() {
        m_Decisions.clear();
        for (const auto& d : Decisions()) m_Decisions.emplace_back(d.Get());
        m_TrueState = TrueState();
        m_FalseState = FalseState();
    }
    void OnAfterDeserialize() {
        // Rebuilt without asking whether a view exists, since the getters would go on returning
        // one made before the load.
        InitDecisions();
        InitTrueState();
        InitFalseState();
    }

private:
    void InitDecisions() {
        // Starts a fresh list, so a second call replaces the view instead of appending to it.
        generic_Decisions.emplace();
        for (const auto& stored : m_Decisions) {
            // Empty references and decisions for another entity type fail the cast; they are left
            // out of the view and are not asked.
            if (auto* d = dynamic_cast<ProcessedDecision<T>*>(stored.Get())) generic_Decisions->emplace_back(d);
        }
    }
    void InitTrueState() {
        generic_TrueState = dynamic_cast<Vorbek::AI::BehaviourState<T>*>(m_TrueState.Get());
        // Set even when the cast gave null, so a missing or unsuitable node is not looked up
        // again.
        m_initTrue = true;
    }
    void InitFalseState() {
        generic_FalseState = dynamic_cast<Vorbek::AI::BehaviourState<T>*>(m_FalseState.Get());
        m_initFalse = true;
    }

    std::optional<std::vector<Engine::Ref<ProcessedDecision<T>>>> generic_Decisions;
    Engine::Ref<Vorbek::AI::BehaviourState<T>> generic_TrueState;
    bool m_initTrue = false;
    Engine::Ref<Vorbek::AI::BehaviourState<T>> generic_FalseState;
    bool m_initFalse = false;
};

}  // namespace Vorbek::AI::StateSystem

namespace Vorbek::AI {
// A transition that fires outside the tick, when one of its event decisions reports its event for an entity.
template <typename T>
class EventTransition : public Vorbek::AI::StateSystem::IEventTransition {
public:
    using EntityHandler = Vorbek::AI::StateSystem::EntityHandler<T>;
    using TransitionHandler = Vorbek::AI::StateSystem::TransitionHandler<T>;
    using Decision = Vorbek::AI::StateSystem::EventDecision<T>;

    // Has to be spelled out: the copy constructor below suppresses the implicit one, and
    // CreateEventTransition needs it.
    EventTransition() = default;
    // Decisions, port name and stored destination; no subscribers.
    EventTransition(const EventTransition& other)
        : m_Decisions(other.m_Decisions), m_DestinationState(other.m_DestinationState), m_PortName(other.m_PortName) {}
    EventTransition& operator=(const EventTransition&) = delete;

    std::vector<Engine::Ref<Decision>> m_Decisions;
    Engine::Ref<Vorbek::AI::BehaviourState<T>> m_DestinationState;
    std::string m_PortName;
    // The controller callback of each subscribed entity; never stored.
    std::map<T*, TransitionHandler> TransitionActivateEvents;

    void SubscribeTransitions(T* entity, const TransitionHandler& handler) {
        // There is one slot for each entity. If the entity already has a handler, try_emplace
        // keeps that one and ignores the new.
        TransitionActivateEvents.try_emplace(entity, handler);
        for (const auto& decision : Decisions()) {
            if (Decision* d = decision.Get()) d->Subscribe(entity, Invoker());
        }
    }
    // The handler argument is not used, as the entity alone is the key. The entry goes first, so
    // an event reported during the loop finds no one to call.
    void UnsubscribeTransitions(T* entity, const TransitionHandler&) {
        TransitionActivateEvents.erase(entity);
        for (const auto& decision : Decisions()) {
            if (Decision* d = decision.Get()) d->Unsubscribe(entity, Invoker());
        }
    }
    // A decision calls this with the entity its event concerns. The transition passes itself to
    // that entity's controller, which then moves to DestinationState(); an entity without an entry
    // is ignored.
    void EventInvoke(T* entity) {
        auto it = TransitionActivateEvents.find(entity);
        if (it == TransitionActivateEvents.end()) return;
        TransitionHandler handler = it->second;  // the call may unsubscribe the entity
        handler(this);
    }

    const std::vector<Engine::Ref<Decision>>& Decisions() {
        if (!generic_Decisions) InitDecisions();
        return *generic_Decisions;
    }
    void SetDecisions(std::vector<Engine::Ref<Decision>> decisions) { generic_Decisions = std::move(decisions); }

    Vorbek::AI::BehaviourState<T>* DestinationState() {
        if (!s_initDestinationState) {
            // No cast is needed, unlike in the polled transitions, because the stored reference
            // already carries the entity type.
            generic_DestinationState = m_DestinationState;
            s_initDestinationState = true;
        }
        return generic_DestinationState.Get();
    }
    void SetDestinationState(Vorbek::AI::BehaviourState<T>* state) {
        generic_DestinationState = state;
        m_DestinationState = state;
        s_initDestinationState = true;
    }

    const std::string& GetPortName() const override { return m_PortName; }
    void SetPortName(std::string name) override { m_PortName = std::move(name); }
    Vorbek::AI::StateSystem::IBehaviourState* GetDestinationState() override { return DestinationState(); }
    void SetDestinationState(Vorbek::AI::StateSystem::IBehaviourState* state) override {
        SetDestinationState(dynamic_cast<Vorbek::AI::BehaviourState<T>*>(state));
    }

    void OnBeforeSerialize() {
        // The getter runs before the assignment, so a view that was not built yet is first made
        // from the old stored list.
        m_Decisions = Decisions();
        m_DestinationState = DestinationState();
    }
    void OnAfterDeserialize() {
        InitDecisions();
        DestinationState();
    }

private:
    void InitDecisions() {
        generic_Decisions.emplace();
        for (const auto& d : m_Decisions) {
            if (d.Get()) generic_Decisions->push_back(d);
        }
    }
    // Each call builds a new handler, so Unsubscribe gets a different object from the one
    // Subscribe got, though with the same owner and number. The lambda holds a bare pointer to
    // this transition, which must therefore outlive its subscriptions.
    EntityHandler Invoker() {
        return EntityHandler(this, 0, [this](T* entity) { EventInvoke(entity); });
    }

    std::optional<std::vector<Engine::Ref<Decision>>> generic_Decisions;
    bool s_initDestinationState = false;
    Engine::Ref<Vorbek::AI::BehaviourState<T>> generic_DestinationState;
};

// A state of a graph over entity type T; each entity type subclasses it once (with ENGINE_NODE).
template <typename T>
class BehaviourState : public Engine::Node, public Vorbek::AI::StateSystem::IBehaviourState {
public:
    using Action = Vorbek::AI::StateSystem::StateAction<T>;
    using StoredTransition = Vorbek::AI::StateSystem::ProcessedTransition<>;
    using Transition = Vorbek::AI::StateSystem::ProcessedTransition<T>;
    using TransitionHandler = Vorbek::AI::StateSystem::TransitionHandler<T>;
    static constexpr const char* EnterPort = "Enter";

    explicit BehaviourState(std::string name = "State") : Engine::Node(std::move(name)) {
        // Many transitions may lead to the same state, so the input takes several connections.
        AddInput(EnterPort, "BehaviourState", Engine::ConnectionType::Multiple);
    }
    // The transitions are the copy's own (their destinations follow a graph copy).
    BehaviourState(const BehaviourState& other)
        : Engine::Node(other), m_Actions(other.m_Actions), generic_Actions(other.generic_Actions) {
        // The stored and the typed list are copied separately, so in the copy they hold different
        // objects until SetupStates or a setter makes them share again.
        for (const auto& t : other.m_ProcessedTransitions) m_ProcessedTransitions.push_back(CopyTransition(*t));
        for (const auto& t : other.m_EventTransitions)
            m_EventTransitions.push_back(std::make_shared<Vorbek::AI::EventTransition<T>>(*t));
        // A view the original has not built stays unbuilt here and is made later from the copied
        // stored list.
        if (other.generic_ProcessedTransitions) {
            generic_ProcessedTransitions.emplace();
            for (const auto& t : *other.generic_ProcessedTransitions) generic_ProcessedTransitions->push_back(std::make_shared<Transition>(*t));
        }
        if (other.generic_EventTransitions) {
            generic_EventTransitions.emplace();
            for (const auto& t : *other.generic_EventTransitions)
                generic_EventTransitions->push_back(std::make_shared<Vorbek::AI::EventTransition<T>>(*t));
        }
    }

    // Stored forms, in execution and checking order.
    std::vector<Engine::Ref<Vorbek::AI::StateSystem::StateAction<>>> m_Actions;
    std::vector<std::shared_ptr<StoredTransition>> m_ProcessedTransitions;
    std::vector<std::shared_ptr<Vorbek::AI::EventTransition<T>>> m_EventTransitions;

    // Typed views.
    const std::vector<Engine::Ref<Action>>& Actions() {
        if (!generic_Actions) InitActions();
        return *generic_Actions;
    }
    void SetActions(const std::vector<Engine::Ref<Action>>& actions) {
        generic_Actions = actions;
        m_Actions.assign(actions.begin(), actions.end());
    }
    const std::vector<std::shared_ptr<Transition>>& ProcessedTransitions() {
        if (!generic_ProcessedTransitions) InitProcessedTransitions();
        return *generic_ProcessedTransitions;
    }
    void SetProcessedTransitions(std::vector<std::shared_ptr<Transition>> transitions) {
        // Must come before the move, which empties the argument. Afterwards both lists point to
        // the same transitions, so a change to one is seen through either list.
        m_ProcessedTransitions.assign(transitions.begin(), transitions.end());
        generic_ProcessedTransitions = std::move(transitions);
    }
    const std::vector<std::shared_ptr<Vorbek::AI::EventTransition<T>>>& EventTransitions() {
        if (!generic_EventTransitions) InitEventTransitions();
        return *generic_EventTransitions;
    }
    void SetEventTransitions(std::vector<std::shared_ptr<Vorbek::AI::EventTransition<T>>> transitions) {
        m_EventTransitions = transitions;
        generic_EventTransitions = std::move(transitions);
    }

    void OnStateEnter(T* entity) {
        for (const auto& a : Actions()) {
            // Actions run in list order, and a reference that resolves to nothing is skipped; exit
            // and update do the same.
            if (Action* action = a.Get()) action->OnStateEnter(entity);
        }
    }
    void OnStateExit(T* entity) {
        for (const auto& a : Actions()) {
            if (Action* action = a.Get()) action->OnStateExit(entity);
        }
    }
    void OnStateUpdate(T* entity) {
        for (const auto& a : Actions()) {
            if (Action* action = a.Get()) action->OnStateUpdate(entity);
        }
    }
    // Covers the transitions present at this moment. One added while the entity is already in the
    // state works for it only from its next entry.
    void SubscribeTransitions(T* entity, const TransitionHandler& handler) {
        for (const auto& t : EventTransitions()) {
            if (t) t->SubscribeTransitions(entity, handler);
        }
    }
    void UnsubscribeTransitions(T* entity, const TransitionHandler& handler) {
        for (const auto& t : EventTransitions()) {
            if (t) t->UnsubscribeTransitions(entity, handler);
        }
    }

    // An output's value: the state at its first connection, when that is a state of this entity type.
    Engine::Object* GetValue(const Engine::NodePort& port) const override { return StateAt(port); }
    void OnCreateConnection(Engine::NodePort& from, Engine::NodePort& to) override {
        Engine::Node::OnCreateConnection(from, to);
        // Comes last, because it reads the connections as they are after the change.
        SetupStates();
    }
    void OnRemoveConnection(Engine::NodePort& port) override {
        Engine::Node::OnRemoveConnection(port);
        SetupStates();
    }
    void OnBeforeSerialize() override {
        m_Actions.assign(Actions().begin(), Actions().end());
        for (const auto& t : ProcessedTransitions()) t->OnBeforeSerialize();
        for (const auto& t : EventTransitions()) t->OnBeforeSerialize();
    }
    void OnAfterDeserialize() override {
        // Actions are rebuilt at once, while the two transition views are only dropped and come
        // back from the stored lists at their next use.
        InitActions();
        generic_ProcessedTransitions.reset();
        generic_EventTransitions.reset();
    }

    // Points every transition that has its port at what the port is connected to now.
    void SetupStates() {
        for (const auto& t : ProcessedTransitions()) {
            Engine::NodePort* truePort = GetOutputPort(t->TruePortName);
            // Without its true port a transition is left as it is, its false destination included.
            if (!truePort) continue;
            // An unconnected port gives null, so unplugging clears the destination: with the true
            // port on state B and the false port free, the pair becomes B and null.
            t->SetTrueState(StateAt(*truePort));
            if (Engine::NodePort* falsePort = GetOutputPort(t->FalsePortName)) t->SetFalseState(StateAt(*falsePort));
        }
        // The view may hold typed objects made from plain stored transitions. Storing them here
        // puts the updated objects in both lists.
        m_ProcessedTransitions.assign(ProcessedTransitions().begin(), ProcessedTransitions().end());
        for (const auto& t : EventTransitions()) {
            if (Engine::NodePort* port = GetOutputPort(t->m_PortName)) t->SetDestinationState(StateAt(*port));
        }
        m_EventTransitions = EventTransitions();
    }

    // Editing.
    Vorbek::AI::StateSystem::IBehaviourGraph* graph() const override {
        // Null when the graph does not implement the interface.
        return dynamic_cast<Vorbek::AI::StateSystem::IBehaviourGraph*>(Engine::Node::graph());
    }
    std::vector<Vorbek::AI::StateSystem::IProcessedTransition*> GetProcessedTransitions() override {
        std::vector<Vorbek::AI::StateSystem::IProcessedTransition*> out;
        // The pointers are borrowed: the state's lists own the transitions, and a pointer must not
        // be used once its transition is removed.
        for (const auto& t : ProcessedTransitions()) out.push_back(t.get());
        return out;
    }
    void SetProcessedTransitions(const std::vector<Vorbek::AI::StateSystem::IProcessedTransition*>& transitions) override {
        // Adopt looks the pointers up in the current list, so handing back the same ones in a new
        // order only reorders them and copies nothing.
        SetProcessedTransitions(Adopt(ProcessedTransitions(), transitions));
    }
    std::vector<Vorbek::AI::StateSystem::IEventTransition*> GetEventTransitions() override {
        std::vector<Vorbek::AI::StateSystem::IEventTransition*> out;
        for (const auto& t : EventTransitions()) out.push_back(t.get());
        return out;
    }
    void SetEventTransitions(const std::vector<Vorbek::AI::StateSystem::IEventTransition*>& transitions) override {
        SetEventTransitions(Adopt(EventTransitions(), transitions));
    }
    bool HasPort(const std::string& portName) const override { return Engine::Node::HasPort(portName); }
    bool RemoveInstancePort(const std::string& portName) override { return Engine::Node::RemoveInstancePort(portName); }
    Engine::NodePort* AddInstanceOutput(Engine::ConnectionType connectionType, const std::string& portName) override {
        return Engine::Node::AddInstanceOutput(std::string(typeName()), connectionType, portName);
    }
    Vorbek::AI::EventTransition<T>* CreateEventTransition() override {
        // Edits a copy, since the getter gives a const list, and hands it to the setter, which
        // updates both forms.
        auto list = EventTransitions();
        auto added = std::make_shared<Vorbek::AI::EventTransition<T>>();
        list.push_back(added);
        SetEventTransitions(std::move(list));
        // Still valid after the local pointer is gone, because the state's lists share ownership.
        return added.get();
    }
    void RemoveEventTransitionAt(int index) override {
        auto list = EventTransitions();
        if (index < 0 || index >= static_cast<int>(list.size())) return;
        // Done before the erase, since the port's name is read from the transition. The local list
        // keeps the transition alive and the index right even if the removal leads to SetupStates.
        if (HasPort(list[index]->m_PortName)) RemoveInstancePort(list[index]->m_PortName);
        list.erase(list.begin() + index);
        SetEventTransitions(std::move(list));
    }
    Transition* CreateProcessedTransition() override {
        auto list = ProcessedTransitions();
        auto added = std::make_shared<Transition>();
        list.push_back(added);
        SetProcessedTransitions(std::move(list));
        return added.get();
    }
    void RemoveProcessedTransitionAt(int index) override {
        auto list = ProcessedTransitions();
        if (index < 0 || index >= static_cast<int>(list.size())) return;
        // The braces copy both names, so the loop does not depend on the transition's own strings
        // while ports are being removed.
        for (const std::string& port : {list[index]->TruePortName, list[index]->FalsePortName}) {
            if (HasPort(port)) RemoveInstancePort(port);
        }
        // Later entries move down by one: after removing index 1 of three, the former index 2 is
        // at 1. Several removals should therefore go from the highest index to the lowest.
        list.erase(list.begin() + index);
        SetProcessedTransitions(std::move(list));
    }
    const std::string& stateName() const override { return name(); }

private:
    Vorbek::AI::BehaviourState<T>* StateAt(const Engine::NodePort& port) const {
        Engine::NodePort* other = port.Connection();
        return other ? dynamic_cast<Vorbek::AI::BehaviourState<T>*>(other->node()) : nullptr;
    }
    static std::shared_ptr<StoredTransition> CopyTransition(const StoredTransition& t) {
        // Copying through the base type would cut a typed transition down to its stored fields and
        // lose its view.
        if (auto* typed = dynamic_cast<const Transition*>(&t)) return std::make_shared<Transition>(*typed);
        return std::make_shared<StoredTransition>(t);
    }
    // The given transitions as this state's own: those of its list as they are, other typed ones copied;
    // none at all when one is of another entity type.
    template <typename Typed, typename Interface>
    static std::vector<std::shared_ptr<Typed>> Adopt(const std::vector<std::shared_ptr<Typed>>& own,
                                                     const std::vector<Interface*>& given) {
        std::vector<std::shared_ptr<Typed>> typed;
        for (Interface* wanted : given) {
            std::shared_ptr<Typed> found;
            for (const auto& t : own) {
                // The cast to the interface matters: with several base classes the interface part
                // can lie at another address than the object itself.
                if (static_cast<Interface*>(t.get()) == wanted) found = t;
            }
            if (!found) {
                // A transition from elsewhere is copied, so its previous owner keeps its own
                // object and later edits do not reach it.
                if (auto* other = dynamic_cast<Typed*>(wanted)) found = std::make_shared<Typed>(*other);
            }
            if (!found) return {};
            typed.push_back(std::move(found));
        }
        return typed;
    }

    // Only the actions of this entity type, in stored order.
    void InitActions() {
        generic_Actions.emplace();
        for (const auto& stored : m_Actions) {
            if (auto* a = dynamic_cast<Action*>(stored.Get())) generic_Actions->emplace_back(a);
        }
    }
    // A plain stored transition becomes a typed one with the same fields.
    void InitProcessedTransitions() {
        generic_ProcessedTransitions.emplace();
        for (const auto& stored : m_ProcessedTransitions) {
            if (!stored) continue;
            if (auto typed = std::dynamic_pointer_cast<Transition>(stored)) {
                // A typed transition is shared with the stored list. A plain one gets a new object
                // in the view only, and the stored list keeps the plain one for now.
                generic_ProcessedTransitions->push_back(typed);
            } else {
                generic_ProcessedTransitions->push_back(std::make_shared<Transition>(*stored));
            }
        }
    }
    void InitEventTransitions() {
        generic_EventTransitions.emplace();
        for (const auto& stored : m_EventTransitions) {
            // Empty entries are dropped, so positions can differ from the stored list; the index
            // given to RemoveEventTransitionAt counts in this view.
            if (stored) generic_EventTransitions->push_back(stored);
        }
    }

    std::optional<std::vector<Engine::Ref<Action>>> generic_Actions;
    std::optional<std::vector<std::shared_ptr<Transition>>> generic_ProcessedTransitions;
    std::optional<std::vector<std::shared_ptr<Vorbek::AI::EventTransition<T>>>> generic_EventTransitions;
};

}  // namespace Vorbek::AI
