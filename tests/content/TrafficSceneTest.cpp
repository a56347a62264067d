// City traffic in "GamePlay": once regular play starts, cars drive the road lanes and people walk the
// pavements around the viewer, within the caps, and the junctions' lights switch; a frame of it is kept.
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficLight.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/traffic/VehicleDriversWeight.h"
#include "game/foundation/SectorManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using Game::Traffic::TrafficLight;

using Engine::Vector3;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Traffic::TrafficManager;

namespace {

// Checks live traffic in the full city: the counts of cars and walkers, their distance from the
// lanes, the junction lights, and who drives which car. Each test skips the intro, loads the scene
// and then lets time run, because cars and walkers appear gradually. The state is read straight
// from the TrafficManager, whose lists change while time runs, so entries are looked up again or
// checked for null after a wait. ToGraph turns a position into a distance from the lane graph, for
// pavements and roads alike.
class TrafficScene : public GamePlayWorld {
protected:
    // The whole scene, traffic and navigation included.
    static void LoadCity() { Engine::SceneManager::LoadSceneImmediate("GamePlay"); }
    // Distance on the ground to the nearest edge of that graph leaving a point of the position's sector.
    static float ToGraph(const TrafficManager::SectorPoints& table, const Vector3& at) {
        const int sector = Game::GlobalComponent::SectorManager::Instance().GetSector(at);
        float best = 1e9f;
        const auto it = table.find(sector);
        // A sector without points gives the huge start value, so the callers' upper bounds fail
        // instead of passing unnoticed.
        if (it == table.end()) return best;
        // Heights are dropped here and for both ends of each edge, so a slope or a raised pavement
        // adds no distance.
        const Vector3 p(at.x, 0, at.z);
        for (const auto* point : it->second) {
            for (int i = 0; i < point->linkCount(); ++i) {
                const auto* to = point->LinkTarget(i);
                if (!to) continue;
                const Vector3 a(point->Point.x, 0, point->Point.z), b(to->Point.x, 0, to->Point.z);
                const Vector3 ab = b - a;
                // t is the place along the edge closest to p, clamped to its ends. For an edge
                // from (0,0) to (10,0), the point (4,3) gives t = 0.4 and distance 3, while (13,4)
                // gives 1.3, clamped to 1, and distance 5. The small minimum keeps an edge of zero
                // length from dividing by zero.
                const float t = std::clamp(Vector3::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
                best = std::min(best, Vector3::Distance(p, a + ab * t));
            }
        }
        return best;
    }
};

}  // namespace

TEST_F(TrafficScene, CarsDriveTheRoadsAndPeopleWalkThePavementsAroundTheViewer) {
    SkipIntro();
    LoadCity();
    RunFor(0.1);
    TrafficManager& traffic = TrafficManager::Instance();
    // At most 5 of each are demanded; a lower cap in the scene lowers the demand with it.
    const int cars = std::min(traffic.MaxCountVehicles, 5), people = std::min(traffic.MaxCountPedestrians, 5);
    // The time allowed grows with the demand: 8 seconds for a target of 5.
    RunFor(static_cast<double>(std::max(cars, people)) + 3.0);
    ASSERT_GE(traffic.currentVehicleCount, cars);
    ASSERT_GE(traffic.currentPedestrianCount, people);
    EXPECT_LE(traffic.currentVehicleCount, traffic.MaxCountVehicles);
    EXPECT_LE(traffic.currentPedestrianCount, traffic.MaxCountPedestrians);
    // The counter and the list are kept separately, so they are compared to show that they agree.
    EXPECT_EQ(static_cast<int>(traffic.spawnedNpcs.size()), traffic.currentPedestrianCount);

    // Keyed by the walker and not by list position, because walkers can come and go during the
    // next 4 seconds. Newcomers have no entry and are left out of the walking count.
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
        EXPECT_LT(ToGraph(traffic.sectorToSidewalkPoints, at), 8.0f) << npc->name() << " stays by the pavement lanes";
        const auto it = before.find(npc.Get());
        // Measured in a straight line from start to end. One walker past 1.5 is enough, since
        // others may be waiting or turning.
        if (it != before.end() && Vector3::Distance(it->second, at) > 1.5f) ++walked;
    }
    EXPECT_GT(walked, 0) << "the walk clip carries them along";
    int driving = 0;
    for (const auto& car : traffic.spawnedVehicle) {
        // An entry can be empty here, so it is skipped and not treated as a failure.
        if (!car.Get()) continue;
        EXPECT_LT(ToGraph(traffic.sectorToRoadPoints, car->transform()->position()), 15.0f);
        auto* driver = car->GetComponentInChildren<Game::Traffic::TrafficDriver>();
        // Only cars with a TrafficDriver count, and a single one above speed 2 is enough: the rest
        // may be held at a light.
        if (driver && car->MainRigidbody()->velocity().magnitude() > 2.0f) ++driving;
    }
    EXPECT_GT(driving, 0);
}

