#pragma once
// Face of the missions for the floors below: the arena's wave, which attack modifiers grow with.
// The arena's wave counter: −1 before the first wave, then 0, 1, … under the wave generator; with the wave
// mode's result table and its record, the best wave reached ("WaveKey").
#include "engine/core/Event.h"

#include <memory>

namespace Game::Missions {

class PlayerInfo;
class ResultTable;

class ArenaWave {
public:
    static constexpr const char* WaveResultKey = "WaveKey";
    static constexpr float WaveDefaultValue = 0.0f;

    static int Number() { return m_Number; }
    // Raises OnNumberUpdate, also when the number does not change.
    static void SetNumber(int number);
    static void Next() { SetNumber(m_Number + 1); }
    static void Reset() { SetNumber(-1); }

    static const std::shared_ptr<ResultTable>& Table() { return m_ResultTable; }
    // Another table is kept and announced.
    static void SetTable(std::shared_ptr<ResultTable> table);
    // Keeps a copy of `defaultTable` as the template, adds the player's best to it and makes it current.
    static std::shared_ptr<ResultTable> InitTable(std::shared_ptr<ResultTable> defaultTable);
    // The current table made anew from the template, with the player's best.
    static void UpdateTable();
    // Records the current wave, then shows the rebuilt table as the result panel's.
    static void SaveCurrentValue();
    // Forgets the record.
    static void Clear();
    static PlayerInfo& WavePlayerInfo();

    static inline Engine::Event<int> OnNumberUpdate;
    static inline Engine::Event<> OnTableUpdate;

private:
    static inline int m_Number = -1;
    static inline std::shared_ptr<ResultTable> m_ResultTable;
    static inline std::shared_ptr<ResultTable> m_DefaultTable;
};

}  // namespace Game::Missions
