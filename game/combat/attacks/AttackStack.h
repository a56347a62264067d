#pragma once
// A time-ordered set of attacks: two parallel lists, the attacks and their times, ascending. An attack is held
// at most once. Times are on whatever clock the caller uses (the manager uses the game clock).
#include "game/combat/attacks/Attack.h"

#include <limits>
#include <memory>
#include <vector>

namespace Vorbek::AttaskSystem {

class AttackStack {
public:
    using AttackPtr = std::shared_ptr<AttaskSystem::Attack>;

    // The time of an attack the stack does not hold.
    static constexpr float ErrorTime = std::numeric_limits<float>::infinity();

    // Inserts the attack at that time, or moves it there when the stack holds it already.
    void Add(const AttackPtr& attack, float time);
    // The same at the current physics step.
    void Add(const AttackPtr& attack) { Add(attack, GetCurrentTime()); }
    // No effect when absent.
    void Remove(const AttaskSystem::Attack* attack);
    float GetTime(const AttaskSystem::Attack* attack) const;
    void Clear();

    // Each query is a snapshot: the stack may change while the caller walks it.
    std::vector<AttackPtr> GetAttacks() const { return m_SortedList; }
    // Those before t, and the one at t the search lands on.
    std::vector<AttackPtr> GetAttacksBefore(float time) const;
    // The one at t the search lands on and those after it.
    std::vector<AttackPtr> GetAttacksAfter(float time) const;
    // From the search position of fromTime up to and including the one at toTime the search lands on;
    // nothing when toTime < fromTime.
    std::vector<AttackPtr> GetAttacksInPeriod(float fromTime, float toTime) const;

    // Binary search for t: among equal times it lands on the last one (so every attack due at exactly t is
    // before t); without one, the index of the first later time (the count when there is none).
    int GetNearIndex(float time) const;
    static float GetCurrentTime();

    int Count() const { return static_cast<int>(m_SortedList.size()); }

private:
    int IndexOf(const AttaskSystem::Attack* attack) const;
    std::vector<AttackPtr> Range(int from, int to) const;

    std::vector<AttackPtr> m_SortedList;
    std::vector<float> m_Times;
};

}  // namespace Vorbek::AttaskSystem
