// Roadside parked cars: spawn points sorted into 50 m sectors, the active set measured to a sector's lowest
// corner, cars placed only where the player cannot see them appear, given back when their point leaves the
// set, and a taken or damaged car no longer a parked one. Also the fast-spawn area.
#include "game/city/world/FastSpawnArea.h"
#include "game/city/world/RoadSideMainManager2.h"
#include "game/city/world/RoadsideCarZ.h"
#include "game/city/world/SectorItemManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

using Game::World::RoadSideMainManager2;
using Game::World::RoadsideCarZ;

using Game::World::FastSpawnArea;
using Game::World::SectorItemManager;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

namespace {

// Tests lay out points first, then call Managers(), then let time run. The managers work on
// timers, so tests mostly wait for a result instead of calling for one.
class RoadsideParkedCarsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        // The template has a HitEntity but no RoadsideCarZ, so a marker found on a parked car was
        // put there when the car was placed.
        Engine::Templates::Register("ParkedSedan", [](GameObject& root) {
            root.AddComponent<HitEntity>();
        });
        pools = CreateWith<PoolManager>("Pools");
        GameObject* cam = CreateObject("MainCamera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Engine::Camera>();
        player = CreateObject("Player")->transform();
        points = CreateObject("SpawnPoints")->transform();
    }
    // The returned transform doubles as the key that Find() and CarAt() look up. The heading is in
    // degrees about the vertical axis.
    Engine::Transform* Point(const Vector3& at, float heading = 0.0f) {
        Engine::Transform* p = CreateObject("Spot", points->gameObject())->transform();
        p->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, heading, 0));
        return p;
    }
    // The two managers, wired as the scene wires them.
    void Managers() {
        GameObject* go = CreateObject("RoadSide");
        // The object stays inactive while its components are added and wired, so code that runs on
        // activation already finds the player, the points and the vehicle list.
        go->SetActive(false);
        sectors = go->AddComponent<SectorItemManager>();
        sectors->player = player;
        sectors->itemsParent = points;
        roadside = go->AddComponent<RoadSideMainManager2>();
        roadside->sectorItemManager = sectors;
        roadside->roadVehicles = {Engine::Templates::Get("ParkedSedan")};
        go->SetActive(true);
    }
    // The camera behind the player, looking the way he faces (+z), 2 m up.
    void CameraAtPlayer(float yaw = 0.0f) {
        // The position is read once and the camera does not follow, so call this again after
        // moving the player. Yaw 0 looks along +z and yaw 180 looks back along -z.
        camera->transform()->SetPositionAndRotation(player->position() + Vector3(0, 2, 0), Engine::Quaternion::Euler(0, yaw, 0));
    }
    // One spot at (20, 0, 20), the player crossing from sector (-1, -1) into (0, 0) with the camera looking
    // away: the car placed there (null when none came within 3 s of the sector check).
    GameObject* ParkAfterASectorChange(Engine::Transform*& spot) {
        player->SetPosition({-10, 0, -10});
        CameraAtPlayer(180);
        spot = Point({20, 0, 20});
        Managers();
        // Six seconds take the run past the comparison at 5.35 s while the player is still in (-1,
        // -1). The next one, at 7.70 s, then sees the move, and the set is applied at about 7.90
        // s.
        RunFor(6);
        player->SetPosition({10, 0, 10});
        CameraAtPlayer(180);
        // The longest wait is one full interval plus the delay, 2.35 + 0.2 = 2.55 s, so 3 s is
        // enough. The result is dropped here; on a timeout the function returns null and callers
        // must assert on that.
        SecondsUntil([&] { return CarAt(spot) != nullptr; }, 3);
        return CarAt(spot);
    }
    GameObject* CarAt(const Engine::Transform* point) const {
        // Null has two meanings here: the point is not in the set, or it is in the set with no car
        // yet. Tests that must tell them apart call Find() directly. Once a car is taken, this
        // returns the shared placeholder.
        const RoadSideMainManager2::Entry* entry = roadside->Find(point);
        return entry ? entry->car.Get() : nullptr;
    }

    PoolManager* pools = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Transform* player = nullptr;
    Engine::Transform* points = nullptr;
    // Both manager pointers stay null until Managers() has run, and CarAt() dereferences roadside
    // without a check.
    SectorItemManager* sectors = nullptr;
    RoadSideMainManager2* roadside = nullptr;
};

}  // namespace

