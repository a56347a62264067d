#pragma once
// The scene's companion of the node-placing tool: the nodes placed so far, the placing modes, undo of the last
// node and clearing of its links (two fields show as those buttons).
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Tools {

class TrafficPointClick : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficPointClick)
public:
    Engine::Ref<Engine::GameObject> CarsNode;
    Engine::Ref<Engine::GameObject> PedestrainNode;
    static bool SelectCarTraffic;
    static bool SelectPedestrianTraffic;
    static bool SelectPedestrianNodeNet;
    static int netLenth;
    static float distanceBetweenNodes;
    static bool connectNextNode;
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5.0f;
    bool ConnectNextNode = true;
    std::string DeleteLastPoint;
    std::string ClearLastPoint;
    std::vector<Engine::Ref<Engine::GameObject>> tmpArray;
    std::vector<Engine::Ref<Engine::GameObject>> pedestrianList;
    bool selectCarTrafficCurrState = false;
    bool selectPedestrainTrafficCurrState = false;
    bool selectPedestrianNodeNetCurrState = false;

    // The scene's component, found on first use; none (with the error logged) when the scene has none.
    static TrafficPointClick* Instance();
    // Undo: the last placed node goes; the one before becomes the net's last node again.
    void CtrlZ();
    void ClearLastLinks();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);

private:
    static Engine::Ref<TrafficPointClick> instance;
};

}  // namespace Game::Tools
