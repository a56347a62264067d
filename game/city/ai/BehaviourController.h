#pragma once
// Runs a behaviour graph for one entity: keeps the entity's current state, runs its actions and checks its
// polled transitions on every tick; event transitions of the current state change it between ticks.
#include "game/city/ai/BehaviourGraph.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <cstddef>

namespace Vorbek::AI {

template <typename T>
class BehaviourController {
public:
    using State = BehaviourState<T>;
    using Graph = BehaviourGraph<T>;
    using TransitionHandler = Vorbek::AI::StateSystem::TransitionHandler<T>;

    // Enters the graph's start state at once; without one the controller stays idle and says so.
    BehaviourController(T* entity, Graph* graph) : m_entity(entity), m_behaviour(graph) {
        if (graph) TransitionToState(graph->StartState.Get());
        if (!m_currentState.Get()) Engine::Log::Error("Start state of {} is null ", graph ? graph->name() : std::string());
    }
    BehaviourController(const BehaviourController&) = delete;
    BehaviourController& operator=(const BehaviourController&) = delete;
    // Leaves the current state: its exit actions run and its event transitions let the entity go.
    ~BehaviourController() {
        if (State* current = m_currentState.Get()) {
            current->OnStateExit(m_entity.Get());
            current->UnsubscribeTransitions(m_entity.Get(), Handler());
        }
    }

    T* Entity() const { return m_entity.Get(); }
    Graph* Behaviour() const { return m_behaviour.Get(); }
    State* CurrentState() const { return m_currentState.Get(); }
    void SetCurrentState(State* state) { TransitionToState(state); }

    // One tick: the current state's update actions, then its polled transitions until one changes the state.
    void ProcessUpdate() {
        if (!m_entity.Get() || !m_behaviour.Get() || !m_currentState.Get()) return;
        ProcessActions();
        ProcessTransitions();
    }
    void ProcessActions() {
        if (State* current = m_currentState.Get()) current->OnStateUpdate(m_entity.Get());
    }
    void ProcessTransitions() {
        State* current = m_currentState.Get();
        if (!current) return;
        T* entity = m_entity.Get();
        // By index: a change of state ends the pass, so the list is not read after it.
        const auto& transitions = current->ProcessedTransitions();
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            auto transition = transitions[i];
            if (!transition) continue;
            State* target = transition->CheckCondition(entity) ? transition->TrueState() : transition->FalseState();
            if (target && TransitionToState(target)) return;
        }
    }

    // False when next is the current state (none included); otherwise exits the old state, enters the new one.
    bool TransitionToState(State* next) {
        State* current = m_currentState.Get();
        if (next == current) return false;
        T* entity = m_entity.Get();
        if (current) {
            current->OnStateExit(entity);
            current->UnsubscribeTransitions(entity, Handler());
        }
        m_currentState = next;
        if (!next) return true;
        next->OnStateEnter(entity);
        next->SubscribeTransitions(entity, Handler());
        return true;
    }
    void EventTransitionActivate(EventTransition<T>* transition) {
        TransitionToState(transition ? transition->DestinationState() : nullptr);
    }
    // Runs another graph from its start state (the old state is left first).
    void SetBehaviourGraph(Graph* graph) {
        m_behaviour = graph;
        TransitionToState(graph ? graph->StartState.Get() : nullptr);
    }

private:
    TransitionHandler Handler() {
        return TransitionHandler(this, 0, [this](EventTransition<T>* t) { EventTransitionActivate(t); });
    }

    Engine::Ref<T> m_entity;
    Engine::Ref<Graph> m_behaviour;
    Engine::Ref<State> m_currentState;
};

}  // namespace Vorbek::AI
