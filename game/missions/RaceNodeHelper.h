#pragma once
// Helpers for linking race nodes like road points.
#include "engine/core/Component.h"

#include <vector>

namespace Game::Traffic {
class Node;
class NodeLink;
}  // namespace Game::Traffic

namespace Game::Missions {

class RaceNodeHelper : public Engine::Component {
    ENGINE_COMPONENT(RaceNodeHelper)
public:
    // The last link in the list that leads to node, or none.
    static const Game::Traffic::NodeLink* FindLink(const std::vector<Game::Traffic::NodeLink>& links,
                                                   const Game::Traffic::Node* node);
    // Tracks are laid out by hand; these editor commands do nothing in the game.
    static void CloneNode() {}
    static void LinkNodes() {}
    static void UnlinkNodes() {}
};

}  // namespace Game::Missions
