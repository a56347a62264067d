/*
 * Keeps a small list searched linearly by damage type, from the back for reads and from the front
 * for writes.
 */
#include "game/combat/Defence.h"

namespace Game::Character::CharacterController {

void Defence::Init(int capacity) {
    // The test also keeps a negative capacity from becoming a huge unsigned size.
    if (capacity > 0) defencePrimitives.reserve(static_cast<std::size_t>(capacity));
}

float Defence::GetValue(DamageType type) const {
    for (auto it = defencePrimitives.rbegin(); it != defencePrimitives.rend(); ++it) {
        if (it->DamageType == type) return it->DefenceMultiplier;
    }
    return 0.0f;
}

void Defence::SetValue(DamageType type, float value) {
    // With the default limits, 1.4 is stored as 1 and -0.2 as 0.
    if (value < MinLimit) {
        value = MinLimit;
    } else if (value > MaxLimit) {
        value = MaxLimit;
    }
    for (DefencePrimitive& primitive : defencePrimitives) {
        if (primitive.DamageType == type) {
            primitive.DefenceMultiplier = value;
            return;
        }
    }
    defencePrimitives.emplace_back(type, value);
}

}  // namespace Game::Character::CharacterController
