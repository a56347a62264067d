/*
 * Keeps the chance of each attack modifier and rolls which ones an attack gets. The authored list
 * is copied once into a table, which lookups, edits and rolls then use. Normalize works on the
 * list alone, so it affects rolls only if it runs before the first use of the table.
 */
#include "game/combat/attacks/AttackModifierCollection.h"

#include "engine/math/Random.h"

#include <algorithm>

namespace Vorbek::AttaskSystem {

namespace {
float Percent(float value) { return std::clamp(value, 0.0f, 100.0f); }
}  // namespace

void AttackModifierProbability::SetProbability(float probability) { m_probability = Percent(probability); }

const AttackModifierCollection::Table& AttackModifierCollection::ProbabilitiesDictionary() {
    if (!m_tableBuilt) {
        // The flag is never reset, so list changes made after this point do not reach the table.
        m_tableBuilt = true;
        for (const AttackModifierProbability& entry : m_modifierProbabilities) {
            if (entry.m_modifier && Find(entry.m_modifier) == m_probabilitiesDictionary.end()) {
                m_probabilitiesDictionary.emplace_back(entry.m_modifier, entry.m_probability);
            }
        }
    }
    return m_probabilitiesDictionary;
}

// Searches the table as it stands without building it, so public methods call
// ProbabilitiesDictionary first. Adding an entry may invalidate the returned iterator.
AttackModifierCollection::Table::iterator AttackModifierCollection::Find(AttackModifier* attackModifier) {
    return std::find_if(m_probabilitiesDictionary.begin(), m_probabilitiesDictionary.end(),
                        [attackModifier](const auto& entry) { return entry.first == attackModifier; });
}

bool AttackModifierCollection::HasModifier(AttackModifier* attackModifier) {
    ProbabilitiesDictionary();
    return Find(attackModifier) != m_probabilitiesDictionary.end();
}

float AttackModifierCollection::GetPropobility(AttackModifier* attackModifier) {
    ProbabilitiesDictionary();
    const auto it = Find(attackModifier);
    return it == m_probabilitiesDictionary.end() ? 0.0f : it->second;
}

void AttackModifierCollection::SetPropobility(AttackModifier* attackModifier, float propobility) {
    ProbabilitiesDictionary();
    const auto it = Find(attackModifier);
    if (it == m_probabilitiesDictionary.end()) {
        // A new entry skips the clamp: 150 is stored as 150 here, while the same value on an
        // existing entry becomes 100.
        m_probabilitiesDictionary.emplace_back(attackModifier, propobility);
    } else {
        it->second = Percent(propobility);
    }
}

void AttackModifierCollection::AddPropobility(AttackModifier* attackModifier, float addedPropobility) {
    ProbabilitiesDictionary();
    const auto it = Find(attackModifier);
    if (it == m_probabilitiesDictionary.end()) {
        m_probabilitiesDictionary.emplace_back(attackModifier, addedPropobility);
    } else {
        // Adds a share of what is missing to 100: 40 with 50 added becomes 40 + 60 / 100 × 50 =
        // 70. Starting within 0 to 100, an addition in that range cannot pass 100.
        it->second += (100.0f - it->second) / 100.0f * addedPropobility;
    }
}

std::vector<AttackModifier*> AttackModifierCollection::GenerateModifiers() {
    std::vector<AttackModifier*> chosen;
    GenerateModifiersToList(chosen);
    return chosen;
}

void AttackModifierCollection::GenerateModifiersToList(std::vector<AttackModifier*>& attackModifiers) {
    attackModifiers.clear();
    for (const auto& [modifier, probability] : ProbabilitiesDictionary()) {
        // Each entry has its own draw, so one roll may pick several modifiers or none. The strict
        // comparison means a probability of 0 is never picked.
        if (Engine::Random::Range(0.0f, 100.0f) < probability) attackModifiers.push_back(modifier);
    }
}

int AttackModifierCollection::GenerateModifiersNonAlloc(std::span<AttackModifier*> attackModifiers) {
    std::size_t written = 0;
    for (const auto& [modifier, probability] : ProbabilitiesDictionary()) {
        // Tested before the draw, so a full span uses up no more random numbers. Earlier table
        // entries therefore get the first chance at limited room.
        if (written == attackModifiers.size()) break;
        if (Engine::Random::Range(0.0f, 100.0f) < probability) attackModifiers[written++] = modifier;
    }
    return static_cast<int>(written);
}

void AttackModifierCollection::Normalize() {
    float sum = 0.0f;
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = m_modifierProbabilities.size(); i-- > 0;) {
        if (!m_modifierProbabilities[i].m_modifier) {
            m_modifierProbabilities.erase(m_modifierProbabilities.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            sum += m_modifierProbabilities[i].m_probability;
        }
    }
    // With no entries left there is nothing to scale, and the equal share below would have a count
    // of 0.
    if (m_modifierProbabilities.empty()) return;
    const float count = static_cast<float>(m_modifierProbabilities.size());
    for (AttackModifierProbability& entry : m_modifierProbabilities) {
        // Probabilities 30 and 10 sum to 40 and become 75 and 25; four entries at 0 get 25 each.
        // The clamp matters when an entry is negative: 150 and −50 become 100 and 0.
        entry.m_probability = Percent(sum > 0.0f ? 100.0f / sum * entry.m_probability : 100.0f / count);
    }
}

}  // namespace Vorbek::AttaskSystem
