/*
 * Answers questions about a node's outgoing edges by scanning NodeLinks in order.
 */
#include "game/city/traffic/Node.h"

namespace Game::Traffic {

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> nodes;
    nodes.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) {
        if (Node* target = link.Link.Get()) nodes.push_back(target);
    }
    return nodes;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    // Without this check, null would match the first unset link and return its width.
    if (!toNode) return 0.0f;
    for (const NodeLink& link : NodeLinks) {
        if (link.Link.Get() == toNode) return link.SpacerLineWidth;
    }
    return 0.0f;
}

}  // namespace Game::Traffic
