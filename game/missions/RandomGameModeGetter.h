#pragma once
// A mode drawn anew at every request.
#include "game/missions/GameModeGetter.h"

#include <vector>

namespace Vorbek::GameModes::Inheritors {

class RandomGameModeGetter : public GameModeGetter {
public:
    std::vector<GameMode*> m_Modes;

    // Uniform over the list; no mode when it is empty.
    GameMode* GetGameMode() override;
};

}  // namespace Vorbek::GameModes::Inheritors
