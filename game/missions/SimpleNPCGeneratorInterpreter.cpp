/*
 * Creates its generator on the first call and returns that same one afterwards, with an empty
 * generator standing in when no data is set.
 */
#include "game/missions/SimpleNPCGeneratorInterpreter.h"

namespace Vorbek::GameModes::Inheritors {

SpawnSystem::Generator& SimpleNPCGeneratorInterpreter::Generator() {
    if (!m_Generator) {
        if (m_GenerableData)
            m_Generator = std::make_unique<SpawnSystem::DataGenerator>(*m_GenerableData);
        else
            m_Generator = std::make_unique<SpawnSystem::EmptyGenerator>();
    }
    return *m_Generator;
}

}  // namespace Vorbek::GameModes::Inheritors
