#pragma once
// A race track: the chain of node objects under "RaceNodes", in driving order. The race reads the list as its
// checkpoints; the rest (the current end of the chain, undo, the tool flags) serves laying tracks out.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Missions {

class RaceTrackPointClick : public Engine::Behaviour {
    ENGINE_COMPONENT(RaceTrackPointClick)
public:
    static inline Engine::Ref<RaceTrackPointClick> instance;
    static inline bool selectRaceTraffic = false;

    std::vector<Engine::Ref<Engine::GameObject>> raceNodesList;
    // The node new nodes are attached to: the current end of the chain.
    Engine::Ref<Engine::GameObject> raceNode;
    bool raceTrafficSelected = false;
    bool selectCarTrafficCurrState = false;

    // The cached one, else the first in the scene; none (with an error in the log) when there is none.
    static RaceTrackPointClick* Instance();
    static bool IsSelectedRaceTraffic() { return selectRaceTraffic; }

    std::vector<Engine::Ref<Engine::GameObject>>& GetRaceNodesList() { return raceNodesList; }
    Engine::GameObject* GetRaceNode() const { return raceNode.Get(); }
    void SetRaceNode(Engine::GameObject* node) { raceNode = node; }
    // Undoes the last added node.
    void CtrlZ();
    // Unlinks the last node's road-graph links.
    void ClearLastLinks();
};

}  // namespace Game::Missions
