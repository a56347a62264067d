// Sector streaming: the grid arithmetic, the active 3 × 3 block, the look-ahead block above speed 15, the
// announcements, and the stash that hides city objects with their sectors.
#include "game/foundation/SectorManager.h"
#include "game/foundation/StashManager.h"

#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/traffic/TrafficLight.h"
#include "game/combat/effects/EffectArea.h"
#include "game/foundation/ObjectRespawner.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using Game::World::PseudoDynamicObject;

using Game::Traffic::TrafficLight;

using Game::Character::Extras::EffectArea;
using Game::GlobalComponent::SectorManager;
using Game::GlobalComponent::StashManager;

namespace {
// Turns a sector list into a set for comparisons where the order is not part of the rule.
std::set<int> AsSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }
// Sectors that lie in both blocks appear once, which is how overlapping blocks are expected to
// combine.
std::set<int> Union(const std::vector<int>& a, const std::vector<int>& b) {
    std::set<int> s(a.begin(), a.end());
    s.insert(b.begin(), b.end());
    return s;
}
}  // namespace

// Fixture for a grid of 10 × 10 sectors, each 100 m wide, centred on the manager. The tests move
// the viewer and step until the manager's countdown runs an update, then check the active set and
// what the listeners were told.
class SectorManagerTest : public Engine::Testing::TestWorld {
protected:
    // A manager at the origin with the viewer at `start`, created the way a scene creates it.
    SectorManager* Make(Engine::Vector3 start) {
        viewer = CreateObject("Viewer")->transform();
        viewer->SetPosition(start);
        auto* go = CreateObject("Sectors");
        // Kept inactive until the viewer is assigned, because the first block is worked out from
        // the viewer's position when the manager comes to life.
        go->SetActive(false);
        auto* manager = go->AddComponent<SectorManager>();
        manager->dynamicWorldCenter = viewer;
        go->SetActive(true);
        return manager;
    }
    Engine::Transform* viewer = nullptr;
};