TEST_F(RoadsideParkedCarsTest, PointsAreGroupedIntoFiftyMetreSectorsAndHidden) {
    Engine::Transform* a = Point({10, 0, 10});
    Engine::Transform* b = Point({49, 0, 1});
    // floor(-1 / 50) is -1 and floor(120 / 50) is 2, giving sector (-1, 2). Truncation would give
    // (0, 2) and merge the strips on both sides of zero.
    Engine::Transform* c = Point({-1, 0, 120});
    Managers();
    Step();
    ASSERT_EQ(sectors->sectorItems.size(), 2u);
    const auto& first = sectors->sectorItems.at({0, 0});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Get(), a);
    EXPECT_EQ(first[1].Get(), b);
    EXPECT_EQ(sectors->sectorItems.at({-1, 2}).front().Get(), c) << "floor, not truncation";
    for (auto* p : {a, b, c}) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(RoadsideParkedCarsTest, TheActiveSetMeasuresToEachSectorsLowestCorner) {
    struct Case {
        const char* name;
        Vector3 player;
        bool own, neighbour;  // sector (0, 0) and sector (1, 1)
    };
    // The sectors' lowest corners are (0, 0) and (50, 0, 50). From (20, 20) they lie 28.3 m and
    // 42.4 m away, from (28, 28) 39.6 m and 31.1 m. The first is in and 42.4 m is out, so these
    // cases pin the reach between 39.6 m and 42.4 m.
    Engine::Transform* own = Point({20, 0, 20});
    Engine::Transform* neighbour = Point({70, 0, 70});
    Managers();
    Step();
    for (const Case& c : {Case{"inside its sector", {20, 0, 20}, true, false},
                          Case{"near the far corner", {48, 0, 48}, false, true},
                          Case{"between the corners", {28, 0, 28}, true, true},
                          Case{"far away", {200, 0, 0}, false, false}}) {
        SCOPED_TRACE(c.name);
        player->SetPosition(c.player);
        // Calling the update directly avoids the timer. The set must be rebuilt on each call:
        // sector (0, 0) goes in, out, in and out again over the four cases.
        sectors->UpdateSectorsFunc();
        const auto has = [&](Engine::Transform* p) {
            return std::find(sectors->HST.begin(), sectors->HST.end(), p) != sectors->HST.end();
        };
        EXPECT_EQ(has(own), c.own);
        EXPECT_EQ(has(neighbour), c.neighbour);
    }
}

TEST_F(RoadsideParkedCarsTest, NoCarStandsUntilThePlayerCrossesIntoAnotherSectorThenHiddenPointsFill) {
    player->SetPosition({-10, 0, -10});  // sector (-1, -1)
    CameraAtPlayer(180);                  // looking away from the points
    Engine::Transform* spot = Point({20, 0, 20}, 90);
    Managers();
    // Comparisons at 5.35 s and 7.70 s pass with the player in the same sector, and neither may
    // produce a set.
    RunFor(10);
    EXPECT_TRUE(roadside->roadsideVD.empty()) << "no set before the first sector change";
    player->SetPosition({10, 0, 10});
    CameraAtPlayer(180);
    // The next comparison comes at 5.35 + 2.35 × k s; the set is applied 0.2 s after it.
    const double placed = SecondsUntil([&] { return CarAt(spot) != nullptr; }, 3);
    ASSERT_GE(placed, 0.0);
    GameObject* car = CarAt(spot);
    EXPECT_TRUE(car->CompareTag("roadSide"));
    EXPECT_NE(car->GetComponent<RoadsideCarZ>(), nullptr);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {20, 1, 20}), 1e-4f) << "1 m above the point";
    EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(pools->IsInUse(car));
}

