/*
 * Builds the slot offsets for a start grid of `count` cars, with slot 0 on the start point itself.
 */
#include "game/missions/StartGrid.h"

namespace Game::Missions {

std::vector<Engine::Vector3> OneLineGrid::CalculateGrid(int count) const {
    std::vector<Engine::Vector3> offsets;
    for (int i = 0; i < count; ++i) offsets.push_back({0.0f, 0.0f, -7.0f * static_cast<float>(i)});
    return offsets;
}

std::vector<Engine::Vector3> TwoLinesGrid::CalculateGrid(int count) const {
    std::vector<Engine::Vector3> offsets;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            offsets.push_back({0.0f, 0.0f, -4.0f * static_cast<float>(i)});
        } else {
            // An odd slot stands beside the even one just pushed: slots 2 and 3 are (0, 0, -8) and
            // (4, 0, -8).
            offsets.push_back(offsets.back() + Engine::Vector3{4.0f, 0.0f, 0.0f});
        }
    }
    return offsets;
}

}  // namespace Game::Missions
