// The traffic manager's spawn pass: which vehicle kind comes (police by wanted stars, robot cars by level),
// where it may appear (active sectors, outside the viewer's surroundings, on a free lane), what it gets
// (driver, seated NPC, faction), how the pools' return callbacks keep the counts, and switching traffic off.
#include "tests/game/city/TrafficWorld.h"

#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/traffic/CivilianWeightObject.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/VehicleDriversWeight.h"
#include "game/city/world/FastSpawnArea.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SectorManager.h"

#include <gtest/gtest.h>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::GlobalComponent::SectorManager;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficDriver;

namespace {

class TrafficSpawnTest : public TrafficWorld {
protected:
    void SetUp() override {
        TrafficWorld::SetUp();
        Step();
        traffic->TrafficDriverPrefab = Engine::Templates::Get("TestTrafficDriver");
        traffic->VehiclesPrefab = {Engine::Templates::Get("DriverCar")};
        // The field is a bit mask of layers, hence the shift; a plain layer number would select
        // other layers.
        traffic->CollisionDetectionLayes = 1 << kBigDynamic;
        auto* weights = traffic->gameObject()->AddComponent<Game::Traffic::VehicleDriversWeight>();
        weights->DefaultDriver = Engine::Templates::Get("Driver");
        traffic->VehicleDriversWeight = weights;
        traffic->TransformerSpawnCooldown = 0.0f;  // no robot cars unless a test asks
        traffic->deffTransformerSpawnTime = 0.0f;
    }
    // A two-lane road along x at z = zLine: points every 30 m.
    std::vector<RoadPoint*> Road(float x0, int count, float zLine = 0.0f, int lanes = 2) {
        std::vector<RoadPoint*> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(graph.AddPoint({x0 + 30.0f * static_cast<float>(i), 0.0f, zLine}, lanes));
            if (i > 0) RoadGraph::LinkBothWays(points[i - 1], points[i]);
        }
        // Filing goes straight into the live table the spawn pass reads, and a second call adds to
        // it. A point that is only put into graph can be a link's target but is not picked for
        // spawning.
        Game::Traffic::TrafficManager::AddPoints(points, traffic->sectorToRoadPoints);
        return points;
    }
    int SpawnVehicles(int count) {
        // Returns the number spawned and leaves currentVehicleCount alone, so a test that checks
        // the count adds the result itself. The pools' return callback takes it off again.
        return traffic->SpawnTraffic(count, traffic->sectorToRoadPoints, [this](RoadPoint* p) { return traffic->SpawnVehicleAtPoint(p); });
    }
    void SetPolice(float value) {
        // The faction call takes a change, not a value, so the wanted relation is turned into a
        // difference: going from -2 to -7.5 passes -5.5.
        factions->ChangePlayerRelations(Faction::Police, value - PoliceRelation());
    }

    RoadGraph graph;
};

}  // namespace

TEST_F(TrafficSpawnTest, PointsWithinTheViewersSurroundingsAreNeverUsed) {
    // 99 m from the viewer with a sector size of 100: inside the exclusion radius.
    Road(99.0f, 1);
    // The link gives the point a lane to spawn on, so distance is the only reason left for
    // refusing it. The new point would be about 103 m away, outside the radius, but it is not
    // filed in the table and so is no candidate itself.
    graph.Points[0]->AddLink(graph.AddPoint({99, 0, 30}));
    EXPECT_EQ(SpawnVehicles(1), 0);
    Road(120.0f, 2, 40.0f);
    EXPECT_EQ(SpawnVehicles(1), 1);
    ASSERT_EQ(traffic->spawnedVehicle.size(), 1u);
    const Vector3 at = traffic->spawnedVehicle[0]->transform()->position();
    EXPECT_GT(at.x, 110.0f) << "the car stands on a lane of the far road";
}

TEST_F(TrafficSpawnTest, ACivilianCarGetsItsDriverItsSeatedNpcAndLeavesNothingWhenItReturns) {
    auto road = Road(150.0f, 3);
    traffic->currentVehicleCount += SpawnVehicles(1);
    ASSERT_EQ(traffic->currentVehicleCount, 1);
    DrivableVehicle* car = traffic->spawnedVehicle.at(0).Get();
    auto* driver = car->GetComponentInChildren<TrafficDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->IsControlled);
    EXPECT_EQ(driver->RootBody.Get(), car->MainRigidbody());
    auto* seated = car->GetComponentInChildren<DummyDriver>();
    ASSERT_NE(seated, nullptr);
    EXPECT_TRUE(seated->HaveDriver());
    // It faces along its lane.
    EXPECT_NEAR(std::fabs(car->transform()->forward().x), 1.0f, 1e-3f);

    // Both objects are looked up before the car is destroyed, because afterwards they are no
    // longer its children.
    GameObject* driverObject = driver->gameObject();
    GameObject* seatedObject = seated->gameObject();
    car->DestroyVehicle();
    EXPECT_EQ(traffic->currentVehicleCount, 0);
    EXPECT_TRUE(traffic->spawnedVehicle.empty());
    EXPECT_FALSE(pools->IsInUse(driverObject)) << "the traffic driver went back with the car";
    EXPECT_FALSE(pools->IsInUse(seatedObject)) << "and so did the seated NPC";
    // The pooled driver must let go of the car's body, or its next use would start with a link to
    // the old car.
    EXPECT_EQ(driver->RootBody.Get(), nullptr);
}

