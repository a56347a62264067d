// The traffic manager's road graph: loading and filing the road maps by sector, lane geometry, route choice and
// the nearest pedestrian point.
#include "game/city/traffic/RoadMapSerializer.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/SectorManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Resources.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>

using Engine::Vector3;
using Game::GlobalComponent::SectorManager;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadLink;
using Game::Traffic::RoadMapSerializer;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

class TrafficManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        sectors = CreateWith<SectorManager>("SectorManager");
        manager = CreateWith<TrafficManager>("TrafficManager");
    }
    void TearDown() override {
        // Registered texts are found by name and belong to no single test, so a map left behind
        // would be picked up by the next test's manager.
        Engine::Resources::ClearRegisteredText();
        TestWorld::TearDown();
    }

    // A straight road along +z through points every 30 m.
    std::vector<RoadPoint*> Straight(int count, int lanes, float spacer = 0.0f) {
        // Linking each point to the one before fixes the slots: an inner point has the way back in
        // slot 0 and the way on in slot 1, while each end point is a dead end with one link.
        std::vector<RoadPoint*> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(graph.AddPoint({0.0f, 0.0f, 30.0f * static_cast<float>(i)}, lanes));
            if (i > 0) RoadGraph::LinkBothWays(points[i - 1], points[i], spacer);
        }
        return points;
    }

    // A crossing at the origin with arms 30 m north, east, south and west.
    struct Crossing {
        RoadPoint *center, *north, *east, *south, *west;
    };
    Crossing MakeCrossing(int lanes) {
        Crossing c;
        c.center = graph.AddPoint({0, 0, 0}, lanes);
        c.north = graph.AddPoint({0, 0, 30}, lanes);
        c.east = graph.AddPoint({30, 0, 0}, lanes);
        c.south = graph.AddPoint({0, 0, -30}, lanes);
        c.west = graph.AddPoint({-30, 0, 0}, lanes);
        // The order of this list becomes the order of the centre's link slots: north 0, east 1,
        // south 2, west 3. The expected counts of the route test depend on it.
        for (RoadPoint* arm : {c.north, c.east, c.south, c.west}) RoadGraph::LinkBothWays(c.center, arm);
        return c;
    }

    SectorManager* sectors = nullptr;
    TrafficManager* manager = nullptr;
    // The manager's sector tables keep raw pointers to these points. As a fixture member the graph
    // is destroyed only after TearDown, so the pointers hold until the world is gone.
    RoadGraph graph;
};

}  // namespace

TEST_F(TrafficManagerTest, InstanceIsTheSceneManagerAndRaisesWithoutOne) {
    EXPECT_EQ(&TrafficManager::Instance(), manager);
    // The immediate form is needed because Instance() is asked again in the same frame. After
    // this, manager must not be used.
    Engine::Object::DestroyImmediate(manager->gameObject());
    try {
        TrafficManager::Instance();
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "TrafficManager is not initialized");
    }
}

TEST_F(TrafficManagerTest, StraightRoadLanesLieToTheRightAndAbove) {
    // Lane 1 at 1.5 m and lane 2 at 4.5 m right of the centre line (W = 3, no median), 0.5 m up.
    auto road = Straight(4, 2);
    // A lane lies (lane - 0.5) * 3 m from the centre line: 1.5 for lane 1, 4.5 for lane 2. The
    // call writes both ends of the lane into start and end.
    Vector3 start, end;
    manager->CalcTargetPoint(road[1], road[2], 1, start, end);
    ExpectNear(start, {1.5f, 0.5f, 30.0f});
    ExpectNear(end, {1.5f, 0.5f, 60.0f});
    manager->CalcTargetPoint(road[1], road[2], 2, start, end);
    ExpectNear(start, {4.5f, 0.5f, 30.0f});
    ExpectNear(end, {4.5f, 0.5f, 60.0f});
    // The other direction keeps to its own right.
    manager->CalcTargetPoint(road[2], road[1], 1, start, end);
    ExpectNear(start, {-1.5f, 0.5f, 60.0f});
    ExpectNear(end, {-1.5f, 0.5f, 30.0f});
    // Dead ends count as straight too.
    manager->CalcTargetPoint(road[0], road[1], 1, start, end);
    ExpectNear(start, {1.5f, 0.5f, 0.0f});
}

