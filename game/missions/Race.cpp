/*
 * Collects the track's node transforms, leaving out empty slots; a race without a track gives an
 * empty list, which RaceManager refuses to start.
 */
#include "game/missions/Race.h"

#include "game/missions/RaceTrackPointClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

std::vector<Engine::Ref<Engine::Transform>> Race::GetCheckPoints() const {
    std::vector<Engine::Ref<Engine::Transform>> points;
    if (!raceCheckPoints) return points;
    for (const auto& node : raceCheckPoints->raceNodesList) {
        if (node) points.push_back(node->transform());
    }
    return points;
}

}  // namespace Game::Missions