TEST_F(RoadsideParkedCarsTest, APointInViewAndNearStaysEmptyUntilARefreshFindsItHidden) {
    player->SetPosition({-10, 0, -10});
    Engine::Transform* spot = Point({10, 0, 30});
    Managers();
    RunFor(6);
    // This crosses into sector (0, 0), so the point enters the set, but with the camera facing it
    // no car may be placed.
    player->SetPosition({10, 0, 10});
    CameraAtPlayer(0);  // the point 20 m ahead, on screen
    RunFor(2.6);
    // An entry must exist with no car in it. Without this check, the null below could just mean
    // that the set had not been applied yet.
    ASSERT_NE(roadside->Find(spot), nullptr) << "the point is in the set";
    EXPECT_EQ(CarAt(spot), nullptr) << "it would appear before his eyes";
    EXPECT_FALSE(roadside->IsSpawnPointBehindPlayer(*spot));
    // Only the camera turns. The player stays in sector (0, 0), so a fill from here on cannot come
    // from a sector change.
    CameraAtPlayer(180);
    const double filled = SecondsUntil([&] { return CarAt(spot) != nullptr; }, 3);
    EXPECT_GE(filled, 0.0) << "a same-sector refresh fills it";
}

TEST_F(RoadsideParkedCarsTest, ATakenCarLeavesThePlaceholderUntilItsPointLeavesTheSet) {
    Engine::Transform* spot = nullptr;
    GameObject* car = ParkAfterASectorChange(spot);
    ASSERT_NE(car, nullptr);

    GameObject* stranger = CreateObject("Stranger");
    roadside->removeThisVehicle(stranger);  // never parked: no entry changes
    EXPECT_EQ(CarAt(spot), car);

    // As the hero's vehicle entry does it.
    car->SetTag("Untagged");
    roadside->removeThisVehicle(car);
    GameObject* placeholder = CarAt(spot);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->name(), "mEmpty");
    EXPECT_EQ(roadside->emptyDummy(), placeholder) << "one shared placeholder";
    // Five seconds span at least two comparisons. The camera still faces away, so an entry with a
    // null car would be filled again; the non-null placeholder is what keeps the point taken.
    RunFor(5);
    EXPECT_EQ(CarAt(spot), placeholder) << "not filled again while in the set";
    EXPECT_TRUE(car->activeSelf()) << "the taken car is the hero's now";

    // Away and back: the placeholder entry goes, and a new car comes on return.
    player->SetPosition({300, 0, 300});
    ASSERT_GE(SecondsUntil([&] { return roadside->Find(spot) == nullptr; }, 3), 0.0);
    EXPECT_NE(placeholder->transform(), nullptr);
    EXPECT_NE(GameObject::Find("mEmpty"), nullptr) << "releasing the placeholder leaves it";
    EXPECT_TRUE(car->activeSelf()) << "nor is the taken car taken back";
    player->SetPosition({10, 0, 10});
    CameraAtPlayer(180);
    // The placeholder is excluded because CarAt() would also return it if the old entry had
    // survived the trip.
    ASSERT_GE(SecondsUntil([&] { return CarAt(spot) != nullptr && CarAt(spot) != placeholder; }, 3), 0.0);
}

TEST_F(RoadsideParkedCarsTest, ACarWhosePointLeavesTheSetGoesBackToItsPoolUntagged) {
    Engine::Transform* spot = nullptr;
    GameObject* car = ParkAfterASectorChange(spot);
    ASSERT_NE(car, nullptr);
    player->SetPosition({300, 0, 300});
    ASSERT_GE(SecondsUntil([&] { return roadside->Find(spot) == nullptr; }, 3), 0.0);
    // The car still carried its roadSide tag when the point left, which is the case where the
    // manager takes it back. The damage test below covers the untagged case.
    EXPECT_FALSE(pools->IsInUse(car));
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(car->CompareTag("Untagged"));
}

TEST_F(RoadsideParkedCarsTest, DamageUntagsAParkedCarOnceAndItsEntryStays) {
    Engine::Transform* spot = nullptr;
    GameObject* car = ParkAfterASectorChange(spot);
    ASSERT_NE(car, nullptr);
    auto* marker = car->GetComponent<RoadsideCarZ>();
    auto* health = car->GetComponent<HitEntity>();
    EXPECT_EQ(marker->hitEntity_.Get(), health);
    health->OnHit(HitEntity::DamageType::Bullet, nullptr, 10, {}, {}, 0);
    EXPECT_TRUE(car->CompareTag("Untagged"));
    EXPECT_TRUE(marker->tagChanged);
    // A different tag exposes a second reaction: if the next hit untagged the car again, Racer
    // would be overwritten.
    car->SetTag("Racer");
    health->OnHit(HitEntity::DamageType::Bullet, nullptr, 10, {}, {}, 0);
    EXPECT_TRUE(car->CompareTag("Racer")) << "only the first damage";
    EXPECT_EQ(CarAt(spot), car) << "the entry keeps it";
    // It is an ordinary vehicle now: when its point leaves, it is not taken from whoever has it.
    player->SetPosition({300, 0, 300});
    ASSERT_GE(SecondsUntil([&] { return roadside->Find(spot) == nullptr; }, 3), 0.0);
    EXPECT_TRUE(pools->IsInUse(car));
}

