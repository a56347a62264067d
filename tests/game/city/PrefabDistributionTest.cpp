// Weighted template lists: normalising, averaging, distance weighting and the weighted draw; and how the
// traffic manager spreads the weight markers' mixes over the sectors with sidewalks.
#include "game/city/traffic/CivilianWeightObject.h"
#include "game/city/traffic/PrefabDistribution.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/npc/BaseNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Game::GlobalComponent::SectorManager;
using Game::Traffic::CivilianWeightObject;
using Game::Traffic::PrefabDistribution;
using Game::Traffic::RoadGraph;
using Game::Traffic::TrafficManager;

namespace {

// Provides three bare objects to use as templates. The lists are checked by pointer, so the
// objects need no components, and Mix and WeightOf keep the tests down to pairs of template and
// weight.
class PrefabDistributionTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        a = CreateObject("A");
        b = CreateObject("B");
        c = CreateObject("C");
    }
    static PrefabDistribution Mix(std::initializer_list<std::pair<GameObject*, float>> chances) {
        PrefabDistribution d;
        for (const auto& [prefab, weight] : chances) d.Chances.push_back({prefab, weight});
        return d;
    }
    // Returns -1 for a template that is not listed, which keeps "absent" apart from "listed with
    // weight 0".
    static float WeightOf(const PrefabDistribution& d, const GameObject* prefab) {
        for (const auto& chance : d.Chances)
            if (chance.Prefab.Get() == prefab) return chance.Percent;
        return -1.0f;
    }
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
};

}  // namespace

TEST_F(PrefabDistributionTest, NormaliseRoundsEachShareToTwoDecimals) {
    PrefabDistribution d = Mix({{a, 1}, {b, 1}, {c, 1}});
    // Works in place and returns the same object, so calls can be chained. Each share here is 100
    // / 3, rounded to 33.33.
    EXPECT_EQ(&d.Normalize(), &d);
    for (const auto& chance : d.Chances) EXPECT_FLOAT_EQ(chance.Percent, 33.33f);  // the sum is 99.99
    PrefabDistribution zero = Mix({{a, 0}, {b, 0}});
    zero.Normalize();
    EXPECT_FLOAT_EQ(WeightOf(zero, a), 0.0f) << "all-zero weights stay zero instead of dividing by zero";
}

TEST_F(PrefabDistributionTest, AveragingAddsWeightsOfTheSameTemplate) {
    const PrefabDistribution first = Mix({{a, 50}, {b, 50}});
    const PrefabDistribution second = Mix({{a, 100}});
    // A template missing from one list counts as 0 there: a gets (50 + 100) / 2 = 75 and b gets
    // (50 + 0) / 2 = 25. The result keeps the order of first appearance.
    const PrefabDistribution mean = PrefabDistribution::AverageDistribution({&first, &second});
    ASSERT_EQ(mean.Chances.size(), 2u);
    EXPECT_EQ(mean.Chances[0].Prefab.Get(), a);
    EXPECT_FLOAT_EQ(WeightOf(mean, a), 75.0f);
    EXPECT_FLOAT_EQ(WeightOf(mean, b), 25.0f);
}

TEST_F(PrefabDistributionTest, DistanceWeightingFavoursTheNearerMarker) {
    const PrefabDistribution far = Mix({{a, 100}});
    const PrefabDistribution near = Mix({{b, 100}});
    // Twice the distance gives half the weight. The far marker has 1 part and the near one 2,
    // which makes 33.33 and 66.67 after rounding.
    const PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution({{&far, 2.0f}, {&near, 1.0f}});
    EXPECT_FLOAT_EQ(WeightOf(mix, a), 33.33f);
    EXPECT_FLOAT_EQ(WeightOf(mix, b), 66.67f);
    // A very distant marker's weight falls below 0.1 and adds nothing.
    const PrefabDistribution remote = Mix({{c, 100}});
    const PrefabDistribution cut = PrefabDistribution::AverageDistanceDistribution({{&near, 1.0f}, {&remote, 2000.0f}});
    // WeightOf would give -1 for a missing template, so 0 means that the remote one stays in the
    // list with no weight. Code that walks the result must expect such entries.
    EXPECT_FLOAT_EQ(WeightOf(cut, c), 0.0f);
    EXPECT_FLOAT_EQ(WeightOf(cut, b), 100.0f);
}

