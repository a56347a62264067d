#pragma once
// The roadside spawn points of parked cars: one every 20 m along both kerbs of every street (the two sides
// staggered by 10 m), clear of the junctions and the bridges, within a square around the hero's start.
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::City {

class RoadsideParking {
public:
    struct Spot {
        Engine::Vector3 position;
        float heading = 0.0f;  // degrees about the vertical, along the street
    };

    // Metres from the start, along each axis, that the points cover.
    static constexpr float Reach = 250.0f;
    static constexpr float Spacing = 20.0f;

    static std::vector<Spot> Spots(const Engine::Vector3& playerStart);
    // "RoadSideSpawnPoints" below parent, one child "SpawnPoint" per spot.
    static Engine::GameObject* Place(const Engine::Vector3& playerStart, Engine::GameObject* parent = nullptr);
};

}  // namespace Content::City
