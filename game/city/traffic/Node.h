#pragma once
// Authoring graph of the road and sidewalk maps (editor time): a Node component on a scene object marks a
// point, its NodeLinks the edges. RoadMapPreprocessor bakes these into RoadPoints.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

#include <vector>

namespace Game::Traffic {

class Node;

class NodeLink {
public:
    NodeLink() = default;
    NodeLink(Node* link, float spacerLineWidth) : Link(link), SpacerLineWidth(spacerLineWidth) {}

    Engine::Ref<Node> Link;
    float SpacerLineWidth = 0.0f;  // half the width of the median strip, metres
};

class Node : public Engine::Component {
    ENGINE_COMPONENT(Node)
public:
    int LineCount = 1;
    float SpeedLimit = Engine::Mathf::Infinity;  // km/h; infinity: no limit
    float DebugSize = 10.0f;
    Engine::Color DebugColor{1.0f, 1.0f, 0.0f, 0.5f};
    std::vector<Engine::Ref<Node>> Links;  // the older form of the edges (TrafficManager::ProblemFixer converts it)
    std::vector<NodeLink> NodeLinks;

    // The targets of NodeLinks that are set, in order.
    std::vector<Node*> GetLinkedNodesList() const;
    // SpacerLineWidth of the first link to toNode, or 0.
    float GetSpaceLineWidthToNode(const Node* toNode) const;
};

}  // namespace Game::Traffic