TEST_F(TrafficSpawnTest, ABlockedLaneGivesWayToTheFreeOneAndAFullPointToTheNext) {
    auto road = Road(150.0f, 2, 0.0f, 2);
    Vector3 start1, start2, end;
    // Heading along +x the right is -z, so lane 1 starts at z = -1.5 and lane 2 at z = -4.5. The
    // parked car goes 2 m beyond lane 2, to z = -6.5, which is 5 m from the start of lane 1.
    traffic->CalcTargetPoint(road[0], road[1], 2, start2, end);
    traffic->CalcTargetPoint(road[0], road[1], 1, start1, end);
    // Parked beyond lane 2, within a car length of its start but not of lane 1's.
    DrivableCar* parked = TakeCar(start2 + Vector3::Normalize(start2 - start1) * 2.0f, 90.0f);
    // The lane is drawn at random, so one success proves little: six lane 1 draws in a row have a
    // chance of 1 in 64. Each car is destroyed again to free the lane for the next round.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(traffic->SpawnVehicleAtPoint(road[0]));
        DrivableVehicle* spawned = traffic->spawnedVehicle.back().Get();
        EXPECT_LT(Vector3::Distance(spawned->transform()->position(), start1), 0.01f) << "lane 1, whichever lane was drawn";
        spawned->DestroyVehicle();
    }
    TakeCar(start1, 90.0f);
    EXPECT_FALSE(traffic->SpawnVehicleAtPoint(road[0])) << "every lane taken";
    (void)parked;
}

TEST_F(TrafficSpawnTest, PoliceCarsComeByWantedStars) {
    struct Case {
        float relation;
        bool police;
        int stars;
    };
    // The stars are half the size of the relation, cut to a whole number: -7.5 gives 3.75, so 3.
    // The sign does not matter for them, so 4.0 has 2 stars as well, yet a friendly relation
    // brings no police.
    for (const Case& c : {Case{-1.9f, false, 0}, Case{-2.0f, true, 1}, Case{-7.5f, true, 3}, Case{4.0f, false, 2}}) {
        SetPolice(c.relation);
        // With no police car out and the last one long ago, neither cap nor cooldown can refuse,
        // and the answer depends on the relation alone.
        traffic->currentCopsVehicleCount = 0;
        traffic->lastCopsSpawnTime = -100.0f;
        EXPECT_EQ(traffic->CheckCopsSpawn(), c.police) << c.relation;
        EXPECT_EQ(traffic->currStarsCount, c.stars) << c.relation;
        EXPECT_EQ(traffic->maxCopsVehicle, c.stars) << c.relation;
    }
    // The cap reached: no more until the cooldown has passed since.
    SetPolice(-2.0f);
    // A relation of -2 is one star and so a cap of one car, which this count already reaches.
    traffic->currentCopsVehicleCount = 1;
    EXPECT_FALSE(traffic->CheckCopsSpawn());
    traffic->currentCopsVehicleCount = 0;
    traffic->lastCopsSpawnTime = Engine::Time::time();
    traffic->CopsSpawnCooldown = 5.0f;
    EXPECT_FALSE(traffic->CheckCopsSpawn()) << "within the cooldown";
}

TEST_F(TrafficSpawnTest, RobotCarCapFollowsThePlayersLevel) {
    CreateWith<Game::Character::PlayerInfoManager>("PlayerInfo");
    traffic->TransformersMaxCountOnHighLevel = 6;
    // The cap grows in thirds of the high-level value 6: 2 up to level 8, 4 from 9 to 16 and 6
    // from 17. The pairs test both sides of each step.
    for (auto [level, cap] : {std::pair{8, 2}, std::pair{9, 4}, std::pair{16, 4}, std::pair{17, 6}}) {
        Game::Character::PlayerInfoManager::SetLevel(level);
        EXPECT_EQ(traffic->TransformersMaxCount(), cap) << "level " << level;
    }
    traffic->SetTransformersMaxCount(7);
    EXPECT_EQ(traffic->TransformersMaxCountOnHighLevel, 6);
}

