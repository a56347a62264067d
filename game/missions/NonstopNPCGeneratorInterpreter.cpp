/*
 * Feeds spawns from one data set at a time, with Index as the running number handed to ChooseData.
 * Begin and restart go back to number 0, and OnGenerate moves on when the current generator has
 * nothing left.
 */
#include "game/missions/NonstopNPCGeneratorInterpreter.h"

namespace Vorbek::GameModes::Inheritors {

void NonstopNPCGeneratorInterpreter::ChooseGenerator() {
    SpawnSystem::GenerableData* data = ChooseData(dataArrays, Index);
    CurrentGenerator = data ? std::make_unique<SpawnSystem::DataGenerator>(*data) : nullptr;
}

void NonstopNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Index = 0;
    ChooseGenerator();
}

void NonstopNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    Index = 0;
    ChooseGenerator();
}

void NonstopNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    CurrentGenerator.reset();
    Index = -1;
}

SpawnSystem::Generator& NonstopNPCGeneratorInterpreter::Generator() {
    // With MaxCount 10 the tenth living enemy pauses the stream; CurrentGenerator is kept, so a
    // death resumes the same set.
    if (CurrentGenerator && EntityCount() < MaxCount) return *CurrentGenerator;
    return EmptyGenerator;
}

void NonstopNPCGeneratorInterpreter::OnGenerate(HitEntity* entity) {
    NPCGeneratorInterpreter::OnGenerate(entity);
    if (CurrentGenerator && !CurrentGenerator->HasCurrent()) {
        ++Index;
        ChooseGenerator();
    }
}

}  // namespace Vorbek::GameModes::Inheritors
