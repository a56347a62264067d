/*
 * Keeps attacks sorted by time in two vectors that share one index, so an insert or erase has to
 * hit both at the same position. Adding and the time queries find their place through the same
 * binary search, while a lookup by attack is a linear scan over the pointers. Query results hold
 * shared pointers, so they keep their attacks alive even after the stack drops them.
 */
#include "game/combat/attacks/AttackStack.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstddef>

namespace Vorbek::AttaskSystem {

namespace {
std::ptrdiff_t At(int index) { return static_cast<std::ptrdiff_t>(index); }
}  // namespace

float AttackStack::GetCurrentTime() { return Engine::Time::fixedTime(); }

int AttackStack::GetNearIndex(float time) const {
    // First later time; when the time before it is equal, that one is the landing.
    const auto later = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    const int index = static_cast<int>(later - m_Times.begin());
    // For times 1, 2, 2, 3 a search for 2 finds the later time at index 3 and steps back to 2; a
    // search for 2.5 stays at 3. The index > 0 test prevents a read before the start.
    return index > 0 && m_Times[static_cast<std::size_t>(index - 1)] == time ? index - 1 : index;
}

int AttackStack::IndexOf(const AttaskSystem::Attack* attack) const {
    const auto it = std::find_if(m_SortedList.begin(), m_SortedList.end(),
                                 [attack](const AttackPtr& held) { return held.get() == attack; });
    return it == m_SortedList.end() ? -1 : static_cast<int>(it - m_SortedList.begin());
}

void AttackStack::Add(const AttackPtr& attack, float time) {
    if (!attack) return;
    // Removal comes first because it shifts the later indices, which would make a position found
    // earlier stale.
    Remove(attack.get());
    const int p = GetNearIndex(time);
    m_Times.insert(m_Times.begin() + At(p), time);
    m_SortedList.insert(m_SortedList.begin() + At(p), attack);
}

void AttackStack::Remove(const AttaskSystem::Attack* attack) {
    const int index = IndexOf(attack);
    if (index < 0) return;
    m_Times.erase(m_Times.begin() + At(index));
    m_SortedList.erase(m_SortedList.begin() + At(index));
}

float AttackStack::GetTime(const AttaskSystem::Attack* attack) const {
    const int index = IndexOf(attack);
    return index < 0 ? ErrorTime : m_Times[static_cast<std::size_t>(index)];
}

void AttackStack::Clear() {
    m_SortedList.clear();
    m_Times.clear();
}

std::vector<AttackStack::AttackPtr> AttackStack::Range(int from, int to) const {
    if (to <= from) return {};
    return {m_SortedList.begin() + At(from), m_SortedList.begin() + At(to)};
}

std::vector<AttackStack::AttackPtr> AttackStack::GetAttacksBefore(float time) const {
    int p = GetNearIndex(time);
    // Range excludes its end, so this step takes the landing in: with times 1, 2, 2, 3 and t = 2,
    // p goes from 2 to 3.
    if (p < Count() && m_Times[static_cast<std::size_t>(p)] == time) ++p;
    return Range(0, p);
}

std::vector<AttackStack::AttackPtr> AttackStack::GetAttacksAfter(float time) const {
    return Range(GetNearIndex(time), Count());
}

std::vector<AttackStack::AttackPtr> AttackStack::GetAttacksInPeriod(float fromTime, float toTime) const {
    if (toTime < fromTime) return {};
    const int a = GetNearIndex(fromTime);
    int b = GetNearIndex(toTime);
    if (b < Count() && m_Times[static_cast<std::size_t>(b)] == toTime) ++b;
    return Range(a, b);
}

}  // namespace Vorbek::AttaskSystem
