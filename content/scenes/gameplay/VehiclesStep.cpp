// The cars of the play scene: a row of pooled cars parked along the kerb of the street south of the hero's
// start, the garage spot beside them with its sensor and respawner, and what cars need of the scene: the
// explosion sound and visual, the point sounds, the breaker of breakable props.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/city/CityGenerator.h"
#include "content/templates/effects/VehicleEffects.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "game/city/world/ObjectBreaker.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/vehicles/GarageSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

using Game::World::ObjectBreaker;

namespace Content {

using Engine::GameObject;
using Engine::Vector3;

// The parked row along the kerb of the street south of the start, 10 m apart: one of each car.
std::vector<Vector3> ParkingSpots(const Vector3& start, int count) {
    static const City::CityLayout layout = City::CityGenerator::Generate();
    using M = City::CityMetrics;
    const int index = static_cast<int>(std::lround((start.z - 50.0f - M::FirstStreet) / M::StreetSpacing));
    const City::Street& street = layout.eastWest[static_cast<std::size_t>(std::clamp(index, 0, M::StreetsPerAxis - 1))];
    const float z = street.coordinate + street.halfWidth() - M::LaneWidth * 0.5f;
    std::vector<Vector3> spots;
    for (int i = 0; i < count; ++i) spots.push_back({start.x - 20.0f + 10.0f * static_cast<float>(i), 0.0f, z});
    return spots;
}

bool BuildVehiclesStep(GamePlayBuild& build) {
    // A load without the managers has no pools to take cars from.
    if (!build.managers) return true;
    Engine::Transform* managers = build.managers->transform();
    Effects::VehicleEffects::BuildExplosionSFX(managers);
    PointSounds(build);
    GameObject::Create("ObjectBreaker", managers)->AddComponent<ObjectBreaker>();

    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;
    const auto cars = Vehicles::CarTemplates::Cars();
    const std::vector<Vector3> spots = ParkingSpots(start, static_cast<int>(cars.size()) + 1);
    auto* parked = GameObject::Create("ParkedCars")->AddComponent<Vehicles::ParkedCars>();
    for (std::size_t i = 0; i < cars.size(); ++i)
        parked->Spots.push_back({Engine::Templates::Get(Vehicles::CarTemplates::TemplateName(cars[i])), spots[i], 90.0f});

    // The garage spot at the end of the row: its respawner keeps the car chosen in the shop there.
    GameObject* garage = GameObject::Create("GarageSpot");
    garage->SetActive(false);
    garage->transform()->SetPositionAndRotation(spots.back(), Engine::Quaternion::Euler(0, 90, 0));
    auto* volume = garage->AddComponent<Engine::BoxCollider>();
    volume->SetCenter({0, 1.0f, 0});
    volume->SetSize({3.0f, 2.0f, 6.0f});
    volume->SetIsTrigger(true);
    auto* respawner = garage->AddComponent<Game::GlobalComponent::ControlableObjectRespawner>();
    respawner->ObjectPrefab = Engine::Templates::Get("Car_Alpine");
    respawner->RespawnTime = 30.0f;
    build.garage = respawner;
    garage->AddComponent<Game::Vehicle::GarageSensor>()->GarageRespawner = respawner;
    garage->SetActive(true);
    return true;
}

}  // namespace Content
