#pragma once
// Small editor helpers of the authoring graph.
#include "game/city/traffic/Node.h"

#include <vector>

namespace Game::Traffic {

class NodeHelper {
public:
    // The last link of the list whose target is exampleNode, or nullptr.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode) {
        for (auto it = linkList.rbegin(); it != linkList.rend(); ++it) {
            if (it->Link.Get() == exampleNode) return &*it;
        }
        return nullptr;
    }
    // Editor menu entries that do nothing.
    static void CloneNode() {}
    static void LinkNodes() {}
    static void UnlinkNodes() {}
};

}  // namespace Game::Traffic
