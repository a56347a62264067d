#pragma once
// What a graph editor sees of behaviour graphs, states and transitions, whatever their entity type. Nothing at
// run time goes through these.
#include "engine/graph/NodePort.h"

#include <string>
#include <vector>

namespace Vorbek::AI::StateSystem {

class IBehaviourState;

class IBehaviourGraph {
public:
    virtual ~IBehaviourGraph() = default;
    virtual IBehaviourState* GetStartState() const = 0;
    // Keeps the state only when it is a state of the graph's entity type; none otherwise.
    virtual void SetStartState(IBehaviourState* state) = 0;
};

class IEventTransition {
public:
    virtual ~IEventTransition() = default;
    virtual const std::string& GetPortName() const = 0;
    virtual void SetPortName(std::string name) = 0;
    virtual IBehaviourState* GetDestinationState() = 0;
    virtual void SetDestinationState(IBehaviourState* state) = 0;
};

class IProcessedTransition {
public:
    virtual ~IProcessedTransition() = default;
    virtual const std::string& GetTruePortName() const = 0;
    virtual void SetTruePortName(std::string name) = 0;
    virtual const std::string& GetFalsePortName() const = 0;
    virtual void SetFalsePortName(std::string name) = 0;
    virtual IBehaviourState* GetTrueState() = 0;
    virtual void SetTrueState(IBehaviourState* state) = 0;
    virtual IBehaviourState* GetFalseState() = 0;
    virtual void SetFalseState(IBehaviourState* state) = 0;
};

class IBehaviourState {
public:
    virtual ~IBehaviourState() = default;
    virtual IBehaviourGraph* graph() const = 0;
    virtual std::vector<IProcessedTransition*> GetProcessedTransitions() = 0;
    // Takes the list only when every entry is a transition of the state's entity type; else the state has none.
    virtual void SetProcessedTransitions(const std::vector<IProcessedTransition*>& transitions) = 0;
    virtual std::vector<IEventTransition*> GetEventTransitions() = 0;
    virtual void SetEventTransitions(const std::vector<IEventTransition*>& transitions) = 0;
    virtual bool HasPort(const std::string& portName) const = 0;
    virtual bool RemoveInstancePort(const std::string& portName) = 0;
    // A dynamic output typed as the state's own class.
    virtual Engine::NodePort* AddInstanceOutput(Engine::ConnectionType connectionType, const std::string& portName) = 0;
    virtual IEventTransition* CreateEventTransition() = 0;
    virtual void RemoveEventTransitionAt(int index) = 0;
    virtual IProcessedTransition* CreateProcessedTransition() = 0;
    virtual void RemoveProcessedTransitionAt(int index) = 0;
    virtual const std::string& stateName() const = 0;
};

}  // namespace Vorbek::AI::StateSystem
