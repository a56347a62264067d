// The generated city as data: determinism, the road maps it writes, and the rules its layout must keep.
#include "content/city/CityGenerator.h"
#include "content/city/CityRoadNetwork.h"
#include "game/city/traffic/RoadMapSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Content::City;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadMapSerializer;
using Game::Traffic::RoadPoint;

namespace {

// The sector grid of the gameplay scene: 10 x 10 sectors of 100 m centred on the origin.
int SectorOf(const Engine::Vector3& p) {
    // This test has to come before the cast, which truncates towards zero: x = -550 would give
    // -0.5, become column 0 and pass for a point inside the grid.
    if (p.x < -500.0f || p.x > 500.0f || p.z < -500.0f || p.z > 500.0f) return -1;
    const int x = static_cast<int>((p.x + 500.0f) / 100.0f), z = static_cast<int>((p.z + 500.0f) / 100.0f);
    // Catches the far edge, which the first test lets through: x = 500 gives column 10. So -500
    // belongs to the grid and 500 does not.
    if (x < 0 || x >= 10 || z < 0 || z >= 10) return -1;
    // Sectors count along x first, from 0 to 99. The point (-450, 250) in x and z lies in column 0
    // and row 7, which is sector 70.
    return x + z * 10;
}

// The comparisons are strict, so the tolerance decides about the edges. A positive one grows each
// area and accepts points on its border, zero leaves the border out, and a negative one shrinks
// the area: with -0.01, a span from 0 to 10 accepts only values between 0.01 and 9.99.
bool InsideAny(const std::vector<Area>& areas, float x, float z, float tolerance = 0.01f) {
    for (const Area& a : areas) {
        if (x > a.minX - tolerance && x < a.maxX + tolerance && z > a.minZ - tolerance && z < a.maxZ + tolerance) return true;
    }
    return false;
}

// Returns copies, so a caller can append further areas to the list without changing the city.
std::vector<Area> BlockAreas(const CityLayout& city) {
    std::vector<Area> areas;
    for (const Block& b : city.blocks) areas.push_back(b.area);
    return areas;
}

// Points reached from the first point along the links, forwards or against them.
std::size_t Reached(const RoadGraph& graph, bool reversed) {
    // The links are gathered into a map first because a point knows only its outgoing links;
    // walking against them needs the sources listed under each target.
    std::unordered_map<const RoadPoint*, std::vector<const RoadPoint*>> edges;
    for (std::size_t i = 0; i < graph.ownedCount(); ++i) {
        const RoadPoint& p = graph.owned(i);
        for (int k = 0; k < p.linkCount(); ++k) {
            const RoadPoint* q = p.LinkTarget(k);
            if (!q) continue;
            if (reversed) edges[q].push_back(&p);
            else edges[&p].push_back(q);
        }
    }
    // The walk starts at the first owned point, so the graph must not be empty. That point counts
    // as reached.
    std::unordered_set<const RoadPoint*> seen{&graph.owned(0)};
    std::vector<const RoadPoint*> stack{&graph.owned(0)};
    while (!stack.empty()) {
        const RoadPoint* p = stack.back();
        stack.pop_back();
        for (const RoadPoint* q : edges[p]) {
            // The insert reports true only the first time a point is seen, so each point is
            // stacked once and the walk ends even though the roads form loops.
            if (seen.insert(q).second) stack.push_back(q);
        }
    }
    return seen.size();
}

// Generates the default city and its two road graphs once for the whole suite, as building them
// for each test would repeat the same work. The tests share these objects and therefore must only
// read them; one that needs another seed or a changed city has to generate its own, as the
// CityGeneration tests do.
class GeneratedCity : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        city_ = new CityLayout(CityGenerator::Generate());
        // Both graphs are built from the stored city, so it has to be generated first.
        vehicle_ = new RoadGraph(CityRoadNetwork::BuildVehicleGraph(*city_));
        pedestrian_ = new RoadGraph(CityRoadNetwork::BuildPedestrianGraph(*city_));
    }
    static void TearDownTestSuite() {
        delete city_;
        delete vehicle_;
        delete pedestrian_;
    }
    // The members are static because the suite's set-up runs without a fixture object, and each
    // test gets a new fixture object that could not carry them over.
    static CityLayout* city_;
    static RoadGraph* vehicle_;
    static RoadGraph* pedestrian_;
};
CityLayout* GeneratedCity::city_ = nullptr;
RoadGraph* GeneratedCity::vehicle_ = nullptr;
RoadGraph* GeneratedCity::pedestrian_ = nullptr;

}  // namespace

