#include "game/missions/ArenaWave.h"

namespace Game::Missions {

void ArenaWave::SetNumber(int number) {
    m_Number = number;
    OnNumberUpdate.Invoke(number);
}

}  // namespace Game::Missions
