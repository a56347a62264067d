// The two-wheelers of the play scene: a motorcycle and a bicycle parked at the end of the cars' row along the
// street south of the start, and the water exit on the city's water volumes.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "content/templates/vehicles/TwoWheelerTemplates.h"

#include "game/vehicles/WaterScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace Content {

bool BuildTwoWheelersStep(GamePlayBuild& build) {
    for (Engine::GameObject* water : build.city.water)
        if (!water->GetComponent<Game::Vehicle::WaterScript>()) water->AddComponent<Game::Vehicle::WaterScript>();
    // A load without the managers has no pools to take them from.
    if (!build.managers) return true;
    const Engine::Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    // After the cars and the garage spot.
    const int cars = static_cast<int>(Vehicles::CarTemplates::Cars().size()) + 1;
    const std::vector<Engine::Vector3> spots = ParkingSpots(start, cars + 2);
    auto* parked = Engine::GameObject::Create("ParkedTwoWheelers")->AddComponent<Vehicles::ParkedCars>();
    parked->Spots.push_back({Engine::Templates::Get(Vehicles::TwoWheelerTemplates::Motorcycle), spots[static_cast<std::size_t>(cars)], 90.0f});
    parked->Spots.push_back({Engine::Templates::Get(Vehicles::TwoWheelerTemplates::Bicycle), spots[static_cast<std::size_t>(cars + 1)], 90.0f});
    return true;
}

}  // namespace Content