// Compares two cities of one seed item by item, then their road maps as text, which also covers
// the order in which points and links are written. For the other seed it is enough that the
// vehicle map and the buildings differ.
TEST(CityGeneration, SameSeedSameCityOtherSeedOtherCity) {
    const CityLayout a = CityGenerator::Generate(1234);
    const CityLayout b = CityGenerator::Generate(1234);
    const CityLayout c = CityGenerator::Generate(4321);
    // The sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(a.boxes.size(), b.boxes.size());
    for (std::size_t i = 0; i < a.boxes.size(); ++i) {
        ASSERT_TRUE(a.boxes[i].center.Equals(b.boxes[i].center)) << i;
        ASSERT_TRUE(a.boxes[i].size.Equals(b.boxes[i].size)) << i;
        ASSERT_EQ(a.boxes[i].surface, b.boxes[i].surface) << i;
        ASSERT_EQ(a.boxes[i].tint, b.boxes[i].tint) << i;
    }
    ASSERT_EQ(a.props.size(), b.props.size());
    for (std::size_t i = 0; i < a.props.size(); ++i) ASSERT_TRUE(a.props[i].position.Equals(b.props[i].position)) << i;
    const auto textsA = CityRoadNetwork::WriteRoadMaps(a);
    const auto textsB = CityRoadNetwork::WriteRoadMaps(b);
    EXPECT_EQ(textsA.vehicle, textsB.vehicle);
    EXPECT_EQ(textsA.pedestrian, textsB.pedestrian);
    const auto textsC = CityRoadNetwork::WriteRoadMaps(c);
    EXPECT_NE(textsA.vehicle, textsC.vehicle);
    bool buildingsDiffer = a.buildings.size() != c.buildings.size();
    // The loop runs only when both cities have the same number of buildings, so the index is valid
    // in both, and it stops at the first differing height.
    for (std::size_t i = 0; !buildingsDiffer && i < a.buildings.size(); ++i)
        buildingsDiffer = a.buildings[i].height != c.buildings[i].height;
    EXPECT_TRUE(buildingsDiffer);
}

TEST(CityGeneration, ManySeedsKeepTheRules) {
    // The structural rules hold for any seed, not only the shipped one.
    for (std::uint32_t seed : {1u, 2u, 77u, 4096u, 0xDEADBEEFu}) {
        // Each seed gets its own city and graphs here, since the fixture holds only the default
        // one. The seed is printed with every failure so that the city can be generated again.
        const CityLayout city = CityGenerator::Generate(seed);
        const RoadGraph cars = CityRoadNetwork::BuildVehicleGraph(city);
        const RoadGraph people = CityRoadNetwork::BuildPedestrianGraph(city);
        EXPECT_EQ(Reached(cars, false), cars.ownedCount()) << seed;
        EXPECT_EQ(Reached(people, false), people.ownedCount()) << seed;
        for (const Building& b : city.buildings) {
            ASSERT_FALSE(InsideAny(city.roadAreas, b.footprint.centerX(), b.footprint.centerZ(), 0.0f)) << seed;
            for (const Area& road : city.roadAreas) ASSERT_FALSE(b.footprint.Overlaps(road)) << seed;
        }
        // Spawn points are found by their exact names, so renaming one in the generator fails here
        // for every seed.
        for (const char* name : {"HospitalRessurectPoint", "PoliceRessurectPoint", "Port West", "Port East", "PlayerStart"})
            EXPECT_NE(city.FindSpawnPoint(name), nullptr) << seed << " " << name;
    }
}

TEST_F(GeneratedCity, EveryRoadPointReachesEveryOther) {
    for (const RoadGraph* graph : {vehicle_, pedestrian_}) {
        // Stops the test on a nearly empty graph, where reaching every point would prove little
        // and the walk might have no first point.
        ASSERT_GT(graph->ownedCount(), 100u);
        EXPECT_EQ(Reached(*graph, false), graph->ownedCount());
        // The two walks together prove the test's name: if the first point reaches every point and
        // every point reaches the first, a route between any two exists by way of it.
        EXPECT_EQ(Reached(*graph, true), graph->ownedCount());
    }
}