TEST_F(SectorManagerTest, GridArithmetic) {
    SectorManager* m = Make({0, 0, 0});
    // The sector is ten times the z index plus the x index, both counted from -500 in 100 m cells.
    // So (499, -500) gives 0 * 10 + 9 = 9, and (0, 0) gives 5 * 10 + 5 = 55. The lower edge
    // belongs to the grid and the upper edge does not: 500 gives -1, and -0.01 falls into cell 4.
    struct {
        Engine::Vector3 position;
        int sector;
    } positions[] = {
        {{-500, 0, -500}, 0}, {{499, 0, -500}, 9},  {{-500, 0, 499.9f}, 90}, {{500, 0, 0}, -1},
        {{0, 0, 0}, 55},      {{0, 75, 0}, 55},     {{-500.5f, 0, 0}, -1},   {{0, 0, 500}, -1},
        {{-0.01f, 0, -0.01f}, 44},
    };
    for (const auto& p : positions) EXPECT_EQ(m->GetSector(p.position), p.sector) << p.position.ToString();

    // The order is part of the check: neighbours come by rising x, within that by rising z, and
    // the sector itself last. Cells beyond the edge are left out, so corner 0 has four entries,
    // and a sector outside the grid has none.
    struct {
        int sector;
        std::vector<int> around;
    } blocks[] = {
        {0, {10, 1, 11, 0}},
        {5, {4, 14, 15, 6, 16, 5}},
        {55, {44, 54, 64, 45, 65, 46, 56, 66, 55}},
        {99, {88, 98, 89, 99}},
        {100, {}},
        {-1, {}},
    };
    for (const auto& b : blocks) EXPECT_EQ(m->GetAroundSectors(b.sector), b.around) << b.sector;

    // Measured in cells: 0 and 11 lie one apart in both directions, giving the square root of 2.
    EXPECT_FLOAT_EQ(m->DistanceInSectors(0, 11), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(m->DistanceInSectors(3, 3), 0.0f);
    EXPECT_EQ(m->SectorByCoords(-1, 0), -1);
    EXPECT_EQ(m->SectorByCoords(9, 9), 99);
    // Coordinates are checked one by one against 0 to 9. Without that, 10 could turn into the
    // number of a sector elsewhere in the grid.
    EXPECT_EQ(m->SectorByCoords(10, 0), -1);
    // The centre is the corner plus half a cell: -500 + 50 = -450.
    EXPECT_TRUE(m->GetSectorCenter(0).Equals({-450, 0, -450}));
    EXPECT_TRUE(m->GetSectorCenter(99).Equals({450, 0, 450}));
    EXPECT_FLOAT_EQ(m->SectorCount(), 100.0f);

    // The grid follows the manager.
    m->transform()->SetPosition({1000, 0, 0});
    EXPECT_TRUE(m->StartPoint().Equals({500, 0, -500}));
    EXPECT_TRUE(m->EndPoint().Equals({1500, 0, 500}));
    EXPECT_EQ(m->GetSector({500, 0, -500}), 0);
    EXPECT_EQ(m->GetSector({0, 0, 0}), -1);
}

TEST_F(SectorManagerTest, CreationSetsTheBlockAroundTheViewerWithoutAnnouncing) {
    SectorManager* m = Make({0, 0, 0});
    EXPECT_EQ(&SectorManager::Instance(), m);
    EXPECT_EQ(m->viewerSector(), 55);
    EXPECT_EQ(m->activeSectors(), m->GetAroundSectors(55));
    EXPECT_TRUE(m->IsInActiveSector({-50, 0, -50}));     // 44
    EXPECT_FALSE(m->IsInActiveSector({-250, 0, 0}));     // 52
    std::vector<int> all;
    // The 7 shows that the call adds to the vector without clearing it: 1 old entry, 9 sectors of
    // the block and the viewer's sector again make 11.
    all.push_back(7);
    m->GetAllActiveSectorsNonAlloc(all);
    EXPECT_EQ(all.size(), 11u) << "appends the set and then the viewer's sector once more";
    EXPECT_EQ(all.front(), 7);
    EXPECT_EQ(all.back(), 55);
    EXPECT_EQ(m->GetAllActiveSectors().size(), 10u);
}

TEST_F(SectorManagerTest, MovingAcrossASectorBorderAtLowSpeed) {
    SectorManager* m = Make({95, 0, 0});
    std::vector<int> activated, deactivated;
    bool oldSetSeen = false;
    m->AddOnActivateListener([&](const std::vector<int>& s) {
        activated = s;
        // During the announcement the old set still answers.
        oldSetSeen = !m->IsInActiveSector({250, 0, 0}) && m->viewerSector() == 55;
    });
    m->AddOnDeactivateListener([&](const std::vector<int>& s) { deactivated = s; });
    Step();  // first update: at rest
    EXPECT_FLOAT_EQ(m->sectorUpdateProc().UpdateTime(), 2.0f);
    // This is 5 m/s, below the speed of 15 that adds a look-ahead block. Crossing from 55 to 56
    // adds the x column 7 and drops column 4, with three sectors each.
    viewer->SetPosition({105, 0, 0});  // 10 m in 2 s
    Step(101);  // the next update: 2 s of 0.02 s steps in single precision
    EXPECT_EQ(m->viewerSector(), 56);
    EXPECT_EQ(AsSet(activated), (std::set<int>{47, 57, 67}));
    EXPECT_EQ(AsSet(deactivated), (std::set<int>{44, 54, 64}));
    EXPECT_TRUE(oldSetSeen);
    EXPECT_TRUE(m->IsInActiveSector({250, 0, 0}));
    EXPECT_FALSE(m->IsExtraSectors());
    EXPECT_FLOAT_EQ(m->DynamicSectorSize(), 100.0f);
}

TEST_F(SectorManagerTest, TheUpdateRunsOnItsCountdown) {
    SectorManager* m = Make({0, 0, 0});
    Step();  // the first update comes at the first physics step (countdown period 1 s, first call at once)
    EXPECT_FLOAT_EQ(m->sectorUpdateProc().UpdateTime(), 2.0f);
    viewer->SetPosition({0, 0, 0.04f});  // 0.04 m in 2 s: below 0.1 counts as standing still
    Step(101);                           // step 102: the second update
    EXPECT_TRUE(m->dynamicCenterVelocity().Equals(Engine::Vector3()));
    EXPECT_FLOAT_EQ(m->sectorUpdateProc().UpdateTime(), 2.0f);
    viewer->SetPosition({0, 0, 150});
    // Stops at step 201, one short of the third update, so the viewer's jump has not been noticed
    // yet.
    Step(99);
    EXPECT_EQ(m->viewerSector(), 55) << "not before the period is over";
    Step();  // step 202
    EXPECT_EQ(m->viewerSector(), 65);
    // About 150 m over the countdown's DeltaTime (2 s plus the step it went below zero): about 75 m/s, and the
    // period follows the measured speed.
    float speed = m->dynamicCenterVelocity().z;
    EXPECT_NEAR(speed, (150.0f - 0.04f) / 2.02f, 0.05f);
    // The faster the viewer, the shorter the wait: at about 74 m/s the period is 2 / (1 + 14.8),
    // roughly 0.13 s.
    EXPECT_NEAR(m->sectorUpdateProc().UpdateTime(), 2.0f / (1.0f + 0.2f * speed), 1e-5f);
}

TEST_F(SectorManagerTest, FastViewerGetsTheLookAheadBlock) {
    SectorManager* m = Make({50, 0, 0});
    // 20 m/s along +x: 0.4 m per step, until the viewer enters sector 56.
    for (int i = 0; i < 500 && m->viewerSector() != 56; ++i) {
        viewer->SetPosition(viewer->position() + Engine::Vector3(0.4f, 0, 0));
        Step();
    }
    ASSERT_EQ(m->viewerSector(), 56);
    EXPECT_TRUE(m->IsExtraSectors());
    EXPECT_FLOAT_EQ(m->DynamicSectorSize(), 200.0f);
    // Movement along +x puts the look-ahead centre one sector on, at 57. The two blocks share six
    // sectors, so 9 + 9 - 6 = 12 remain, each held once.
    EXPECT_EQ(AsSet(m->activeSectors()), Union(m->GetAroundSectors(56), m->GetAroundSectors(57)));
    EXPECT_EQ(m->activeSectors().size(), 12u);
}

TEST_F(SectorManagerTest, DiagonalLookAheadAndTheGridEdge) {
    SectorManager* m = Make({350, 0, 350});  // sector 88
    for (int i = 0; i < 500 && m->viewerSector() != 99; ++i) {
        // Both coordinates grow alike and cross 400 together, so the viewer passes from 88
        // straight to 99.
        viewer->SetPosition(viewer->position() + Engine::Vector3(0.4f, 0, 0.4f));  // ~28 m/s
        Step();
    }
    ASSERT_EQ(m->viewerSector(), 99);
    // The look-ahead sector (10, 10) lies outside the grid: it adds nothing.
    EXPECT_EQ(AsSet(m->activeSectors()), AsSet(m->GetAroundSectors(99)));
}

TEST_F(SectorManagerTest, AViewerOutsideTheGrid) {
    SectorManager* m = Make({0, 0, 0});
    std::vector<int> deactivated;
    m->AddOnDeactivateListener([&](const std::vector<int>& s) { deactivated = s; });
    Step();
    viewer->SetPosition({0, 0, 520});  // 10 m/s
    Step(101);
    EXPECT_EQ(m->viewerSector(), -1);
    EXPECT_TRUE(m->activeSectors().empty());
    EXPECT_EQ(AsSet(deactivated), AsSet(m->GetAroundSectors(55)));
    // The viewer's own sector is now -1, and so is that of any point off the grid. Such a point
    // therefore counts as active although the set is empty, while the grid's centre does not.
    EXPECT_TRUE(m->IsInActiveSector({0, 0, 800}));
    EXPECT_FALSE(m->IsInActiveSector({0, 0, 0}));
}

TEST_F(SectorManagerTest, OnlyOneManagerWorks) {
    EXPECT_THROW(SectorManager::Instance(), Engine::Error);
    SectorManager* first = Make({0, 0, 0});
    auto* second = CreateWith<SectorManager>("Second");
    EXPECT_EQ(&SectorManager::Instance(), first);
    // The second manager does not take over later either: once the first is destroyed, Instance
    // throws even though the second still exists.
    EXPECT_TRUE(second->activeSectors().empty()) << "the second one stays idle";
    try {
        Engine::DestroyImmediate(first->gameObject());
        SectorManager::Instance();
        ADD_FAILURE();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "SectorManager is not initialized");
    }
}

