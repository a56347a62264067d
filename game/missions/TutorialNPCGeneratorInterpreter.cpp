/*
 * Feeds the base interpreter from one data set and detects the win. m_Generator is a non-owning
 * pointer to the generator in use: RuleBegin and RuleRestart point it at SimpleGenerator, while a
 * win or the OnFinal event sets it to null. After that Generator() hands out the empty one, so
 * callers still get a valid reference.
 */
#include "game/missions/TutorialNPCGeneratorInterpreter.h"

#include "game/missions/ArenaTutorial.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/Manager.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Missions::Manager;

void TutorialNPCGeneratorInterpreter::RuleBegin() {
    NPCGeneratorInterpreter::RuleBegin();
    // Removing first keeps a repeated RuleBegin from subscribing the handler twice.
    Manager::OnFinal -= Engine::Bind(this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
    Manager::OnFinal += Engine::Bind(this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
    if (!SimpleGenerator && m_GeneratorData) SimpleGenerator = std::make_unique<SpawnSystem::DataGenerator>(*m_GeneratorData);
    if (SimpleGenerator) SimpleGenerator->Reset();
    m_Generator = SimpleGenerator.get();
}

void TutorialNPCGeneratorInterpreter::RuleRestart() {
    NPCGeneratorInterpreter::RuleRestart();
    if (SimpleGenerator) {
        SimpleGenerator->Reset();
        m_Generator = SimpleGenerator.get();
    }
}

void TutorialNPCGeneratorInterpreter::RuleProcess() {
    NPCGeneratorInterpreter::RuleProcess();
    if (m_Generator && !m_Generator->HasCurrent() && EntityCount() == 0) {
        // Cleared before Final() so that later ticks fail the test above and the win is handled
        // once.
        m_Generator = nullptr;
        Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::RoulettleClick);
        Manager::Final();
    }
}

void TutorialNPCGeneratorInterpreter::RuleEnd() {
    NPCGeneratorInterpreter::RuleEnd();
    Manager::OnFinal -= Engine::Bind(this, &TutorialNPCGeneratorInterpreter::FinalHanlder);
}

SpawnSystem::Generator& TutorialNPCGeneratorInterpreter::Generator() {
    return m_Generator ? *m_Generator : static_cast<SpawnSystem::Generator&>(EmptyGenerator);
}

void TutorialNPCGeneratorInterpreter::FinalHanlder() {
    m_Generator = nullptr;
    Game::Missions::ArenaWave::SaveCurrentValue();
}

}  // namespace Vorbek::GameModes::Inheritors