TEST_F(GeneratedCity, TwoWayRoadsHaveBothDirectionsWithTheSameMedian) {
    for (const RoadGraph* graph : {vehicle_, pedestrian_}) {
        for (std::size_t i = 0; i < graph->ownedCount(); ++i) {
            const RoadPoint& p = graph->owned(i);
            for (int k = 0; k < p.linkCount(); ++k) {
                const RoadPoint* q = p.LinkTarget(k);
                ASSERT_NE(q, nullptr);
                ASSERT_NE(q, &p);
                // Each link must have a counterpart at its target. The loop meets every pair from
                // both ends, so a one-way link is found wherever it starts.
                const auto* back = q->FindLinkTo(&p);
                ASSERT_NE(back, nullptr) << p.Point.ToString() << " -> " << q->Point.ToString();
                EXPECT_EQ(back->SpacerLineWidth, p.RoadLinks[static_cast<std::size_t>(k)]->SpacerLineWidth);
            }
        }
    }
}

TEST_F(GeneratedCity, EdgesAreShortEnoughAndPedestrianPointsAreNotLoose) {
    for (const RoadGraph* graph : {vehicle_, pedestrian_}) {
        for (std::size_t i = 0; i < graph->ownedCount(); ++i) {
            const RoadPoint& p = graph->owned(i);
            // The length is measured straight between the two ends of a link, and exactly 50 is
            // still allowed.
            for (int k = 0; k < p.linkCount(); ++k)
                EXPECT_LE(Engine::Vector3::Distance(p.Point, p.LinkTarget(k)->Point), 50.0f);
        }
    }
    // Every crosswalk end met a pavement ring: no pedestrian point is a dead end.
    for (std::size_t i = 0; i < pedestrian_->ownedCount(); ++i)
        EXPECT_GE(pedestrian_->owned(i).linkCount(), 2) << pedestrian_->owned(i).Point.ToString();
}

TEST_F(GeneratedCity, EverySectorHoldsRoadAndSidewalkPoints) {
    std::set<int> roads, sidewalks;
    for (const RoadPoint* p : vehicle_->Points) roads.insert(SectorOf(p->Point));
    for (const RoadPoint* p : pedestrian_->Points) sidewalks.insert(SectorOf(p->Point));
    // Every one of the 100 sectors needs both kinds of point, including those the river runs
    // through.
    for (int sector = 0; sector < 100; ++sector) {
        EXPECT_TRUE(roads.count(sector)) << sector;
        EXPECT_TRUE(sidewalks.count(sector)) << sector;
    }
    // SectorOf gives -1 for a point off the grid, so this also fails for a point lying exactly on
    // the far edge at 500.
    EXPECT_FALSE(roads.count(-1));
    EXPECT_FALSE(sidewalks.count(-1));
}

TEST_F(GeneratedCity, CarPointsLieOnRoadsAndPedestrianPointsOnPavements) {
    for (const RoadPoint* p : vehicle_->Points) EXPECT_TRUE(InsideAny(city_->roadAreas, p->Point.x, p->Point.z)) << p->Point.ToString();
    std::vector<Area> pavements = BlockAreas(*city_);
    // Pedestrians also walk over bridges and crosswalks, which are not part of any block, so these
    // areas join the list before the points are checked.
    pavements.insert(pavements.end(), city_->bridgeDecks.begin(), city_->bridgeDecks.end());
    pavements.insert(pavements.end(), city_->crosswalks.begin(), city_->crosswalks.end());
    for (const RoadPoint* p : pedestrian_->Points) {
        EXPECT_TRUE(InsideAny(pavements, p->Point.x, p->Point.z)) << p->Point.ToString();
        // Off the car lanes: only the crosswalks lie between the road surfaces.
        EXPECT_FALSE(InsideAny(city_->roadAreas, p->Point.x, p->Point.z, -0.01f)) << p->Point.ToString();
    }
}

