#pragma once
// Numbered waves: wave n spawns the data set chosen for n; it is over when that set is used up and every enemy
// it spawned has died, and the counter then moves on. The end of a run stops spawning and records the wave.
#include "game/missions/NPCGeneratorInterpreter.h"

#include <memory>

namespace Vorbek::GameModes::Inheritors {

class WaveNPCGeneratorInterpreter : public Game::Missions::NPCGeneratorInterpreter {
public:
    std::vector<SpawnSystem::CycleGenerableDataArray> dataArrays;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;
    SpawnSystem::Generator& Generator() override;

    void FinalHanlder();
    void ArenaWaveHandler(int number);

private:
    std::unique_ptr<SpawnSystem::Generator> m_Generator;
    SpawnSystem::EmptyGenerator EmptyGenerator;
};

}  // namespace Vorbek::GameModes::Inheritors
