#pragma once
// One stored record (a float preference under its key) and, shared by all records, the last run's result and the
// table the result panel shows.
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Game::Missions {

class ResultTable;

class PlayerInfo {
public:
    PlayerInfo(std::string infoKey, float defaultValue) : m_InfoKey(std::move(infoKey)), m_DefaultValue(defaultValue) {}

    static const std::string& PlayerName() { return m_PlayerName; }

    // The stored record; the default when the key is empty or absent, or holds text, a negative number or NaN
    // (a record counts waves or seconds).
    float Value() const;
    // Ignored with an empty key.
    void SetValue(float value);
    // A record is strictly better than the stored value (above it, or below it when inverse); it is stored.
    // LastResult takes the result either way.
    void CheckResult(float result, bool invers);
    void Clear();

    static float LastResult() { return m_LastResult; }
    // Always raises OnChangeLastResult.
    static void SetLastResult(float result);
    static inline bool LastIsRecord = false;
    static const std::shared_ptr<ResultTable>& CurrentTable() { return m_CurrentTable; }
    // The table already current raises nothing; another (or none) is followed and announced once.
    static void SetCurrentTable(std::shared_ptr<ResultTable> table);

    static inline Engine::Event<> OnChangeLastResult;
    static inline Engine::Event<> OnTableUpdate;
    Engine::Event<> OnValueUpdate;

private:
    static void TableLinesUpdated();

    static inline const std::string m_PlayerName = "Player";
    std::string m_InfoKey;
    float m_DefaultValue = 0.0f;
    static inline float m_LastResult = 0.0f;
    static inline std::shared_ptr<ResultTable> m_CurrentTable;
};

}  // namespace Game::Missions
