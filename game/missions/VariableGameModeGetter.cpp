/*
 * Stores the mode before raising the event, so listeners calling GetGameMode already get the new
 * one.
 */
#include "game/missions/VariableGameModeGetter.h"

namespace Game::Missions {

void VariableGameModeGetter::SetGameMode(Vorbek::GameModes::GameMode* mode) {
    m_Mode = mode;
    ChangeGameMode.Invoke(mode);
}

}  // namespace Game::Missions