TEST_F(TrafficScene, JunctionLightsRunInOppositePhasesAndAFrameShowsTheStreet) {
    SkipIntro();
    LoadCity();
    RunFor(1.0);
    int red = 0, green = 0;
    // Other colours are counted in neither total. The test asks for at least one red and one green
    // light at the same moment.
    for (TrafficLight* light : Engine::Object::FindObjectsOfType<TrafficLight>()) {
        if (light->currentTrafficLight == TrafficLight::TrafficLightColor::Red) ++red;
        if (light->currentTrafficLight == TrafficLight::TrafficLightColor::Green) ++green;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);

    ASSERT_TRUE(DrawnFrames::OpenWindow(640, 360));
    // Traffic comes from beyond the viewer's surroundings: the hero goes and stands behind a walker.
    RunFor(10.0);
    TrafficManager& traffic = TrafficManager::Instance();
    ASSERT_FALSE(traffic.spawnedNpcs.empty());
    const Engine::Transform* walker = traffic.spawnedNpcs.front()->transform();
    Player* hero = PlayerInteractionsManager::Instance()->Player();
    // Ahead of the walker, looking back past him so that he comes towards the camera beside the hero.
    const Vector3 feet = walker->position() + walker->forward() * 12.0f;
    PlaceHero(feet);
    // The point looked at is 4 to the walker's right, so the view passes beside him and the hero
    // does not hide him.
    Face(*hero, feet, walker->position() + walker->right() * 4.0f);
    RunFor(0.5);
    const auto image = DrawnFrames::Capture("traffic_street.png", [this] { Frame(); });
    EXPECT_TRUE(image.has_value());
    Engine::Window::Close();
}

TEST_F(TrafficScene, CivilianCarsAreDrivenByCiviliansAndPoliceCarsByOfficers) {
    SkipIntro();
    LoadCity();
    RunFor(0.1);
    const TrafficManager& traffic = TrafficManager::Instance();
    const auto* drivers = traffic.VehicleDriversWeight.Get();
    ASSERT_NE(drivers, nullptr);
    // Follows the chain from a car to its driver object, the DummyDriver, the NPC and that NPC's
    // status. A break at any link gives NoneFaction, which matches neither expected faction, so
    // the check fails with the car's name and the test does not crash.
    auto factionOf = [drivers](const Engine::GameObject* car) {
        const Engine::GameObject* driver = drivers->GetVehicleDriver(car);
        const auto* dummy = driver ? driver->GetComponent<Game::Vehicle::DummyDriver>() : nullptr;
        const Engine::GameObject* npc = dummy ? dummy->DriverNPC.Get() : nullptr;
        const auto* status = npc ? npc->GetComponent<Game::Enemy::HumanoidStatusNPC>() : nullptr;
        return status ? status->Faction : Game::Character::CharacterController::Faction::NoneFaction;
    };
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(traffic.VehiclesPrefab.empty());
    for (const auto& car : traffic.VehiclesPrefab)
        EXPECT_EQ(factionOf(car.Get()), Game::Character::CharacterController::Faction::Civilian) << car->name();
    for (const auto& car : traffic.CopVehiclesPrefab)
        EXPECT_EQ(factionOf(car.Get()), Game::Character::CharacterController::Faction::Police) << car->name();
}

// A car's driver sits facing the road. The police autopilot's road sensors hang under the driver, so a seat turned
// to the side left them watching the pavement: the chase car braked for every building it drove past.
TEST_F(TrafficScene, DriversOfSpawnedCarsAndTheirRoadSensorsFaceWhereTheCarGoes) {
    SkipIntro();
    LoadCity();
    RunFor(0.1);
    using Game::Character::CharacterController::Faction;
    auto& factions = Game::Character::CharacterController::FactionsManager::Instance();
    // Bad relations with the police make the hero wanted, which is what brings the police car this
    // test needs.
    factions.ChangePlayerRelations(Faction::Police, -4.0f);
    TrafficManager& traffic = TrafficManager::Instance();
    // The dot product of two unit directions: 1 when they agree, 0 for a seat turned to the side.
    // The bound of 0.99 used below allows about 8 degrees.
    const auto facing = [](const Engine::Transform* a, const Engine::Transform* b) {
        return Vector3::Dot(a->forward(), b->forward());
    };
    // True once a spawned car has an autopilot that is working; one that is present but idle does
    // not count.
    const auto chasing = [&traffic] {
        for (const auto& car : traffic.spawnedVehicle)
            if (auto* pilot = car.Get() ? car->GetComponentInChildren<Game::Vehicle::Autopilot>() : nullptr; pilot && pilot->isWorking)
                return true;
        return false;
    };
    // Looks every half second and stops as soon as a chase is on, after 20 seconds at the latest.
    for (double t = 0.0; t < 20.0 && !chasing(); t += 0.5) RunFor(0.5);
    ASSERT_TRUE(chasing()) << "a police car came for a wanted hero";
    int civilians = 0;
    for (const auto& car : traffic.spawnedVehicle) {
        if (!car.Get()) continue;
        if (auto* pilot = car->GetComponentInChildren<Game::Vehicle::Autopilot>(); pilot && pilot->isWorking) {
            EXPECT_GT(facing(pilot->transform(), car->transform()), 0.99f) << car->name() << "'s autopilot";
            // The sensors are checked apart from the autopilot, because they have a transform of
            // their own that could be turned differently.
            const Engine::Transform* triggers = pilot->Triggers.Get() ? pilot->Triggers->transform() : nullptr;
            ASSERT_NE(triggers, nullptr);
            EXPECT_GT(facing(triggers, car->transform()), 0.99f) << car->name() << "'s road sensors";
        }
        if (auto* driver = car->GetComponentInChildren<Game::Traffic::TrafficDriver>()) {
            ++civilians;
            EXPECT_GT(facing(driver->transform(), car->transform()), 0.99f) << car->name() << "'s driver";
        }
    }
    // Makes sure that the driver check above ran for at least one car.
    EXPECT_GT(civilians, 0);
}
