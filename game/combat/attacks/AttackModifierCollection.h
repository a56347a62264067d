#pragma once
// The modifiers an attack may carry, each with its chance in percent, and the roll that picks them for each
// attack. The authored list becomes a table on first use; edits change the table, Normalize the list.
#include <span>
#include <utility>
#include <vector>

namespace Vorbek::AttaskSystem {

class AttackModifier;

class AttackModifierProbability {
public:
    AttackModifierProbability() = default;
    // Stored as given, unclamped.
    AttackModifierProbability(AttackModifier* modifier, float probability)
        : m_modifier(modifier), m_probability(probability) {}

    AttackModifier* Modifier() const { return m_modifier; }
    float Probability() const { return m_probability; }
    // Clamped to [0, 100].
    void SetProbability(float probability);

    AttackModifier* m_modifier = nullptr;
    float m_probability = 0.0f;
};

class AttackModifierCollection {
public:
    // Modifier → percent, in the order the entries were added.
    using Table = std::vector<std::pair<AttackModifier*, float>>;

    // Authored in the editor; an entry without a modifier is empty. A modifier listed twice keeps its first
    // probability in the table.
    std::vector<AttackModifierProbability> m_modifierProbabilities;

    std::vector<AttackModifierProbability>& ModifierProbabilities() { return m_modifierProbabilities; }
    const Table& ProbabilitiesDictionary();

    bool HasModifier(AttackModifier* attackModifier);
    // 0 when absent.
    float GetPropobility(AttackModifier* attackModifier);
    // Present: clamped to [0, 100]; absent: added as given.
    void SetPropobility(AttackModifier* attackModifier, float propobility);
    // Present at q: q + (100 − q) / 100 × a; absent: added at a.
    void AddPropobility(AttackModifier* attackModifier, float addedPropobility);

    // One uniform draw r in [0, 100] per table entry, in table order; chosen when r < its probability.
    std::vector<AttackModifier*> GenerateModifiers();
    // Writes from index 0, stops drawing when the span is full; returns how many it wrote.
    int GenerateModifiersNonAlloc(std::span<AttackModifier*> attackModifiers);
    // Empties the list first.
    void GenerateModifiersToList(std::vector<AttackModifier*>& attackModifiers);

    // On the list: drops empty entries and scales the probabilities to sum to 100 (equal shares when they are
    // all 0). A table built earlier keeps its values.
    void Normalize();

private:
    Table::iterator Find(AttackModifier* attackModifier);

    Table m_probabilitiesDictionary;
    bool m_tableBuilt = false;
};

}  // namespace Vorbek::AttaskSystem
