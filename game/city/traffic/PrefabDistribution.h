#pragma once
// A weighted list of templates: the pedestrian mix of a sector, the drivers of a vehicle. Weights need not sum
// to 100 until normalised.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::Traffic {

class PrefabDistribution {
public:
    class Chance {
    public:
        Engine::Ref<Engine::GameObject> Prefab;
        float Percent = 0.0f;
    };

    std::vector<Chance> Chances;

    // Every weight becomes its share of 100, rounded to two decimals (half to even). Answers this.
    PrefabDistribution& Normalize();
    // Weights of the same template (by identity) added up over the inputs in order, then normalised.
    static PrefabDistribution AverageDistribution(const std::vector<const PrefabDistribution*>& distributions);
    // A distribution and its distance, in sectors.
    using Distance = std::pair<const PrefabDistribution*, float>;
    // Each distribution weighted by the inverse of its distance (weights below 0.1 dropped), then averaged in
    // the order given: the order of the result's chances, and so of a seeded draw, is the order of the list.
    static PrefabDistribution AverageDistanceDistribution(const std::vector<Distance>& distances);
    // A template drawn by weight; null without chances.
    Engine::GameObject* GetRandomPrefab() const;
    // "{weight}% - {name}" per chance, each line ending in a line break.
    std::string GetStatusForLog() const;
    float Sum() const;
};

}  // namespace Game::Traffic
