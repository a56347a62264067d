/*
 * Scales an attack's damage by the progress of a game mode. PreModify multiplies by Scale, which
 * asks the subclass for its progress and picks a curve or a line.
 */
#include "game/combat/attacks/AttackModifier.h"

#include "game/combat/attacks/Attack.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

#include <algorithm>

using Game::Missions::ArenaWave;
using Game::Missions::SurvivalTimer;

namespace Vorbek::AttaskSystem {

void GrowthAttackModifier::OnEnable() {
    LastCurveTime = 0.0f;
    // Taking the maximum makes key order irrelevant. An empty curve leaves 0, so any positive
    // progress uses the line.
    for (const Engine::Keyframe& key : MultiplayCurve.keys()) LastCurveTime = std::max(LastCurveTime, key.time);
}

float GrowthAttackModifier::Scale() const {
    const float x = Progress();
    if (x < 0.0f) return 1.0f;
    if (LastCurveTime >= x) return MultiplayCurve.Evaluate(x);
    // The line takes the whole progress, not the part beyond the last key: offset 1, coefficient
    // 0.5 and progress 10 give 6.
    return InfiniteOffset + InfiniteCoef * x;
}

float GrowthAttackModifier::PreModify(const Attack& attack) { return attack.Damage() * Scale(); }

float GrowthAttackModifier::PostModify(const Attack& attack) { return attack.Damage(); }

float WaveAttackModifier::Progress() const { return static_cast<float>(ArenaWave::Number()); }

// Seconds to minutes: 90 seconds give 1.5.
float SurvivalAttackModifier::Progress() const { return SurvivalTimer::CurrentTime() / 60.0f; }

}  // namespace Vorbek::AttaskSystem
