// City traffic in "GamePlay": once regular play starts, cars drive the road lanes and people walk the
// pavements around the viewer, within the caps, and the junctions' lights switch; a frame of it is kept.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficLight.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using Engine::Vector3;
using Game::Traffic::TrafficManager;

namespace {

class TrafficScene : public GamePlayWorld {
protected:
    // The whole scene, traffic and navigation included.
    static void LoadCity() { Engine::SceneManager::LoadSceneImmediate("GamePlay"); }
    // Distance on the ground to the nearest point of that graph in the position's sector.
    static float ToGraph(const TrafficManager::SectorPoints& table, const Vector3& at) {
        const int sector = Game::GlobalComponent::SectorManager::Instance().GetSector(at);
        float best = 1e9f;
        const auto it = table.find(sector);
        if (it == table.end()) return best;
        for (const auto* point : it->second) best = std::min(best, std::hypot(point->Point.x - at.x, point->Point.z - at.z));
        return best;
    }
};

}  // namespace

TEST_F(TrafficScene, CarsDriveTheRoadsAndPeopleWalkThePavementsAroundTheViewer) {
    SkipIntro();
    LoadCity();
    TrafficManager& traffic = TrafficManager::Instance();
    const int cars = std::min(traffic.MaxCountVehicles, 5), people = std::min(traffic.MaxCountPedestrians, 5);
    RunFor(static_cast<double>(std::max(cars, people)) + 3.0);
    ASSERT_GE(traffic.currentVehicleCount, cars);
    ASSERT_GE(traffic.currentPedestrianCount, people);
    EXPECT_LE(traffic.currentVehicleCount, traffic.MaxCountVehicles);
    EXPECT_LE(traffic.currentPedestrianCount, traffic.MaxCountPedestrians);
    EXPECT_EQ(static_cast<int>(traffic.spawnedNpcs.size()), traffic.currentPedestrianCount);

    std::map<const Game::Enemy::BaseNPC*, Vector3> before;
    for (const auto& npc : traffic.spawnedNpcs) {
        ASSERT_NE(npc.Get(), nullptr);
        EXPECT_EQ(npc->CurrentControllerType(), Game::Enemy::BaseNPC::NPCControllerType::Pedestrian);
        before[npc.Get()] = npc->transform()->position();
    }
    RunFor(4.0);
    int walked = 0;
    for (const auto& npc : traffic.spawnedNpcs) {
        const Vector3 at = npc->transform()->position();
        EXPECT_LT(ToGraph(traffic.sectorToSidewalkPoints, at), 8.0f) << npc->name() << " keeps to the pavement";
        const auto it = before.find(npc.Get());
        if (it != before.end() && Vector3::Distance(it->second, at) > 1.5f) ++walked;
    }
    EXPECT_GT(walked, 0) << "the walk clip carries them along";
    int driving = 0;
    for (const auto& car : traffic.spawnedVehicle) {
        if (!car.Get()) continue;
        EXPECT_LT(ToGraph(traffic.sectorToRoadPoints, car->transform()->position()), 40.0f);
        auto* driver = car->GetComponentInChildren<Game::Traffic::TrafficDriver>();
        if (driver && car->MainRigidbody()->velocity().magnitude() > 2.0f) ++driving;
    }
    EXPECT_GT(driving, 0);
}

TEST_F(TrafficScene, JunctionLightsRunInOppositePhasesAndAFrameShowsTheStreet) {
    SkipIntro();
    LoadCity();
    RunFor(1.0);
    int red = 0, green = 0;
    for (TrafficLight* light : Engine::Object::FindObjectsOfType<TrafficLight>()) {
        if (light->currentTrafficLight == TrafficLight::TrafficLightColor::Red) ++red;
        if (light->currentTrafficLight == TrafficLight::TrafficLightColor::Green) ++green;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);

    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 360));
    RunFor(8.0);
    const auto image = DrawnFrames::Capture("traffic_street.png", [this] { Frame(); });
    EXPECT_TRUE(image.has_value());
    Engine::Window::Close();
}