TEST_F(TrafficManagerTest, MedianMovesTheLanesOutByTheSpacer) {
    auto road = Straight(3, 1, 1.0f);
    road[1]->FindLinkTo(road[2])->SpacerLineWidth = 3.0f;  // the two directions disagree: their mean counts
    Vector3 start, end;
    manager->CalcTargetPoint(road[1], road[2], 1, start, end);
    // The two links carry 1 and 3, mean 2, and the whole mean is added to the lane's own offset: 2
    // + 1.5 = 3.5.
    ExpectNear(start, {3.5f, 0.5f, 30.0f});
    ExpectNear(end, {3.5f, 0.5f, 60.0f});
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(road[1], road[2]), 2.0f);
    road[2]->RoadLinks.clear();  // only one direction left: its spacer alone
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(road[1], road[2]), 3.0f);
    // road[2] has lost its links and road[0] is linked to road[1] alone, so neither direction has
    // a width to offer.
    EXPECT_FLOAT_EQ(TrafficManager::CalculateSpacerLineWidth(road[2], road[0]), 0.0f);
}

TEST_F(TrafficManagerTest, LanesStopShortOfACrossingByTwoLanesPerLaneCount) {
    Crossing c = MakeCrossing(2);
    Vector3 start, end;
    manager->CalcTargetPoint(c.south, c.center, 1, start, end);
    // The lane ends 2 * 2 lanes * 3 m = 12 m before the centre and keeps its 1.5 m to the right.
    ExpectNear(end, {1.5f, 0.5f, -12.0f});
    manager->CalcTargetPoint(c.center, c.north, 1, start, end);
    ExpectNear(start, {1.5f, 0.5f, 12.0f});
    // A sidewalk lane: one lane width per lane count, and no lift.
    manager->CalcTargetSidewalkPoint(c.south, c.center, 2, start, end);
    // A sidewalk lane is 0.3 m wide: lane 2 lies at 1.5 * 0.3 = 0.45 and stops 2 * 0.3 = 0.6
    // before the centre. The start, at a dead end, is not pulled in.
    ExpectNear(end, {0.45f, 0.0f, -0.6f});
    ExpectNear(start, {0.45f, 0.0f, -30.0f});
}

TEST_F(TrafficManagerTest, LanesMeetAtTheCornerOfABend) {
    RoadPoint* q = graph.AddPoint({0, 0, -30});
    RoadPoint* p = graph.AddPoint({0, 0, 0});
    RoadPoint* o = graph.AddPoint({30, 0, 0});
    RoadGraph::LinkBothWays(q, p);
    RoadGraph::LinkBothWays(p, o);
    float radius = 0.0f;
    TrafficManager::LineNormal(p, q, radius);
    // At a right-angle bend the offset runs along the diagonal and must be stretched by 1 / cos(45
    // degrees) = sqrt(2) to keep its distance from both edges. For lane 1 that is 1.5 * sqrt(2)
    // along (1, -1) / sqrt(2), the corner (1.5, -1.5). Both edges must arrive at this same corner,
    // or a car would jump between them.
    EXPECT_FLOAT_EQ(radius, std::sqrt(2.0f));
    Vector3 inStart, inEnd, outStart, outEnd;
    manager->CalcTargetPoint(q, p, 1, inStart, inEnd);
    manager->CalcTargetPoint(p, o, 1, outStart, outEnd);
    ExpectNear(inEnd, {1.5f, 0.5f, -1.5f});
    ExpectNear(outStart, inEnd);
}

TEST_F(TrafficManagerTest, AbsentEndsGiveZeroLanes) {
    auto road = Straight(2, 1);
    // Starting from ones shows that the call really writes zeros; an early return that left the
    // outputs alone would otherwise pass. They are set to ones again before the second call for
    // the same reason.
    Vector3 start{1, 1, 1}, end{1, 1, 1};
    manager->CalcTargetPoint(road[0], nullptr, 1, start, end);
    EXPECT_TRUE(start.Equals(Vector3::zero) && end.Equals(Vector3::zero));
    start = end = {1, 1, 1};
    manager->CalcTargetSidewalkPoint(nullptr, road[0], 1, start, end);
    EXPECT_TRUE(start.Equals(Vector3::zero) && end.Equals(Vector3::zero));
}

