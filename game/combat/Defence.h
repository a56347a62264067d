#pragma once
// Per-damage-type defence multipliers of a hit entity, kept within [MinLimit, MaxLimit]. Reads take the last
// entry of a type and writes change the first, so a type listed twice in the editor keeps both rules. Completed
// with the combat subsystem (the set, sum, difference and product operations).
#include "game/hero/DamageType.h"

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
};

}  // namespace Game::Character::CharacterController
