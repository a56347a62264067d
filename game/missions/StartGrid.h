#pragma once
// A race's start grid: the slots' offsets in the start point's own frame (x right, z forward; behind is -z).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Missions {

class StartGrid : public Engine::Behaviour {
    ENGINE_COMPONENT(StartGrid)
public:
    virtual std::vector<Engine::Vector3> CalculateGrid(int count) const = 0;
};

// One file, 7 m apart.
class OneLineGrid : public StartGrid {
    ENGINE_COMPONENT(OneLineGrid)
public:
    std::vector<Engine::Vector3> CalculateGrid(int count) const override;
};

// Pairs side by side 4 m apart, rows 8 m apart.
class TwoLinesGrid : public StartGrid {
    ENGINE_COMPONENT(TwoLinesGrid)
public:
    std::vector<Engine::Vector3> CalculateGrid(int count) const override;
};

}  // namespace Game::Missions
