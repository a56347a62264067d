#pragma once
// The arena tutorial's one fight: when its data set is used up and every enemy is dead the run is won (the
// tutorial moves to the roulette click and the run is finalised).
#include "game/missions/NPCGeneratorInterpreter.h"

#include <memory>

namespace Vorbek::GameModes::Inheritors {

class TutorialNPCGeneratorInterpreter : public Game::Missions::NPCGeneratorInterpreter {
public:
    SpawnSystem::GenerableData* m_GeneratorData = nullptr;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;
    SpawnSystem::Generator& Generator() override;

    void FinalHanlder();

private:
    SpawnSystem::Generator* m_Generator = nullptr;
    SpawnSystem::EmptyGenerator EmptyGenerator;
    std::unique_ptr<SpawnSystem::DataGenerator> SimpleGenerator;
};

}  // namespace Vorbek::GameModes::Inheritors
