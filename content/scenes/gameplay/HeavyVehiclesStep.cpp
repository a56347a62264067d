// The heavy vehicles of the play scene, parked along the kerb of the car row's street west of the row: a
// helicopter, a tank and a walking mech, taken from their pools when the scene starts.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/templates/vehicles/HeavyVehicles.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace Content {

std::vector<Engine::Vector3> HeavyVehicleSpots(const Engine::Vector3& start) {
    // The row's kerb line before its first car (room for the helicopter's 11 m rotor between them).
    const Engine::Vector3 kerb = ParkingSpots(start, 1).front();
    std::vector<Engine::Vector3> spots;
    for (int i = 0; i < 3; ++i) spots.push_back({kerb.x - 22.0f - 16.0f * static_cast<float>(i), 0.0f, kerb.z - 1.0f});
    return spots;
}

bool BuildHeavyVehiclesStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    const Engine::Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    const std::vector<Engine::Vector3> spots = HeavyVehicleSpots(start);
    auto* parked = Engine::GameObject::Create("ParkedHeavyVehicles")->AddComponent<Vehicles::ParkedCars>();
    const char* const kinds[] = {Vehicles::HeavyVehicles::Helicopter, Vehicles::HeavyVehicles::Tank, Vehicles::HeavyVehicles::Mech};
    for (std::size_t i = 0; i < spots.size(); ++i) parked->Spots.push_back({Engine::Templates::Get(kinds[i]), spots[i], 90.0f});
    return true;
}

}  // namespace Content
