#pragma once
// A shared list of enemy templates per wave: a zone that names a preset takes the templates of its waves from
// it and keeps its own amounts and spawn points.
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Game::Missions {

class LevEnemyGroupPreset : public Engine::DataAsset {
public:
    struct WaveFight {
        std::vector<Engine::Ref<Engine::Transform>> Enemy;
        // Not read: the zone's own wave gives the amount.
        int AmountOfEnemies = 1;
        WaveFight() = default;
        WaveFight(int amount, const std::vector<Engine::Ref<Engine::Transform>>& enemies)
            : Enemy(enemies), AmountOfEnemies(amount) {}
    };

    std::vector<WaveFight> WaveSystem;
    std::string savePath;
};

}  // namespace Game::Missions
