#pragma once
// A stream of data sets, one after the other as each is used up, paused while MaxCount spawned enemies live.
// It does not stop at the end of a run: only a restart or the mode's end does.
#include "game/missions/NPCGeneratorInterpreter.h"

#include <memory>

namespace Vorbek::GameModes::Inheritors {

class NonstopNPCGeneratorInterpreter : public Game::Missions::NPCGeneratorInterpreter {
public:
    int MaxCount = 10;
    std::vector<SpawnSystem::CycleGenerableDataArray> dataArrays;
    int Index = -1;

    void RuleBegin() override;
    void RuleEnd() override;
    void RuleRestart() override;
    SpawnSystem::Generator& Generator() override;
    void OnGenerate(HitEntity* entity) override;

private:
    void ChooseGenerator();

    std::unique_ptr<SpawnSystem::Generator> CurrentGenerator;
    SpawnSystem::EmptyGenerator EmptyGenerator;
};

}  // namespace Vorbek::GameModes::Inheritors
