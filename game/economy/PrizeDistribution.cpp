/*
 * Turns weight lists into shares and draws prizes from them. The draw does not normalise: it walks
 * the list in order with the weights it finds, so a total below 1 leaves a remainder that costs
 * extra draws.
 */
#include "game/economy/PrizeDistribution.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/economy/Prize.h"

namespace Roulette {

Prize* PrizeDistribution::GetRandomPrize() const { return Game::Shop::PrizeProbabilitiesUtility::GetRandomPrize(m_Distributions); }

void PrizeDistribution::Normalize() { m_Distributions = Game::Shop::PrizeProbabilitiesUtility::Normalized(m_Distributions); }

}  // namespace Roulette

namespace Game::Shop {

using Roulette::Prize;
using Roulette::PrizeProbability;

int PrizeProbabilitiesUtility::IndexOf(const std::vector<PrizeProbability>& list, const Prize* prize) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Prize == prize) return static_cast<int>(i);
    return -1;
}

// Works in two passes, because a prize's sign is known only once its duplicates are merged. For A
// 2, B -1, A 1, C 1 the totals are A 3, B -1, C 1 and the sum is 3; dropping B raises it to 4, so
// A gets 0.75 and C 0.25.
std::vector<PrizeProbability> PrizeProbabilitiesUtility::Normalized(const std::vector<PrizeProbability>& list) {
    std::vector<PrizeProbability> totals;
    float sum = 0.0f;
    for (const PrizeProbability& p : list) {
        if (!p.Prize) continue;
        const int at = IndexOf(totals, p.Prize);
        if (at < 0)
            totals.emplace_back(p.Prize, p.Probability);
        else
            totals[static_cast<std::size_t>(at)].Probability += p.Probability;
        sum += p.Probability;
    }
    std::vector<PrizeProbability> kept;
    for (const PrizeProbability& p : totals) {
        if (p.Probability < 0.0f)
            sum -= p.Probability;
        else
            kept.push_back(p);
    }
    Engine::Log::Info("Sum = {}", sum);
    for (PrizeProbability& p : kept)
        p.Probability = sum != 0.0f ? p.Probability / sum : sum / static_cast<float>(kept.size());
    return kept;
}

void PrizeProbabilitiesUtility::Normalize(std::vector<PrizeProbability>& list) { list = Normalized(list); }

Prize* PrizeProbabilitiesUtility::GetRandomPrize(const std::vector<PrizeProbability>& list) {
    // One pass first: without a givable prize on a share of [0, 1] the redraws would never end.
    bool any = false;
    float before = 0.0f;
    for (const PrizeProbability& p : list) {
        // An entry that starts at a running total of 1 or more does not count, since r would be
        // used up before reaching it.
        if (p.Probability > 0.0f && before < 1.0f && p.Prize && p.Prize->CanBeGiven()) any = true;
        before += p.Probability;
    }
    if (!any) {
        Engine::Log::Warning("Roulette: no prize in the list can be given; the spin pays nothing");
        return nullptr;
    }
    for (;;) {
        float r = Engine::Random::Range(0.0f, 1.0f);
        for (const PrizeProbability& p : list) {
            // With weights 0.5, 0.3, 0.2 and r = 0.6, the remainder goes to 0.1 and then -0.2, so
            // the second entry is picked.
            r -= p.Probability;
            if (r <= 0.0f) {
                if (p.Prize && p.Prize->CanBeGiven()) return p.Prize;
                // Leaves the pass for a fresh r instead of trying the next entry, so a refused
                // prize's share is spread over the others by weight and not handed to its
                // neighbour.
                break;
            }
        }
    }
}

}  // namespace Game::Shop