// The mix comes out in the order the markers are listed (and a seeded draw walks it in that order), wherever
// their distributions live in memory: the later one of two neighbours in memory listed first, and the other
// way round.
TEST_F(PrefabDistributionTest, DistanceWeightingKeepsTheOrderOfTheListWhateverTheAddresses) {
    const PrefabDistribution neighbours[2] = {Mix({{a, 100}}), Mix({{b, 100}})};
    // The last case lists the farther marker first. It still comes out first, so the order follows
    // neither distance nor weight.
    const std::vector<std::pair<std::vector<PrefabDistribution::Distance>, std::vector<GameObject*>>> cases = {
        {{{&neighbours[1], 1.0f}, {&neighbours[0], 1.0f}}, {b, a}},
        {{{&neighbours[0], 1.0f}, {&neighbours[1], 1.0f}}, {a, b}},
        {{{&neighbours[1], 3.0f}, {&neighbours[0], 1.0f}}, {b, a}},
    };
    for (const auto& [distances, order] : cases) {
        const PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution(distances);
        std::vector<GameObject*> prefabs;
        for (const auto& chance : mix.Chances) prefabs.push_back(chance.Prefab.Get());
        EXPECT_EQ(prefabs, order);
    }
}

TEST_F(PrefabDistributionTest, RandomPickFollowsTheWeights) {
    const PrefabDistribution d = Mix({{a, 10}, {b, 0}, {c, 30}});
    // A fixed seed makes the 4000 draws repeatable, so the tolerance below cannot fail by chance
    // on some runs.
    Engine::Random::InitState(7);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        GameObject* picked = d.GetRandomPrefab();
        counts[picked == a ? 0 : picked == b ? 1 : 2]++;
    }
    EXPECT_EQ(counts[1], 0) << "a zero weight is never drawn";
    // The weights add up to 40, not 100, and the draw copes with that: 10 / 40 = 0.25, or about
    // 1000 of the 4000 picks.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    // An empty list gives null, so a caller has to be ready for no template at all.
    EXPECT_EQ(PrefabDistribution().GetRandomPrefab(), nullptr);
    EXPECT_EQ(Mix({{a, 12.5f}}).GetStatusForLog(), "12.5% - A\n");
}

namespace {

// A 10 x 10 grid of 100 m sectors centred on the origin with sidewalk points in chosen sectors.
class PedestrianMixTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        sectors = CreateWith<SectorManager>("SectorManager");
        // InitDistribution creates pools for the NPC templates it accepts, so the pool manager has
        // to exist before a test calls it.
        CreateWith<Game::GlobalComponent::PoolManager>("PoolManager");
        manager = CreateWith<TrafficManager>("TrafficManager");
        markers = CreateObject("Markers");
        manager->CiviliansWeightPoints = markers;
        npcTemplate = CreateObject("Walker");
        npcTemplate->AddComponent<Game::Enemy::BaseNPC>();
        npcTemplate->SetActive(false);
    }
    // Writes the sector's entry in the manager directly instead of having it worked out from a
    // road graph. The two points are 5 m apart, well inside a 100 m sector.
    void Sidewalk(int sector) {
        Engine::Vector3 centre = sectors->GetSectorCenter(sector);
        RoadGraph::LinkBothWays(graph.AddPoint(centre), graph.AddPoint(centre + Engine::Vector3(5, 0, 0)));
        // AddPoint appends, so the pair just made is at the tail of Points.
        manager->sectorToSidewalkPoints[sector] = {graph.Points[graph.Points.size() - 2], graph.Points.back()};
    }
    // The marker is put at the sector's centre, which decides the sector it counts for, and is
    // added to the manager's list by hand. Its mix is a single template with the full weight of
    // 100.
    CivilianWeightObject* Marker(int sector, GameObject* prefab) {
        GameObject* marker = CreateObject("Marker", markers);
        marker->transform()->SetPosition(sectors->GetSectorCenter(sector));
        auto* weights = marker->AddComponent<CivilianWeightObject>();
        weights->Distribution.Chances.push_back({prefab, 100.0f});
        manager->civilianWeightObjects.emplace_back(weights);
        return weights;
    }
    GameObject* Npc(const char* name) {
        GameObject* t = CreateObject(name);
        t->AddComponent<Game::Enemy::BaseNPC>();
        t->SetActive(false);
        return t;
    }
    SectorManager* sectors = nullptr;
    TrafficManager* manager = nullptr;
    GameObject* markers = nullptr;
    GameObject* npcTemplate = nullptr;
    RoadGraph graph;
};

}  // namespace