TEST_F(SectorManagerTest, StashShowsOnlyObjectsOfActiveSectors) {
    SectorManager* m = Make({95, 0, 0});
    auto* stashObject = CreateObject("Stash");
    // Inactive while the list is filled, since the stash sorts its objects into sectors when it
    // starts and then empties the list.
    stashObject->SetActive(false);
    auto* stash = stashObject->AddComponent<StashManager>();
    auto place = [&](const char* name, Engine::Vector3 p) {
        auto* go = CreateObject(name);
        go->transform()->SetPosition(p);
        stash->ObjectsToManage.emplace_back(go);
        return go;
    };
    auto* near = place("near", {0, 0, 0});           // 55
    auto* east = place("east", {250, 0, 0});         // 57: not active yet
    auto* west = place("west", {-50, 0, 0});         // 54
    auto* outside = place("outside", {900, 0, 900});  // -1
    stash->ObjectsToManage.emplace_back();           // an empty entry is skipped
    stashObject->SetActive(true);
    Step();
    EXPECT_EQ(StashManager::Instance(), stash);
    EXPECT_TRUE(near->activeSelf());
    EXPECT_TRUE(west->activeSelf());
    EXPECT_FALSE(east->activeSelf());
    EXPECT_FALSE(outside->activeSelf());
    EXPECT_TRUE(stash->ObjectsToManage.empty()) << "released after start";
    // Objects off the grid are kept under -1 and stay hidden while the viewer is inside it.
    EXPECT_EQ(stash->objectsMap().at(-1).size(), 1u);

    viewer->SetPosition({105, 0, 0});
    // The stash follows the manager's update: sector 57 comes in and shows east, 54 goes out and
    // hides west, and 55 belongs to both blocks, so near stays visible.
    Step(101);
    ASSERT_EQ(m->viewerSector(), 56);
    EXPECT_TRUE(east->activeSelf());
    EXPECT_FALSE(west->activeSelf());
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(outside->activeSelf());
}

