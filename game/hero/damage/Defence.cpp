/*
 * Stores defence multipliers as a list searched linearly by damage type. Changes made here to the
 * stored values go through SetValue, so the limits in force at that moment decide the clamp; Set,
 * Add and Sub therefore change the limits before they touch the entries. The operators fill a
 * fresh local object with Set and work on that.
 */
#include "game/hero/damage/Defence.h"

namespace Game::Character::CharacterController {

void Defence::Init(int capacity) {
    if (capacity > 0) defencePrimitives.reserve(static_cast<std::size_t>(capacity));
}

float Defence::GetValue(DamageType type) const {
    for (auto it = defencePrimitives.rbegin(); it != defencePrimitives.rend(); ++it) {
        if (it->DamageType == type) return it->DefenceMultiplier;
    }
    return 0.0f;
}

void Defence::SetValue(DamageType type, float value) {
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

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const DefencePrimitive& primitive : other.defencePrimitives) SetValue(primitive.DamageType, primitive.DefenceMultiplier);
}

void Defence::Add(const Defence& other) {
    // The limits grow first so that the sum is not cut to the old range: with both ranges at 0 …
    // 1, values 0.6 and 0.7 give 1.3 under a maximum of 2.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const DefencePrimitive& primitive : other.defencePrimitives) {
        SetValue(primitive.DamageType, GetValue(primitive.DamageType) + primitive.DefenceMultiplier);
    }
}

void Defence::Sub(const Defence& other) {
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const DefencePrimitive& primitive : other.defencePrimitives) {
        // A missing type reads as 0, and a result below MinLimit is raised to it: 0.3 minus 0.5
        // becomes 0 when both minimums are 0.
        SetValue(primitive.DamageType, GetValue(primitive.DamageType) - primitive.DefenceMultiplier);
    }
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference;
    difference.Set(a);
    difference.Sub(b);
    return difference;
}

Defence operator*(const Defence& a, float k) {
    Defence product;
    product.Set(a);
    for (const Defence::DefencePrimitive& primitive : a.defencePrimitives) {
        product.SetValue(primitive.DamageType, product.GetValue(primitive.DamageType) * k);
    }
    return product;
}

}  // namespace Game::Character::CharacterController
