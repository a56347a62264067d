/*
 * Passes the configured mode on to the getter, and does nothing without a getter.
 */
#include "game/missions/GameModeSetter.h"

#include "game/missions/VariableGameModeGetter.h"

namespace Vorbek::GameModes::Inheritors {

void SingleGameModeSetter::SetGameMod() {
    if (m_ModeGetter) m_ModeGetter->SetGameMode(m_SettableGameMode);
}

}  // namespace Vorbek::GameModes::Inheritors
