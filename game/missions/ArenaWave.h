#pragma once
// Face of the missions for the floors below: the arena's wave, which attack modifiers grow with.
// The arena's wave counter: −1 before the first wave, then 0, 1, … under the wave generator.
#include "engine/core/Event.h"

namespace Game::Missions {

class ArenaWave {
public:
    static int Number() { return m_Number; }
    // Raises OnNumberUpdate, also when the number does not change.
    static void SetNumber(int number);
    static void Next() { SetNumber(m_Number + 1); }
    static void Reset() { SetNumber(-1); }

    static inline Engine::Event<int> OnNumberUpdate;

private:
    static inline int m_Number = -1;
};

}  // namespace Game::Missions
