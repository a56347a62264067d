#include "game/missions/ArenaWave.h"

void ArenaWave::SetNumber(int number) {
    m_Number = number;
    OnNumberUpdate.Invoke(number);
}