TEST_F(GeneratedCity, JunctionPointsCarryTheirStreets) {
    // Where an avenue meets a street, the junction keeps the avenue's lanes and the street's lower limit.
    const CityLayout& city = *city_;
    for (const Junction& j : city.junctions) {
        // Relies on the vehicle graph listing its junction points first, row by row with ten to a
        // row: ew = 3 and ns = 4 is point 34. The position check that follows stops the test if
        // that order changes.
        const RoadPoint* p = vehicle_->Points[static_cast<std::size_t>(j.ew * 10 + j.ns)];
        ASSERT_TRUE(p->Point.Equals(j.center));
        const Street& ns = city.northSouth[static_cast<std::size_t>(j.ns)];
        const Street& ew = city.eastWest[static_cast<std::size_t>(j.ew)];
        // With 4 lanes meeting 2 the junction has 4, and with limits of 60 and 40 it has 40.
        EXPECT_EQ(p->LineCount, std::max(ns.lanes, ew.lanes));
        EXPECT_EQ(p->SpeedLimit, std::min(ns.speedLimit, ew.speedLimit));
        // One link per arm: a junction at the edge of the city has fewer links than one with
        // streets on all sides.
        EXPECT_EQ(p->linkCount(), j.armCount());
    }
    int avenues = 0;
    for (const Street& s : city.northSouth) avenues += s.avenue ? 1 : 0;
    EXPECT_EQ(avenues, 2);
}

TEST_F(GeneratedCity, NoBuildingOverlapsARoadOrTheRiver) {
    // Without a minimum count, the loops below would pass on a city with no buildings.
    ASSERT_GT(city_->buildings.size(), 200u);
    // The strip reaches 20 m beyond the sector grid on both sides, so it covers the river over the
    // full width of the city.
    const Area river{-520.0f, CityMetrics::RiverSouthEdge(), 520.0f, CityMetrics::RiverNorthEdge()};
    for (const Building& b : city_->buildings) {
        for (const Area& road : city_->roadAreas) ASSERT_FALSE(b.footprint.Overlaps(road));
        for (const Area& cross : city_->crosswalks) ASSERT_FALSE(b.footprint.Overlaps(cross));
        ASSERT_FALSE(b.footprint.Overlaps(river));
        EXPECT_GE(b.height, 5.0f);
    }
    // Heights vary, and some roofs are a jump from a neighbour.
    float lowest = 1e9f, highest = 0.0f;
    // The starting values lie beyond any real height, so the first building replaces both.
    for (const Building& b : city_->buildings) {
        lowest = std::min(lowest, b.height);
        highest = std::max(highest, b.height);
    }
    EXPECT_LT(lowest, 10.0f);
    EXPECT_GT(highest, 50.0f);
}

TEST_F(GeneratedCity, PropsAndLightsStandOnPavementsClearOfBuildings) {
    const std::vector<Area> blocks = BlockAreas(*city_);
    for (const Prop& prop : city_->props) {
        EXPECT_TRUE(InsideAny(blocks, prop.position.x, prop.position.z)) << prop.position.ToString();
        for (const Building& b : city_->buildings) ASSERT_FALSE(b.footprint.Contains(prop.position.x, prop.position.z));
    }
    int expected = 0;
    // Lights stand only where three or more arms meet, one for each arm: four arms give 4, three
    // give 3, and a corner with two gives none.
    for (const Junction& j : city_->junctions) expected += j.armCount() >= 3 ? j.armCount() : 0;
    EXPECT_EQ(static_cast<int>(city_->trafficLights.size()), expected);
    for (const TrafficLightPlace& light : city_->trafficLights)
        EXPECT_TRUE(InsideAny(blocks, light.position.x, light.position.z)) << light.position.ToString();
}

TEST_F(GeneratedCity, SpawnPointsStandOnDryPavement) {
    const std::vector<Area> blocks = BlockAreas(*city_);
    for (const SpawnPoint& spawn : city_->spawnPoints) {
        EXPECT_TRUE(InsideAny(blocks, spawn.position.x, spawn.position.z)) << spawn.name;
        // The height must be the curb's, as the blocks are raised above the road; a spawn at road
        // level would start inside the pavement.
        EXPECT_FLOAT_EQ(spawn.position.y, CityMetrics::CurbHeight) << spawn.name;
        for (const Building& b : city_->buildings) EXPECT_FALSE(b.footprint.Contains(spawn.position.x, spawn.position.z)) << spawn.name;
    }
    // The ports lie by the water: within 10 m of the river.
    for (const char* name : {"Port West", "Port East"}) {
        const SpawnPoint* port = city_->FindSpawnPoint(name);
        ASSERT_NE(port, nullptr);
        // The inner difference is the distance from the river's centre line, the outer one the
        // distance from its bank, so the same test serves both sides. With a centre at 0 and a
        // half width of 30, z = -36 and z = 36 both give 6.
        EXPECT_LT(std::fabs(std::fabs(port->position.z - CityMetrics::RiverCenterZ) - CityMetrics::RiverHalfWidth), 10.0f);
    }
}