TEST_F(TrafficManagerTest, RouteAtADeadEndTurnsBack) {
    auto road = Straight(2, 1);
    RoadPoint* from = road[0];
    RoadPoint* to = road[1];
    int line = 1;
    // The route advances in place: from takes the old to, and to becomes the next point. With one
    // link at road[1], turning back is the only choice.
    TrafficManager::GetNextRoute(from, to, line);
    EXPECT_EQ(from, road[1]);
    EXPECT_EQ(to, road[0]);
}

TEST_F(TrafficManagerTest, RouteAtACrossingNeverTurnsBackAndFavoursTheNextSlot) {
    Crossing c = MakeCrossing(1);
    std::map<RoadPoint*, int> counts;
    // Each of the four slots is drawn about 1000 times in 4000. The margin of 150 is more than
    // four standard deviations (about 27 for a quarter, 32 for a half), so chance hardly ever
    // fails the test. The call overwrites its arguments, so each round sets them anew.
    for (int i = 0; i < 4000; ++i) {
        RoadPoint* from = c.south;
        RoadPoint* to = c.center;
        int line = 1;
        TrafficManager::GetNextRoute(from, to, line);
        ASSERT_EQ(from, c.center);
        ASSERT_NE(to, c.south);
        ++counts[to];
    }
    // South is slot 2: a draw of it moves to slot 3 (west), which therefore comes up twice as often.
    EXPECT_NEAR(counts[c.west], 2000, 150);
    EXPECT_NEAR(counts[c.north], 1000, 150);
    EXPECT_NEAR(counts[c.east], 1000, 150);
}

TEST_F(TrafficManagerTest, RouteKeepsOrRedrawsTheLane) {
    // Plain points keep the lane, lowered to what the next edge has; a crossing or a wider road redraws it.
    auto road = Straight(4, 3);
    road[2]->LineCount = 2;
    RoadPoint* from = road[0];
    RoadPoint* to = road[1];
    int line = 3;
    // road[1] has two links: a draw of the way back turns forwards, so the route always goes on to road[2].
    TrafficManager::GetNextRoute(from, to, line);
    ASSERT_EQ(to, road[2]);
    // The edge to road[2] offers two lanes, so lane 3 comes down to 2. The route now stands on
    // road[1] to road[2], and the next call goes on from there.
    EXPECT_EQ(line, 2);
    line = 2;
    road[3]->LineCount = 4;
    TrafficManager::GetNextRoute(from, to, line);
    ASSERT_EQ(to, road[3]);
    std::map<int, int> lanes;
    for (int i = 0; i < 400; ++i) {
        RoadPoint* f = road[1];
        RoadPoint* t = road[2];
        int l = 1;
        TrafficManager::GetNextRoute(f, t, l);
        ++lanes[l];
    }
    // Four different keys with 1 the lowest and 4 the highest can only be lanes 1, 2, 3 and 4.
    EXPECT_EQ(lanes.size(), 4u);  // lanes 1..4 of the wider road
    EXPECT_EQ(lanes.begin()->first, 1);
    EXPECT_EQ(lanes.rbegin()->first, 4);
}