TEST_F(TrafficSpawnTest, SwitchingTrafficOffClearsItAndStopsThePass) {
    Road(150.0f, 3);
    Road(150.0f, 3, 60.0f);
    traffic->currentVehicleCount += SpawnVehicles(1);
    traffic->currentVehicleCount += SpawnVehicles(1);
    ASSERT_EQ(traffic->currentVehicleCount, 2);
    traffic->AllowSpawnTraffic(false);
    EXPECT_EQ(traffic->currentVehicleCount, 0);
    EXPECT_TRUE(traffic->spawnedVehicle.empty());
    EXPECT_EQ(SpawnVehicles(1), 0);
    // Race cars still count as traffic while it is off.
    DrivableVehicle* racer = traffic->SpawnConcreteVehicleForRace(Engine::Templates::Get("DriverCar"), {200, 0, 0}, "PlayerRacer", false);
    ASSERT_NE(racer, nullptr);
    EXPECT_TRUE(racer->gameObject()->CompareTag("PlayerRacer"));
    // Unlike the spawn pass, the race call raises the count itself, so nothing is added here.
    // Returning the car to the pool lowers it in the same way as for other traffic.
    EXPECT_EQ(traffic->currentVehicleCount, 1);
    pools->ReturnToPool(racer->gameObject());
    EXPECT_EQ(traffic->currentVehicleCount, 0);
    traffic->AllowSpawnTraffic(true);
    EXPECT_EQ(SpawnVehicles(1), 1);
}

TEST_F(TrafficSpawnTest, TheCheatPositionLiesOnTheRoadNearTheViewer) {
    EXPECT_EQ(traffic->cheatSpawnPoint(), Vector3::zero) << "no road point: the origin";
    Road(40.0f, 1);
    // The road point itself comes back, without lane offset or lift. At 40 m it lies within the
    // radius closed to spawning, which does not apply here.
    EXPECT_EQ(traffic->cheatSpawnPoint(), Vector3(40, 0, 0)) << "a single point is the answer";
}

TEST_F(TrafficSpawnTest, ACarHandedToTrafficDrivesOnFromARoadPointOfItsSector) {
    // The car stands in the sector from 200 to 300 on both axes. The road added later has its
    // points at x = 220 and 250, z = 220, in that same sector, so either may be chosen.
    DrivableCar* car = TakeCar({250, 0, 250});
    traffic->AddTrafficDriverForVehicle(car);
    EXPECT_EQ(car->GetComponentInChildren<TrafficDriver>(), nullptr) << "no road points in its sector";
    auto road = Road(220.0f, 2, 220.0f);
    traffic->AddTrafficDriverForVehicle(car);
    auto* driver = car->GetComponentInChildren<TrafficDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->fromPoint == road[0] || driver->fromPoint == road[1]);
    EXPECT_EQ(driver->line, 1);
    EXPECT_EQ(traffic->currentVehicleCount, 0) << "not counted as spawned traffic";
}

// While the hero stays in a fast-spawn area robot cars come regardless of the editor's cooldown, and the live
// cooldown is one second; outside one the editor's value holds.
TEST_F(TrafficSpawnTest, AFastSpawnAreaBringsRobotCarsAtOnce) {
    auto road = Road(150.0f, 3);
    traffic->TransformerVehiclesPrefab = {Engine::Templates::Get("DriverCar")};
    traffic->TransformerAutopilotPrefab = Engine::Templates::Get("TestTrafficDriver");
    traffic->TransformersMaxCountOnHighLevel = 6;
    traffic->deffTransformerSpawnTime = 0.0f;
    // This time is static and outlives the test, so it is cleared both here and at the end; a
    // leftover value could bring robot cars into another test.
    Game::World::FastSpawnArea::lastTimeTriggerStay = 0.0f;
    ASSERT_TRUE(traffic->SpawnVehicleAtPoint(road[0]));
    // A cooldown of zero switches robot cars off; it does not mean that they come without delay.
    EXPECT_EQ(traffic->currentTransformersCount, 0) << "no cooldown set: no robots";
    traffic->UpdateTransformerSpawnRate();
    EXPECT_EQ(traffic->TransformerSpawnCooldown, 0.0f);

    RunFor(0.5);
    Game::World::FastSpawnArea::lastTimeTriggerStay = Engine::Time::time();
    ASSERT_TRUE(traffic->SpawnVehicleAtPoint(road[1]));
    EXPECT_EQ(traffic->currentTransformersCount, 1) << "in the area: a robot car";
    traffic->UpdateTransformerSpawnRate();
    EXPECT_EQ(traffic->TransformerSpawnCooldown, 1.0f);

    // 1.1 s is just more than the second for which a stay in the area still counts, so the live
    // cooldown falls back to the editor's value, here 0.
    RunFor(1.1);
    traffic->UpdateTransformerSpawnRate();
    EXPECT_EQ(traffic->TransformerSpawnCooldown, 0.0f) << "a second after he left";
    Game::World::FastSpawnArea::lastTimeTriggerStay = 0.0f;
}
