#pragma once
// Per-damage-type defence multipliers of a hit entity, kept within [MinLimit, MaxLimit]. Reads take the last
// entry of a type and writes change the first, so a type listed twice in the editor keeps both rules. Buffs
// build stronger defences with the sum and product; the operators never change their operands.
#include "game/hero/damage/DamageType.h"

#include <vector>

namespace Game::Character::CharacterController {

class Defence {
public:
    class DefencePrimitive {
    public:
        CharacterController::DamageType DamageType = CharacterController::DamageType::Instant;
        float DefenceMultiplier = 0.0f;

        DefencePrimitive() = default;
        DefencePrimitive(CharacterController::DamageType type, float multiplier)
            : DamageType(type), DefenceMultiplier(multiplier) {}
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0.0f;
    float MaxLimit = 1.0f;

    // Reserves room for that many entries.
    void Init(int capacity);
    // The multiplier of the last entry of that type; 0 without one.
    float GetValue(DamageType type) const;
    // Clamps the value to the limits and stores it in the first entry of that type (appended when missing).
    void SetValue(DamageType type, float value);
    // The other's limits, then each of its entries in order; types it lacks keep their values.
    void Set(const Defence& other);
    // Limits added; each of the other's entries added to this one's value of its type.
    void Add(const Defence& other);
    // Limits added (as in Add); each of the other's entries taken from this one's value of its type.
    void Sub(const Defence& other);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator-(const Defence& a, const Defence& b);
    // Every value times k, clamped to a's limits.
    friend Defence operator*(const Defence& a, float k);
};

}  // namespace Game::Character::CharacterController
