#pragma once
// A behaviour graph: a node graph of states over one entity type, with a start state. One graph asset is shared
// by every entity that runs it; each entity's current state lives in its controller.
#include "game/city/ai/BehaviourState.h"

#include "engine/core/Ref.h"
#include "engine/graph/NodeGraph.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vorbek::AI {

template <typename T>
class BehaviourGraph : public Engine::NodeGraph, public Vorbek::AI::StateSystem::IBehaviourGraph {
public:
    explicit BehaviourGraph(std::string name = "BehaviourGraph") : Engine::NodeGraph(std::move(name)) {}

    // Stored and run-time start state.
    Engine::Ref<BehaviourState<T>> m_StartState;
    Engine::Ref<BehaviourState<T>> StartState;

    Engine::Node* AddNode(std::string_view typeName) override { return Engine::NodeGraph::AddNode(typeName); }
    template <typename S>
    S* AddNode() {
        return Engine::NodeGraph::AddNode<S>();
    }
    Engine::Node* CopyNode(const Engine::Node& original) override { return Engine::NodeGraph::CopyNode(original); }

    Vorbek::AI::StateSystem::IBehaviourState* GetStartState() const override { return StartState.Get(); }
    void SetStartState(Vorbek::AI::StateSystem::IBehaviourState* state) override {
        StartState = dynamic_cast<BehaviourState<T>*>(state);
    }

    void OnBeforeSerialize() override { m_StartState = StartState; }
    void OnAfterDeserialize() override { StartState = m_StartState; }
};

}  // namespace Vorbek::AI
