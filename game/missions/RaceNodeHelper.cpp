/*
 * Finds a link by comparing target pointers over the caller's list.
 */
#include "game/missions/RaceNodeHelper.h"

#include "game/city/traffic/Node.h"

namespace Game::Missions {

const Game::Traffic::NodeLink* RaceNodeHelper::FindLink(const std::vector<Game::Traffic::NodeLink>& links,
                                                        const Game::Traffic::Node* node) {
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        // The result points into that list, so it holds only until the vector changes.
        if (it->Link.Get() == node) return &*it;
    }
    return nullptr;
}

}  // namespace Game::Missions
