#pragma once
// The arena's wave counter: −1 before the first wave, then 0, 1, … under the wave generator. Only the counter
// exists so far; its records and result tables come with the arena modes.
#include "engine/core/Event.h"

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
