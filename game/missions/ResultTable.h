#pragma once
// A ranked list of named scores, lowest first, holding at most MaxCount lines: adding a score pushes out the
// worst line (the lowest in a normal table, the highest in an inverse one, where lower is better).
#include "engine/core/Event.h"
#include "game/missions/ResultLine.h"

#include <vector>

namespace Game::Missions {

class ResultTable {
public:
    using ResultLine = Vorbek::GameModes::ResultLine;

    ResultTable(int maxCount, bool invers) : m_MaxCount(maxCount), m_Invers(invers) {}
    ResultTable(int maxCount, std::vector<ResultLine> lines, bool invers);
    // The maximum is the number of lines.
    ResultTable(std::vector<ResultLine> lines, bool invers);

    void Add(const std::string& name, float result);
    void AddRange(const std::vector<ResultLine>& lines);
    bool CanAdd(float result) const;

    bool IsInvers() const { return m_Invers; }
    int MaxCount() const { return m_MaxCount; }
    std::vector<ResultLine> ResultLines() const { return m_ResultLines; }

    // After Add and AddRange.
    Engine::Event<> OnLinesUpdate;

    // By result alone; a not-a-number result sorts before every number.
    static bool Less(float a, float b);

private:
    void Insert(const ResultLine& line);
    void Trim();

    int m_MaxCount = 0;
    bool m_Invers = false;
    std::vector<ResultLine> m_ResultLines;
};

}  // namespace Game::Missions
