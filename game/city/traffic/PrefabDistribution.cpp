/*
 * Keeps weighted template lists, blends several into one and draws from the result. Blending
 * scales copies by distance, merges equal templates and normalises, so the inputs stay unchanged.
 */
#include "game/city/traffic/PrefabDistribution.h"

#include "engine/math/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Traffic {

float PrefabDistribution::Sum() const {
    float sum = 0.0f;
    for (const Chance& chance : Chances) sum += chance.Percent;
    return sum;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float sum = Sum();
    // All weights zero (or none): nothing to share out, and no division by zero.
    if (sum == 0.0f) return *this;
    for (Chance& chance : Chances) {
        // Weights 1 and 2 become 33.33 and 66.67. Rounding can leave the total slightly off 100:
        // three equal weights give 99.99.
        const double p = 100.0 * static_cast<double>(chance.Percent) / static_cast<double>(sum);
        chance.Percent = static_cast<float>(std::nearbyint(p * 100.0) / 100.0);
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<const PrefabDistribution*>& distributions) {
    PrefabDistribution result;
    for (const PrefabDistribution* distribution : distributions) {
        if (!distribution) continue;
        for (const Chance& chance : distribution->Chances) {
            Chance* same = nullptr;
            for (Chance& existing : result.Chances)
                if (existing.Prefab.Get() == chance.Prefab.Get()) same = &existing;
            if (same) same->Percent += chance.Percent;
            else result.Chances.push_back(chance);
        }
    }
    result.Normalize();
    return result;
}

// Distances 1 and 3 have inverses 1 and 0.333, so their lists count for 0.75 and 0.25, and a 40 in
// the farther one adds 10. The distribution pointers must not be null, as they are dereferenced
// here.
PrefabDistribution PrefabDistribution::AverageDistanceDistribution(const std::vector<Distance>& distances) {
    // A marker in the sector itself would divide by zero: it counts as very near instead.
    auto inverse = [](float d) { return 1.0 / std::max(static_cast<double>(d), 1e-3); };
    double inverseSum = 0.0;
    for (const auto& [distribution, d] : distances) inverseSum += inverse(d);
    std::vector<PrefabDistribution> copies;
    copies.reserve(distances.size());
    for (const auto& [distribution, d] : distances) {
        PrefabDistribution copy = *distribution;
        copy.Normalize();
        for (Chance& chance : copy.Chances) {
            const double p = static_cast<double>(chance.Percent) * (1.0 / inverseSum) * inverse(d);
            // A dropped weight becomes 0 but its entry stays, keeping the order of chances.
            chance.Percent = p < 0.1 ? 0.0f : static_cast<float>(p);
        }
        copies.push_back(std::move(copy));
    }
    // Addresses are taken only once copies is complete, so no later growth can invalidate them.
    std::vector<const PrefabDistribution*> inputs;
    for (const PrefabDistribution& copy : copies) inputs.push_back(&copy);
    PrefabDistribution result = AverageDistribution(inputs);
    result.Normalize();
    return result;
}

Engine::GameObject* PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return nullptr;
    // Drawing up to Sum() rather than 100 suits unnormalised lists too. With weights 50, 30 and
    // 20, a draw of 65 passes 50 and falls below 80, giving the second template.
    const float r = Engine::Random::Range(0.0f, Sum());
    float total = 0.0f;
    for (const Chance& chance : Chances) {
        if (r < total + chance.Percent) return chance.Prefab.Get();
        total += chance.Percent;
    }
    // Reached when all weights are zero or the draw equals the total; the last template is the
    // answer.
    return Chances.back().Prefab.Get();
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances)
        text += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab.Get() ? chance.Prefab->name() : std::string("None"));
    return text;
}

}  // namespace Game::Traffic
