#pragma once
// Face of the missions for the floors below: the survival minutes, which attack modifiers grow with.
// The survival mode's clock on game time, with the mode's result table and its record, the longest survival in
// whole seconds ("SurvivalKey").
#include "engine/core/Event.h"

#include <memory>

namespace Game::Missions {

class PlayerInfo;
class ResultTable;

class SurvivalTimer {
public:
    static constexpr const char* SurvivalResultKey = "SurvivalKey";
    static constexpr float SurvivalDefaultValue = 0.0f;

    // Starts over when already running.
    static void Start();
    // The seconds run (0 when not started); the clock stops and a run of more than 0 s is recorded.
    static float Stop();
    // Seconds since the start; 0 while not started.
    static float CurrentTime();
    // Whole seconds since the start (rounded down); 0 while not started or before the start time.
    static int CurrentTimeToInt();
    // Records `seconds` (rounded down) and shows the rebuilt table as the result panel's.
    static void ResultHandler(float seconds);

    static const std::shared_ptr<ResultTable>& Table() { return m_ResultTable; }
    static void SetTable(std::shared_ptr<ResultTable> table);
    // Keeps a copy of `defaultTable` as the template and makes it current, without a player line.
    static std::shared_ptr<ResultTable> InitTable(std::shared_ptr<ResultTable> defaultTable);
    static void UpdateTable();
    static void Clear();
    static PlayerInfo& SurvivalPlayerInfo();

    static inline float StartedTime = 0.0f;
    static inline bool IsStarted = false;
    static inline Engine::Event<> OnTableUpdate;

private:
    static inline std::shared_ptr<ResultTable> m_ResultTable;
    static inline std::shared_ptr<ResultTable> m_DefaultTable;
};

}  // namespace Game::Missions
