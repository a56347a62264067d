// The robots of the play scene, parked further along the kerb west of the heavy vehicles: the spider mech and a
// robot car of the traffic, taken from their pools when the scene starts. The robot car stands until an
// autopilot is started in it; the robot hero is the template "Hero_Robot" that the hero can be switched to.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/templates/vehicles/HeavyVehicles.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "content/templates/vehicles/RobotCarTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace Content {

std::vector<Engine::Vector3> RobotSpots(const Engine::Vector3& start) {
    // Past the third heavy vehicle, on the same kerb line and spacing.
    const Engine::Vector3 last = HeavyVehicleSpots(start).back();
    return {{last.x - 16.0f, 0.0f, last.z}, {last.x - 30.0f, 0.0f, last.z}};
}

bool BuildRobotsStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    const Engine::Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    const std::vector<Engine::Vector3> spots = RobotSpots(start);
    auto* parked = Engine::GameObject::Create("ParkedRobots")->AddComponent<Vehicles::ParkedCars>();
    const char* const kinds[] = {Vehicles::HeavyVehicles::SpiderMech, Vehicles::RobotCarTemplates::kCar};
    for (std::size_t i = 0; i < spots.size(); ++i) parked->Spots.push_back({Engine::Templates::Get(kinds[i]), spots[i], 90.0f});
    return true;
}

}  // namespace Content