TEST_F(SectorManagerTest, TheAuthoringOperationCollectsTheCityObjects) {
    auto* city = CreateObject("RootCity");
    auto* propA = CreateObject("PropA", city);
    propA->AddComponent<PseudoDynamicObject>();
    auto* propB = CreateObject("PropB", city);
    propB->AddComponent<PseudoDynamicObject>();
    auto* light = CreateObject("Light");
    light->AddComponent<TrafficLight>();
    auto* area = CreateObject("Area");
    area->AddComponent<EffectArea>();
    auto* spawnPlace = CreateObject("Spawn");
    spawnPlace->SetActive(false);  // inactive objects are collected too
    spawnPlace->AddComponent<Game::GlobalComponent::ObjectRespawner>();

    auto* stashObject = CreateObject("Stash");
    stashObject->SetActive(false);
    auto* stash = stashObject->AddComponent<StashManager>();
    auto* helper = stashObject->AddComponent<Game::GlobalComponent::StashHelper>();
    stash->RootCity = city;
    // The list starts with one object the search will find again and one empty entry. The light
    // must not be listed twice and the empty entry must go.
    stash->ObjectsToManage = {Engine::Ref<Engine::GameObject>(light), Engine::Ref<Engine::GameObject>()};
    Engine::Testing::LogCapture log;
    helper->UpdateObjects();
    // Light, two props, the spawn place and the area make five. Four of them are new, which is the
    // 4 in the logged line.
    ASSERT_EQ(stash->ObjectsToManage.size(), 5u);
    EXPECT_EQ(stash->ObjectsToManage[0].Get(), light) << "existing entries first, each once";
    EXPECT_EQ(stash->ObjectsToManage[1].Get(), propA);
    EXPECT_EQ(stash->ObjectsToManage[2].Get(), propB);
    EXPECT_EQ(stash->ObjectsToManage[3].Get(), spawnPlace);
    EXPECT_EQ(stash->ObjectsToManage[4].Get(), area);
    EXPECT_TRUE(log.Contains("Added 4/2 Managing objects found. \nManaging objects: 5"));
}