TEST_F(TrafficManagerTest, RouteThroughEmptySlotsChangesNothing) {
    RoadPoint* a = graph.AddPoint({0, 0, 0});
    RoadPoint* b = graph.AddPoint({0, 0, 10});
    a->AddLink(b);
    // Two kinds of dead slot: one holds no link, the other a link without a target. So b has slots
    // to draw from but none that leads anywhere, and the repeated calls below give the draw the
    // chance to hit both.
    b->RoadLinks.emplace_back(std::nullopt);
    b->RoadLinks.emplace_back(RoadLink(nullptr, 0.0f));
    for (int i = 0; i < 50; ++i) {
        RoadPoint* from = a;
        RoadPoint* to = b;
        int line = 1;
        TrafficManager::GetNextRoute(from, to, line);
        EXPECT_EQ(from, a);
        EXPECT_EQ(to, b);
    }
    RoadPoint* lonely = graph.AddPoint({5, 0, 5});
    RoadPoint* from = a;
    RoadPoint* to = lonely;
    int line = 1;
    TrafficManager::GetNextRoute(from, to, line);
    EXPECT_EQ(to, lonely);
    EXPECT_EQ(TrafficManager::BestDestinationPoint(lonely), nullptr);
    RoadPoint* nowhere = nullptr;
    TrafficManager::GetNextRoute(from, nowhere, line);
    EXPECT_EQ(from, a);
}

TEST_F(TrafficManagerTest, BestDestinationIsLinkZeroOrAnyLink) {
    auto road = Straight(2, 1);
    EXPECT_EQ(TrafficManager::BestDestinationPoint(road[0]), road[1]);
    Crossing c = MakeCrossing(1);
    std::map<RoadPoint*, int> counts;
    // There is no way back to avoid here, so the slots share the 800 draws evenly: 200 each, with
    // a standard deviation of about 12.
    for (int i = 0; i < 800; ++i) ++counts[TrafficManager::BestDestinationPoint(c.center)];
    EXPECT_EQ(counts.size(), 4u);
    for (const auto& [point, count] : counts) EXPECT_NEAR(count, 200, 60);
}

TEST_F(TrafficManagerTest, PointsAreFiledBySectorInArrayOrder) {
    // Sectors are 100 m wide from -500 up, and the area's upper border is excluded: x = 499 gives
    // 999 / 100, cut to 9, while x = 500 is already outside.
    RoadPoint* a = graph.AddPoint({-500, 0, -500});  // sector 0
    RoadPoint* b = graph.AddPoint({499, 0, -500});   // sector 9
    RoadPoint* c = graph.AddPoint({-499, 0, -450});  // sector 0
    RoadPoint* d = graph.AddPoint({500, 0, 0});      // outside
    TrafficManager::SectorPoints table;
    // The null entry is skipped, and a point outside the area is filed under -1, not dropped.
    // Points of one sector keep their array order even when others stand between them, as b does
    // between a and c.
    TrafficManager::AddPoints({a, b, nullptr, c, d}, table);
    EXPECT_EQ(table[0], (std::vector<RoadPoint*>{a, c}));
    EXPECT_EQ(table[9], (std::vector<RoadPoint*>{b}));
    EXPECT_EQ(table[-1], (std::vector<RoadPoint*>{d}));
    EXPECT_EQ(table.size(), 3u);
}

TEST_F(TrafficManagerTest, ClosestPedestrianPointStaysInsideTheSector) {
    RoadPoint* nearBorder = graph.AddPoint({-400.5f, 0, -450});  // sector 0, just west of sector 1
    RoadPoint* far = graph.AddPoint({-480, 0, -480});            // sector 0
    RoadPoint* tieA = graph.AddPoint({-350, 0, -440});           // sector 1
    RoadPoint* tieB = graph.AddPoint({-350, 0, -460});           // sector 1, as near as tieA
    TrafficManager::AddPoints({nearBorder, far, tieA, tieB}, manager->sectorToSidewalkPoints);
    // From just inside sector 1 the point half a metre across the border is not a candidate.
    EXPECT_EQ(manager->FindClosestPedestrianPoint({-399.5f, 0, -450}), tieA);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({-350, 0, -450}), tieA);  // first of a tie
    EXPECT_EQ(manager->FindClosestPedestrianPoint({-401, 0, -450}), nearBorder);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({-250, 0, -450}), nullptr);  // sector 2 has none
    EXPECT_EQ(manager->FindClosestPedestrianPoint({900, 0, 0}), nullptr);
}

