#pragma once
// A roulette's weighted prize list, the luck offers of a roulette, and the draw over weights as they stand.
#include "engine/core/DataAsset.h"

#include <vector>

namespace Roulette {

class Prize;

struct PrizeProbability {
    ::Roulette::Prize* Prize = nullptr;
    float Probability = 0.0f;

    PrizeProbability() = default;
    PrizeProbability(::Roulette::Prize* prize, float probability) : Prize(prize), Probability(probability) {}
};

class PrizeDistribution : public Engine::DataAsset {
public:
    std::vector<PrizeProbability> m_Distributions;

    std::vector<PrizeProbability> Probabilities() const { return m_Distributions; }
    int Count() const { return static_cast<int>(m_Distributions.size()); }
    const PrizeProbability& operator[](int index) const { return m_Distributions.at(static_cast<std::size_t>(index)); }
    // None when nothing in the list can be given.
    Prize* GetRandomPrize() const;
    // An editor action: the weights made to sum to 1, one entry per prize.
    void Normalize();
};

// A luck-up's offer: the chance it would add to a prize, as a fraction.
struct LuckPrize {
    ::Roulette::Prize* m_Prize = nullptr;
    float m_LuckDistribution = 0.0f;

    ::Roulette::Prize* Prize() const { return m_Prize; }
    float LuckDistribution() const { return m_LuckDistribution; }
};

}  // namespace Roulette

namespace Game::Shop {

class PrizeProbabilitiesUtility {
public:
    using PrizeProbability = Roulette::PrizeProbability;

    // The first entry holding that very prize; −1 when none.
    static int IndexOf(const std::vector<PrizeProbability>& list, const Roulette::Prize* prize);
    // One entry per distinct prize, in order of first appearance, each its share of the total; prizes with a
    // negative total are dropped; logs "Sum = " and the total.
    static std::vector<PrizeProbability> Normalized(const std::vector<PrizeProbability>& list);
    static void Normalize(std::vector<PrizeProbability>& list);
    // r drawn from [0, 1] picks the first entry whose running weight reaches it; a rest, an empty entry or a
    // prize that cannot be given draws again. When no entry with a share of [0, 1] can be given the draw ends
    // at once with none (logged).
    static Roulette::Prize* GetRandomPrize(const std::vector<PrizeProbability>& list);
};

}  // namespace Game::Shop