TEST_F(RoadsideParkedCarsTest, WithoutTheSectorManagerItLogsAndPlacesNothing) {
    Engine::Testing::LogCapture log;
    GameObject* go = CreateObject("RoadSide");
    auto* lonely = go->AddComponent<RoadSideMainManager2>();
    Step();
    EXPECT_TRUE(log.Contains("SIM Missing", Engine::LogLevel::Error));
    RunFor(5);
    EXPECT_TRUE(lonely->roadsideVD.empty());
}

TEST_F(RoadsideParkedCarsTest, AfterTheManagerIsSwitchedOffItNoLongerHearsTheSectorManager) {
    player->SetPosition({-10, 0, -10});
    CameraAtPlayer(180);
    Engine::Transform* spot = Point({20, 0, 20});
    Managers();
    // Switching off before any time passes means the sector change below is announced while the
    // manager is not listening.
    roadside->SetEnabled(false);
    RunFor(6);
    player->SetPosition({10, 0, 10});
    RunFor(3);
    EXPECT_EQ(roadside->Find(spot), nullptr);
    roadside->SetEnabled(true);
    // The sector manager kept running, so its HST already holds the point. The car is expected
    // with no time step in between, so the handler must fill entries within the call itself.
    sectors->OnSpawnPointsUpdated.Invoke(sectors->HST);
    EXPECT_NE(CarAt(spot), nullptr);
}

namespace {

class FastSpawnAreaTest : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        // The stamp is static and outlives the test world, so without this reset it would carry
        // over into the next test.
        FastSpawnArea::lastTimeTriggerStay = 0.0f;
        TestWorld::TearDown();
    }
};

}  // namespace

TEST_F(FastSpawnAreaTest, ThePlayerInsideKeepsTheFlagForOneSecondAfterHisLastStay) {
    // A zero stamp has to read as never, even when the clock itself is still under one second.
    EXPECT_FALSE(FastSpawnArea::PlayerInArea()) << "never stayed";
    GameObject* area = CreateObject("FastSpawn");
    auto* volume = area->AddComponent<Engine::BoxCollider>();
    volume->SetSize({10, 4, 10});
    volume->SetIsTrigger(true);
    area->AddComponent<FastSpawnArea>();
    GameObject* walker = CreateObject("Walker");
    walker->AddComponent<Engine::BoxCollider>();
    auto* body = walker->AddComponent<Engine::RigidBody>();
    // With gravity on, the walker would fall about 4.9 m in the first second and leave the volume,
    // which reaches only 2 m below its centre.
    body->SetUseGravity(false);
    RunFor(1);
    EXPECT_FALSE(FastSpawnArea::PlayerInArea()) << "only the player counts";
    walker->SetTag("Player");
    Step(3);
    EXPECT_TRUE(FastSpawnArea::PlayerInArea());
    walker->transform()->SetPosition({50, 0, 0});
    // 0.9 s is still within the second of grace; the further 0.2 s makes 1.1 s and ends it.
    RunFor(0.9);
    EXPECT_TRUE(FastSpawnArea::PlayerInArea());
    RunFor(0.2);
    EXPECT_FALSE(FastSpawnArea::PlayerInArea());
}

TEST_F(FastSpawnAreaTest, AStampFromAheadOfTheClockDoesNotCount) {
    // The elapsed time comes out negative here, which a bare "less than one second" test would
    // accept.
    FastSpawnArea::lastTimeTriggerStay = 1000.0f;  // left over from a clock that has since started anew
    EXPECT_FALSE(FastSpawnArea::PlayerInArea());
}
