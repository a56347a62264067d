#pragma once
// Links two road nodes of the authoring graph (source and linked, chosen in the scene) and takes a node's last
// link away; three fields show as its buttons.
#include "game/city/traffic/Node.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::Tools {

class TrafficNodeClick : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficNodeClick)
public:
    bool isWork = false;
    Engine::Ref<Traffic::Node> sourceNode;  // Press S to add selected node in source node
    Engine::Ref<Traffic::Node> linkedNode;  // Press S to add selected node in linked node
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    Traffic::NodeLink newLink;
    std::string linkNodes;
    std::string clearNodes;
    std::string deleteLink;

    void CreateLink();
    void ClearSources();
    void DeleteLink();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