TEST_F(PedestrianMixTest, MarkersMixIntoTheirNeighbourhoodEvenWithoutSidewalksOfTheirOwn) {
    const int here = sectors->SectorByCoords(4, 4), beside = sectors->SectorByCoords(5, 4);
    Sidewalk(beside);
    GameObject* x = Npc("X");
    GameObject* y = Npc("Y");
    Marker(here, x);
    Marker(beside, y);
    manager->InitDistribution();
    // Only the neighbouring sector has a sidewalk, so this entry can come from nothing but the
    // marker.
    ASSERT_TRUE(manager->sectorToPedestrianDestribution.contains(here)) << "the marker's own sector gets its mix";
    const PrefabDistribution& mixed = manager->sectorToPedestrianDestribution.at(beside);
    ASSERT_EQ(mixed.Chances.size(), 2u);
    // One marker stands in this sector and the other next door, yet they share it equally: within
    // the neighbourhood the distance makes no difference.
    EXPECT_FLOAT_EQ(mixed.Chances[0].Percent, 50.0f);
    EXPECT_FLOAT_EQ(mixed.Chances[1].Percent, 50.0f);
}

// The target is a corner sector and each marker lies along one of the two grid axes, so its sector
// distance can be read off its coordinates. (2, 0) and (0, 2) are both 2 away.
TEST_F(PedestrianMixTest, FarSectorsTakeTheThreeNearestMarkersTiesIncluded) {
    const int target = sectors->SectorByCoords(0, 0);
    Sidewalk(target);
    // Sector distances 2, 2, 3, 4 and 6: the limit is the third smallest, 3.
    GameObject* t[5] = {Npc("N2a"), Npc("N2b"), Npc("N2c"), Npc("N3"), Npc("N4")};
    Marker(sectors->SectorByCoords(2, 0), t[0]);
    Marker(sectors->SectorByCoords(0, 2), t[1]);
    Marker(sectors->SectorByCoords(3, 0), t[2]);
    Marker(sectors->SectorByCoords(0, 4), t[3]);
    Marker(sectors->SectorByCoords(6, 0), t[4]);
    manager->InitDistribution();
    const PrefabDistribution& mix = manager->sectorToPedestrianDestribution.at(target);
    float weights[5] = {0, 0, 0, 0, 0};
    // Weights start at 0 and are matched by pointer, so the zero checks below hold both for a
    // template that is not in the mix and for one listed with no weight.
    for (const auto& chance : mix.Chances)
        for (int i = 0; i < 5; ++i)
            if (chance.Prefab.Get() == t[i]) weights[i] = chance.Percent;
    EXPECT_GT(weights[0], 0.0f);
    EXPECT_GT(weights[1], 0.0f);
    EXPECT_GT(weights[2], 0.0f);
    EXPECT_GT(weights[0], weights[2]) << "the nearer marker weighs more";
    EXPECT_EQ(weights[3], 0.0f) << "beyond the third-nearest distance";
    EXPECT_EQ(weights[4], 0.0f);
}

TEST_F(PedestrianMixTest, TemplatesWithoutAnNpcAreReportedAndGetNoPool) {
    Engine::Testing::LogCapture log;
    GameObject* prop = CreateObject("Lamp");
    prop->SetActive(false);
    // The unsuitable template comes first and shares its sector with a good one. The good one must
    // still get its pool, so a bad marker may not end the whole pass.
    Marker(sectors->SectorByCoords(4, 4), prop);
    Marker(sectors->SectorByCoords(4, 4), npcTemplate);
    manager->InitDistribution();
    EXPECT_TRUE(log.Contains("Weight object 'Marker' contains not suitable prefab = Lamp"));
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    EXPECT_EQ(pools.VacantCount("Lamp"), 0);
    EXPECT_EQ(pools.VacantCount("Walker"), 2) << "the NPC template gets its pool of 2";
}
