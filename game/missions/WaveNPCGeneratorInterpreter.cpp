/*
 * Drives the waves through the ArenaWave counter: its number event reaches ArenaWaveHandler, which
 * swaps in the generator that Generator then hands out. RuleProcess moves the counter on once that
 * generator is used up and no entity is left. The manager's final event drops the generator and
 * saves the wave reached.
 */
#include "game/missions/WaveNPCGeneratorInterpreter.h"

#include "game/missions/ArenaWave.h"
#include "game/missions/Manager.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Missions::ArenaWave;
using Game::Missions::Manager;

void WaveNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    Manager::OnFinal -= Engine::Bind(this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    Manager::OnFinal += Engine::Bind(this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    // The handler is off during the reset and back on before Next, so the first wave's number can
    // reach it.
    ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    ArenaWave::Reset();
    ArenaWave::OnNumberUpdate += Engine::Bind(this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    // Without a generator, as after the final, the counter stays where it is.
    if (m_Generator && !m_Generator->HasCurrent() && EntityCount() == 0) ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    ArenaWave::Reset();
    ArenaWave::Next();
}

void WaveNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    Manager::OnFinal -= Engine::Bind(this, &WaveNPCGeneratorInterpreter::FinalHanlder);
    ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveNPCGeneratorInterpreter::ArenaWaveHandler);
    ArenaWave::Reset();
}

SpawnSystem::Generator& WaveNPCGeneratorInterpreter::Generator() {
    // Callers need a reference, so the empty generator stands in between waves' data.
    return m_Generator ? *m_Generator : static_cast<SpawnSystem::Generator&>(EmptyGenerator);
}

void WaveNPCGeneratorInterpreter::ArenaWaveHandler(int number) {
    SpawnSystem::GenerableData* data = ChooseData(dataArrays, number);
    m_Generator = data ? std::make_unique<SpawnSystem::DataGenerator>(*data) : nullptr;
}

void WaveNPCGeneratorInterpreter::FinalHanlder() {
    m_Generator.reset();
    ArenaWave::SaveCurrentValue();
}

}  // namespace Vorbek::GameModes::Inheritors