TEST_F(TrafficManagerTest, RoadMapsLoadAfterTheDeferredSetUp) {
    auto road = Straight(3, 1);
    // The manager finds its maps by the names in its two SerializedMapFor fields, whose defaults
    // are the names used here. Both texts must be registered before the first step, as the set-up
    // reads them.
    Engine::Resources::RegisterText("SerializedMapForVehicle", RoadMapSerializer::Write(graph));
    RoadGraph walks;
    walks.AddPoint({-450, 0.15f, -450});
    walks.AddPoint({-350, 0.15f, -450});
    RoadGraph::LinkBothWays(walks.Points[0], walks.Points[1]);
    Engine::Resources::RegisterText("SerializedMapForPedestrian", RoadMapSerializer::Write(walks));
    EXPECT_FALSE(manager->awaked);
    Step(2);
    ASSERT_TRUE(manager->awaked);
    ASSERT_EQ(manager->sectorToRoadPoints.size(), 1u);
    const auto& filed = manager->sectorToRoadPoints.at(sectors->GetSector({0, 0, 0}));
    ASSERT_EQ(filed.size(), 3u);
    // The filed points are new objects read from the text, not those of graph, so the link is
    // compared with another loaded point: slot 0 of the first must lead to the second.
    EXPECT_EQ(filed[0]->LinkTarget(0), filed[1]);
    EXPECT_EQ(manager->sectorToSidewalkPoints.at(0).size(), 1u);
    EXPECT_EQ(manager->sectorToSidewalkPoints.at(1).size(), 1u);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({-440, 0, -440}), manager->sectorToSidewalkPoints.at(0)[0]);
}

TEST_F(TrafficManagerTest, MissingRoadMapsAreLoggedAndLeaveTheGraphsEmpty) {
    Engine::Testing::LogCapture log;
    manager->SerializedMapForVehicle = "NoSuchVehicleMap";
    manager->SerializedMapForPedestrian = "";
    RunFor(0.1);
    // A missing map does not stop the set-up, which completes with empty tables. A map that is
    // present but cannot be read does stop it.
    EXPECT_TRUE(manager->awaked);
    EXPECT_TRUE(manager->sectorToRoadPoints.empty());
    EXPECT_TRUE(manager->sectorToSidewalkPoints.empty());
    EXPECT_TRUE(log.Contains("Missing SerializedMapForVehicle", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Missing SerializedMapForPedestrian", Engine::LogLevel::Error));
}

TEST_F(TrafficManagerTest, BadRoadMapEndsTheSetUpWithAnErrorNamingFileAndPosition) {
    Engine::Testing::LogCapture log;
    // No object defines id 3. Lines and columns count from 1: the opening brace of the object with
    // the "$ref" follows 13 characters, hence position 1:14.
    Engine::Resources::RegisterText("SerializedMapForVehicle", "{\"$content\":[{\"$ref\":\"3\"}],\n\"$type\":\"Game.Traffic.RoadPoint[]\"}");
    RunFor(0.1);
    EXPECT_FALSE(manager->awaked);
    EXPECT_TRUE(log.Contains("SerializedMapForVehicle:1:14: \"$ref\" to unknown id \"3\"", Engine::LogLevel::Error));
    try {
        // In the set-up the error only shows in the log; a direct call lets it through, so its
        // file and line can be read.
        manager->LoadRoadGraphs();
        FAIL() << "no error";
    } catch (const Game::Traffic::RoadMapError& error) {
        EXPECT_EQ(error.file(), "SerializedMapForVehicle");
        EXPECT_EQ(error.line(), 1u);
    }
}

TEST_F(TrafficManagerTest, ScenePointListsReplaceTheTexts) {
    auto road = Straight(2, 1);
    manager->useRoadPointsList = true;
    manager->roadPointsList = road;
    // No text has this name, so an attempt to read it would log the message ruled out at the end.
    manager->SerializedMapForVehicle = "NoSuchVehicleMap";
    Engine::Testing::LogCapture log;
    RunFor(0.1);
    ASSERT_TRUE(manager->awaked);
    EXPECT_EQ(manager->sectorToRoadPoints.at(sectors->GetSector({0, 0, 0})), road);
    EXPECT_FALSE(log.Contains("Missing SerializedMapForVehicle"));
}
