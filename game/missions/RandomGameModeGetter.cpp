/*
 * Picks an entry of m_Modes by random index, answering an empty list before any index is drawn.
 */
#include "game/missions/RandomGameModeGetter.h"

#include "engine/math/Random.h"

namespace Vorbek::GameModes::Inheritors {

GameMode* RandomGameModeGetter::GetGameMode() {
    if (m_Modes.empty()) return nullptr;
    return m_Modes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_Modes.size())))];
}

}  // namespace Vorbek::GameModes::Inheritors
