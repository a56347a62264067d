#pragma once
// Spawns one data set once for the whole run of the program: once used up it spawns nothing more.
#include "game/missions/NPCGeneratorInterpreter.h"

#include <memory>

namespace Vorbek::GameModes::Inheritors {

class SimpleNPCGeneratorInterpreter : public Game::Missions::NPCGeneratorInterpreter {
public:
    SpawnSystem::GenerableData* m_GenerableData = nullptr;

    SpawnSystem::Generator& Generator() override;

private:
    std::unique_ptr<SpawnSystem::Generator> m_Generator;
};

}  // namespace Vorbek::GameModes::Inheritors