TEST_F(GeneratedCity, RiverHasWaterAndBridgesCrossIt) {
    // Asserted, not merely expected, because the next line reads the first element.
    ASSERT_EQ(city_->water.size(), 1u);
    EXPECT_FLOAT_EQ(city_->water[0].surface(), CityMetrics::WaterSurface);
    int bridges = 0;
    for (const Street& s : city_->northSouth) bridges += s.bridge ? 1 : 0;
    EXPECT_EQ(bridges, 3);
    // One deck for each of the three bridge streets counted above.
    EXPECT_EQ(city_->bridgeDecks.size(), 3u);
    // Car points over the water exist only on bridges.
    for (const RoadPoint* p : vehicle_->Points) {
        // Picks the points strictly between the banks; points on land are left to the road test.
        if (std::fabs(p->Point.z - CityMetrics::RiverCenterZ) < CityMetrics::RiverHalfWidth) {
            EXPECT_TRUE(InsideAny(city_->bridgeDecks, p->Point.x, p->Point.z)) << p->Point.ToString();
        }
    }
}

TEST_F(GeneratedCity, RoadMapsReadBackIntoTheSameGraphs) {
    const auto texts = CityRoadNetwork::WriteRoadMaps(*city_);
    const RoadGraph cars = RoadMapSerializer::Read(texts.vehicle, CityRoadNetwork::VehicleMapName);
    const RoadGraph people = RoadMapSerializer::Read(texts.pedestrian, CityRoadNetwork::PedestrianMapName);
    EXPECT_EQ(cars.Points.size(), vehicle_->Points.size());
    EXPECT_EQ(people.Points.size(), pedestrian_->Points.size());
    // Writing the graph that was read must give the same text again, which shows that reading
    // drops nothing the writer puts down.
    EXPECT_EQ(RoadMapSerializer::Write(cars), texts.vehicle);
    EXPECT_EQ(RoadMapSerializer::Write(people), texts.pedestrian);
    // Positions come back to the 7 significant digits the texts keep.
    for (std::size_t i = 0; i < cars.Points.size(); ++i) {
        // Coordinates up to 500 keep four decimals within seven digits, such as 123.4567, so
        // rounding stays well below the tolerance of 0.001.
        ASSERT_NEAR(cars.Points[i]->Point.x, vehicle_->Points[i]->Point.x, 1e-3f);
        ASSERT_NEAR(cars.Points[i]->Point.z, vehicle_->Points[i]->Point.z, 1e-3f);
    }
}

TEST(CityRoadMapFiles, ShippedRoadMapsAreTheDefaultCitys) {
    // The texts under content/resources are the road maps of the default seed. After a change to the generator,
    // run this test once with SUPERHERO_UPDATE_ROAD_MAPS=1 to write them again.
    const std::filesystem::path folder = std::filesystem::path(SUPERHERO_TEST_DATA_DIR) / ".." / ".." / "content" / "resources";
    const auto texts = CityRoadNetwork::WriteRoadMaps(CityGenerator::Generate());
    // Only the variable's presence counts, so a value of 0 switches updating on as well.
    const bool update = std::getenv("SUPERHERO_UPDATE_ROAD_MAPS") != nullptr;
    // The pairs hold pointers into the generated texts, which avoids copying them and requires
    // them to outlive the loop.
    for (const auto& [name, text] : {std::pair{CityRoadNetwork::VehicleMapName, &texts.vehicle},
                                     std::pair{CityRoadNetwork::PedestrianMapName, &texts.pedestrian}}) {
        const std::filesystem::path file = folder / (std::string(name) + ".json");
        if (update) {
            // The temporary stream closes at the end of the statement, which flushes the file.
            // Binary mode here and in the read below keeps line endings untouched, so the
            // comparison is byte for byte.
            std::ofstream(file, std::ios::binary) << *text;
            // An updating run writes the files without comparing them, so a run without the
            // variable is what verifies them.
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file << " is missing; run with SUPERHERO_UPDATE_ROAD_MAPS=1";
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Comparing inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print both
        // whole road maps.
        EXPECT_TRUE(shipped == *text) << file << " is out of date; run with SUPERHERO_UPDATE_ROAD_MAPS=1";
    }
}
