// The traffic manager with what it spawns: the civilian cars, the police car and the robot car with their
// drivers and autopilots, the walking city people mixed by district through weight markers, and the caps from
// the quality settings. It loads "SerializedMapForVehicle" and "SerializedMapForPedestrian" 0.02 s after it
// starts; the game flow switches it on when regular play begins.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/vehicles/RobotCarTemplates.h"

#include "game/city/traffic/CivilianWeightObject.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/traffic/VehicleDriversWeight.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <string>

using Game::GlobalComponent::Quality::QualityManager;

namespace Content {

using Engine::GameObject;
using Engine::Templates;

namespace {

// Districts: each marker's mix of the six pedestrian looks, by weight.
struct District {
    Engine::Vector3 position;
    float weights[6];
};
constexpr District kDistricts[] = {
    {{-250, 0, -250}, {30, 20, 20, 10, 10, 10}},
    {{250, 0, -250}, {10, 30, 10, 30, 10, 10}},
    {{-250, 0, 250}, {10, 10, 30, 10, 30, 10}},
    {{250, 0, 250}, {15, 15, 15, 15, 15, 25}},
};

}  // namespace

bool BuildTrafficStep(GamePlayBuild& build) {
    build.traffic = GameObject::Create("TrafficManager");
    auto* traffic = build.traffic->AddComponent<Game::Traffic::TrafficManager>();
    traffic->CollisionDetectionLayes = ProjectSettings::LayerMaskOf({"BigDynamic", "Character", "SmallDynamic"});
    traffic->TrafficDriverPrefab = Templates::Get(City::TrafficTemplates::kTrafficDriver);
    traffic->AutopilotPrefab = Templates::Get(Vehicles::DriverTemplates::kAutopilot);
    traffic->TransformerAutopilotPrefab = Templates::Get(Vehicles::RobotCarTemplates::kAutopilot);
    for (const Vehicles::CarRow& car : Vehicles::CarTemplates::Cars()) {
        GameObject* prefab = Templates::Get(Vehicles::CarTemplates::TemplateName(car));
        if (std::string(car.name) == "Police") traffic->CopVehiclesPrefab.emplace_back(prefab);
        else traffic->VehiclesPrefab.emplace_back(prefab);
    }
    traffic->TransformerVehiclesPrefab.emplace_back(Templates::Get(Vehicles::RobotCarTemplates::kCar));
    auto* drivers = build.traffic->AddComponent<Game::Traffic::VehicleDriversWeight>();
    drivers->DefaultDriver = Templates::Get(Vehicles::DriverTemplates::kDriver);
    // Civilian cars are driven by civilians; police cars keep the default, an officer.
    for (const auto& car : traffic->VehiclesPrefab) {
        Game::Traffic::VehicleDriversWeight::VehicleDistribution entry;
        entry.Vehicle = car;
        entry.Distribution.Chances.push_back({Templates::Get(Vehicles::DriverTemplates::kCivilianDriver), 100.0f});
        drivers->VehicleDistributions.push_back(entry);
    }
    traffic->VehicleDriversWeight = drivers;
    traffic->MaxCountPedestrians = QualityManager::CountPedestrians();
    traffic->MaxCountVehicles = QualityManager::CountVehicles();

    GameObject* markers = GameObject::Create("CiviliansWeightPoints", build.traffic->transform());
    int index = 0;
    for (const District& district : kDistricts) {
        GameObject* marker = GameObject::Create("Weight_" + std::to_string(index++), markers->transform());
        marker->transform()->SetPosition(district.position);
        auto* weights = marker->AddComponent<Game::Traffic::CivilianWeightObject>();
        for (std::size_t i = 0; i < City::TrafficTemplates::kPedestrians.size(); ++i)
            weights->Distribution.Chances.push_back({Templates::Get(City::TrafficTemplates::kPedestrians[i]), district.weights[i]});
    }
    traffic->CiviliansWeightPoints = markers;
    return true;
}

}  // namespace Content
