/*
 * Lays out parking spots along the streets near a start point and turns them into empty marker
 * objects. The streets of both directions are filtered by distance, each is walked in even steps,
 * and a step too close to a crossing street is dropped. A step that passes yields two spots, one
 * at each kerb with opposite headings.
 */
#include "content/city/RoadsideParking.h"

#include "content/city/CityGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Content::City {

namespace {

using M = CityMetrics;

// Clear of every crossing street by its half width and a car length.
bool ClearOfJunctions(float along, const std::vector<Street>& crossing) {
    // With a half width of 6 m, for instance, a street rules out everything nearer than 13 m to
    // its centre line.
    for (const Street& s : crossing)
        if (std::abs(along - s.coordinate) < s.halfWidth() + 7.0f) return false;
    return true;
}

}  // namespace

std::vector<RoadsideParking::Spot> RoadsideParking::Spots(const Engine::Vector3& start) {
    // Generated on the first call and kept for the later ones.
    static const CityLayout layout = CityGenerator::Generate();
    std::vector<Spot> spots;
    const float edge = M::HalfSize - 10.0f;
    auto along = [&](float centre, auto&& place) {
        // Steps fall on multiples of Spacing in world coordinates, not relative to the start. A
        // centre of 5 gives ceil(-245 / 20) * 20 = -240 as its first step and 240 as its last, so
        // a small move of the start leaves the points where they were.
        for (float t = std::ceil((centre - Reach) / Spacing) * Spacing; t <= centre + Reach; t += Spacing) {
            if (std::abs(t) < edge) place(t);
        }
    };
    for (const Street& street : layout.eastWest) {
        if (std::abs(street.coordinate - start.z) > Reach || street.bridge) continue;
        // Half a lane in from the street's edge, which is the middle of the outermost lane.
        const float kerb = street.halfWidth() - M::LaneWidth * 0.5f;
        along(start.x, [&](float x) {
            if (!ClearOfJunctions(x, layout.northSouth)) return;
            spots.push_back({{x, 0.0f, street.coordinate - kerb}, 270.0f});
            spots.push_back({{x + Spacing * 0.5f, 0.0f, street.coordinate + kerb}, 90.0f});
        });
    }
    for (const Street& street : layout.northSouth) {
        if (std::abs(street.coordinate - start.x) > Reach || street.bridge) continue;
        const float kerb = street.halfWidth() - M::LaneWidth * 0.5f;
        along(start.z, [&](float z) {
            // Not on the river's bridges either.
            const bool overRiver = std::abs(z - M::RiverCenterZ) < M::RiverHalfWidth + 8.0f;
            if (overRiver || !ClearOfJunctions(z, layout.eastWest)) return;
            spots.push_back({{street.coordinate - kerb, 0.0f, z}, 180.0f});
            spots.push_back({{street.coordinate + kerb, 0.0f, z + Spacing * 0.5f}, 0.0f});
        });
    }
    return spots;
}

Engine::GameObject* RoadsideParking::Place(const Engine::Vector3& start, Engine::GameObject* parent) {
    Engine::GameObject* group =
        parent ? Engine::GameObject::Create("RoadSideSpawnPoints", parent->transform()) : Engine::GameObject::Create("RoadSideSpawnPoints");
    for (const Spot& spot : Spots(start)) {
        Engine::GameObject* point = Engine::GameObject::Create("SpawnPoint", group->transform());
        point->transform()->SetPositionAndRotation(spot.position, Engine::Quaternion::Euler(0, spot.heading, 0));
    }
    return group;
}

}  // namespace Content::City
