#pragma once
// Modifiers travel with each attack for its receiver to apply. The growth kinds scale damage with the progress
// of an arena game mode: along their curve up to its last key, then along a straight line.
#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"

namespace Vorbek::AttaskSystem {

class Attack;

class AttackModifier : public Engine::DataAsset {
public:
    virtual float PreModify(const Attack& attack) = 0;
    virtual float PostModify(const Attack& attack) = 0;
};

// The shared shape of the wave and survival modifiers; they differ only in what progress is.
class GrowthAttackModifier : public AttackModifier {
public:
    // Scale by progress, read up to its last key; may be empty.
    Engine::AnimationCurve MultiplayCurve;
    // The straight line beyond the last key: InfiniteOffset + InfiniteCoef × progress.
    float InfiniteCoef = 0.0f;
    float InfiniteOffset = 0.0f;
    // Largest key time of the curve, never below 0; computed when the asset is enabled.
    float LastCurveTime = 0.0f;

    // The attack's damage scaled; PostModify leaves it as it is.
    float PreModify(const Attack& attack) override;
    float PostModify(const Attack& attack) override;
    void OnEnable() override;

    // 1 at a negative progress, else the curve's value up to its last key, else the line.
    float Scale() const;

protected:
    virtual float Progress() const = 0;
};

// Progress: the arena wave number (−1 outside wave play, so the scale is 1 there).
class WaveAttackModifier : public GrowthAttackModifier {
protected:
    float Progress() const override;
};

// Progress: minutes of the survival run (0 while none runs), the unit of the arena's survival health curve.
class SurvivalAttackModifier : public GrowthAttackModifier {
protected:
    float Progress() const override;
};

}  // namespace Vorbek::AttaskSystem
