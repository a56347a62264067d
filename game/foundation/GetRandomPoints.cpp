/*
 * Picks children of one transform at random, none twice, and moves the children of another
 * transform onto the picked positions.
 */
#include "game/foundation/GetRandomPoints.h"

#include "engine/math/Random.h"

#include <algorithm>

namespace Game::GlobalComponent {

std::vector<Engine::Vector3> GetRandomPoints::GetRandomPositions(int m) const {
    std::vector<Engine::Vector3> candidates;
    if (Engine::Transform* places = par.Get()) {
        for (Engine::Transform* child : places->children()) candidates.push_back(child->position());
    }
    // The cap lets the loop end: with 3 candidates and m at 5, only 3 different indices exist. A
    // null par gives no candidates and an empty result.
    int count = std::min(m, static_cast<int>(candidates.size()));
    std::vector<int> drawn;
    std::vector<Engine::Vector3> positions;
    while (static_cast<int>(drawn.size()) < count) {
        int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
        drawn.push_back(index);
        positions.push_back(candidates[static_cast<std::size_t>(index)]);
    }
    return positions;
}

void GetRandomPoints::RUVO() {
    Engine::Transform* objects = points.Get();
    if (!objects) return;
    std::vector<Engine::Vector3> positions = GetRandomPositions(objects->childCount());
    // When there are fewer positions than children, the children past the last position stay where
    // they are.
    for (std::size_t i = 0; i < positions.size(); ++i) objects->GetChild(static_cast<int>(i))->SetPosition(positions[i]);
}

}  // namespace Game::GlobalComponent
