#pragma once
// A weighted list of templates: the pedestrian mix of a sector, the drivers of a vehicle. Weights need not sum
// to 100 until normalised.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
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
    // Each distribution weighted by the inverse of its distance (weights below 0.1 dropped), then averaged.
    // Keys are ordered by address, so entries tied in distance keep a stable order.
    static PrefabDistribution AverageDistanceDistribution(const std::map<const PrefabDistribution*, float>& distances);
    // A template drawn by weight; null without chances.
    Engine::GameObject* GetRandomPrefab() const;
    // "{weight}% - {name}" per chance, each line ending in a line break.
    std::string GetStatusForLog() const;
    float Sum() const;
};

}  // namespace Game::Traffic
