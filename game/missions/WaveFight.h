#pragma once
// One wave of a mission zone, as the editor sets it: how many enemies, where they appear, and of which
// templates.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Missions {

struct WaveFight {
    std::vector<Engine::Ref<Engine::Transform>> EnemyArr;
    std::vector<Engine::Ref<Engine::Transform>> EnemySpawnpoints;
    int AmountOfEnemies = 1;
};

}  // namespace Game::Missions
