#pragma once
// Shapes a freshly spawned arena enemy: its health, and its attack list. The growth kinds scale the health with
// the running mode's progress (minutes survived, or the wave number) along their curve up to its last key, then
// along a straight line.
#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "game/missions/GenerableData.h"

#include <vector>

namespace Vorbek::AttaskSystem {
class AnimatedAttackData;
}

namespace Vorbek::SpawnSystem {

class HitEntityModifier : public Engine::DataAsset {
public:
    // Once per spawn, right after it is placed.
    virtual void Modify(HitEntity& entity) = 0;

protected:
    // Health to `health` (maximum and current); the attack list replaced when the entity attacks.
    static void Apply(HitEntity& entity, float health, const std::vector<AttaskSystem::AnimatedAttackData*>& attacks);
};

class SimpleHitEntityModifier : public HitEntityModifier {
public:
    float m_Health = 100.0f;
    std::vector<AttaskSystem::AnimatedAttackData*> m_Attacks;

    void Modify(HitEntity& entity) override { Apply(entity, m_Health, m_Attacks); }
};

class GrowthHitEntityModifier : public HitEntityModifier {
public:
    Engine::AnimationCurve HealthCurve;
    float HealthInfiniteCoef = 0.0f;
    float HealthInfiniteOffset = 0.0f;
    std::vector<AttaskSystem::AnimatedAttackData*> m_Attacks;

    void Modify(HitEntity& entity) override { Apply(entity, Health(Progress()), m_Attacks); }
    // 1 at a negative progress, the curve up to its last key, the line beyond (and always without keys).
    float Health(float progress);
    // The time of the curve's last key, cached; −1 for a curve without keys.
    float LastCurveTime();

protected:
    virtual float Progress() const = 0;

private:
    float m_LastCurveTime = -1.0f;
};

// By minutes of the running survival clock.
class SurvivalHitEntityModifier : public GrowthHitEntityModifier {
protected:
    float Progress() const override;
};

// By the arena wave number (−1 before the first wave).
class WaveHitEntityModifier : public GrowthHitEntityModifier {
protected:
    float Progress() const override;
};

}  // namespace Vorbek::SpawnSystem
