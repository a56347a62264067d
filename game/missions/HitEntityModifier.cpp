/*
 * Computes a spawned entity's health from the mode's progress and writes it, with the attack list,
 * into the entity. Subclasses supply the progress; the growth class turns it into health by curve
 * or line.
 */
#include "game/missions/HitEntityModifier.h"

#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/hero/damage/HitEntity.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

namespace Vorbek::SpawnSystem {

void HitEntityModifier::Apply(HitEntity& entity, float health,
                              const std::vector<AttaskSystem::AnimatedAttackData*>& attacks) {
    entity.Health.Setup(health, health);
    if (auto* attacker = entity.gameObject()->GetComponent<AttaskSystem::AnimatedAttackBehaviour>())
        attacker->SetAttacks(attacks);
}

float GrowthHitEntityModifier::LastCurveTime() {
    // Zero or more means already found, so keys changed after that lookup do not move the end of
    // the curve.
    if (m_LastCurveTime >= 0.0f) return m_LastCurveTime;
    if (!HealthCurve.keys().empty()) m_LastCurveTime = HealthCurve.keys().back().time;
    return m_LastCurveTime;
}

float GrowthHitEntityModifier::Health(float progress) {
    if (progress < 0.0f) return 1.0f;
    // Without keys the cache stays −1, below every progress: the line.
    if (progress <= LastCurveTime()) return HealthCurve.Evaluate(progress);
    // With offset 50 and coefficient 10, progress 12 past the last key gives 170.
    return HealthInfiniteOffset + HealthInfiniteCoef * progress;
}

// Ninety seconds count as 1.5.
float SurvivalHitEntityModifier::Progress() const { return Game::Missions::SurvivalTimer::CurrentTime() / 60.0f; }

float WaveHitEntityModifier::Progress() const { return static_cast<float>(Game::Missions::ArenaWave::Number()); }

}  // namespace Vorbek::SpawnSystem
