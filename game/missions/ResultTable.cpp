/*
 * Keeps result lines in ascending order and cuts them to a maximum count. Insert relies on that
 * order for its binary search, and m_Invers decides which end Trim gives up. Adding lines raises
 * OnLinesUpdate after the cut.
 */
#include "game/missions/ResultTable.h"

#include <algorithm>
#include <cmath>

namespace Game::Missions {

// NaN ranks below every number and equal to itself; a plain < would break the strict ordering that
// std::sort requires.
bool ResultTable::Less(float a, float b) {
    if (std::isnan(a)) return !std::isnan(b);
    if (std::isnan(b)) return false;
    return a < b;
}

ResultTable::ResultTable(int maxCount, std::vector<ResultLine> lines, bool invers)
    : m_MaxCount(maxCount), m_Invers(invers), m_ResultLines(std::move(lines)) {
    std::sort(m_ResultLines.begin(), m_ResultLines.end(),
              [](const ResultLine& a, const ResultLine& b) { return Less(a.Result, b.Result); });
    Trim();
}

ResultTable::ResultTable(std::vector<ResultLine> lines, bool invers) : m_Invers(invers), m_ResultLines(std::move(lines)) {
    // The starting size becomes the limit, so each later addition pushes a line out.
    m_MaxCount = static_cast<int>(m_ResultLines.size());
    std::sort(m_ResultLines.begin(), m_ResultLines.end(),
              [](const ResultLine& a, const ResultLine& b) { return Less(a.Result, b.Result); });
}

void ResultTable::Insert(const ResultLine& line) {
    // A new line goes in front of its equals.
    const auto at = std::lower_bound(m_ResultLines.begin(), m_ResultLines.end(), line.Result,
                                     [](const ResultLine& l, float r) { return Less(l.Result, r); });
    m_ResultLines.insert(at, line);
}

void ResultTable::Trim() {
    const std::size_t max = static_cast<std::size_t>(std::max(m_MaxCount, 0));
    if (m_ResultLines.size() <= max) return;
    const std::size_t surplus = m_ResultLines.size() - max;
    // From 10, 20, 30 with room for two, the inverse table keeps 10 and 20, the other 20 and 30.
    if (m_Invers)
        m_ResultLines.erase(m_ResultLines.begin() + static_cast<std::ptrdiff_t>(max), m_ResultLines.end());
    else
        m_ResultLines.erase(m_ResultLines.begin(), m_ResultLines.begin() + static_cast<std::ptrdiff_t>(surplus));
}

void ResultTable::Add(const std::string& name, float result) {
    Insert(ResultLine(name, result));
    Trim();
    OnLinesUpdate.Invoke();
}

void ResultTable::AddRange(const std::vector<ResultLine>& lines) {
    for (const ResultLine& line : lines) Insert(line);
    // One cut and one notification serve the whole batch.
    Trim();
    OnLinesUpdate.Invoke();
}

bool ResultTable::CanAdd(float result) const {
    if (m_Invers) {
        const auto at = std::lower_bound(m_ResultLines.begin(), m_ResultLines.end(), result,
                                         [](const ResultLine& l, float r) { return Less(l.Result, r); });
        return at != m_ResultLines.end();
    }
    // A tie with the lowest is refused: in a full table it would be inserted first and trimmed at
    // once.
    return m_ResultLines.empty() || Less(m_ResultLines.front().Result, result);
}

}  // namespace Game::Missions
