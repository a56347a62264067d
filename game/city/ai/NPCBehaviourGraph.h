/*
 * Binds the generic state, graph and controller templates to NPCBehaviour and gives the state and
 * graph their node names.
 */
#pragma once
// The AI state machine made for graph NPCs.
#include "game/city/ai/BehaviourController.h"

namespace Vorbek::AI::NPC {

// Declared, not included: NPCBehaviour.h includes this header, so including it here would be
// circular.
class NPCBehaviour;

class NPCBehaviourState : public BehaviourState<NPCBehaviour> {
    ENGINE_NODE(NPCBehaviourState)
public:
    NPCBehaviourState() : BehaviourState<NPCBehaviour>("NPCBehaviourState") {}
};

class NPCBehaviourGraph : public BehaviourGraph<NPCBehaviour> {
    ENGINE_NODE_GRAPH(NPCBehaviourGraph)
public:
    NPCBehaviourGraph() : BehaviourGraph<NPCBehaviour>("NPCBehaviourGraph") {}
};

using NPCBehaviourController = BehaviourController<NPCBehaviour>;

}  // namespace Vorbek::AI::NPC
