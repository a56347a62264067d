// The city placed in a scene: colliders on the game's layers, water triggers, spawn points, and the navigation
// mesh built from it (paths along the pavements that keep off the roads when asked to).
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityRoadNetwork.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/GameFlowSt.h"

#include "game/foundation/BaseProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using Game::GlobalComponent::GameFlowSt;

using namespace Content::City;
using Engine::LayerMask;
using Engine::Vector3;

namespace {

class CityScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::ProjectSettings::Apply();
        layout = CityGenerator::Generate();
        objects = CityBuilder::Build(layout, CityBuilder::Options{});
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }

    // The layer of the first collider hit straight down from high above (x, z), or -1.
    int LayerBelow(float x, float z, float* height = nullptr) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast({x, 300.0f, z}, Vector3::down, hit, 400.0f, -1,
                                      Engine::QueryTriggerInteraction::Ignore))
            return -1;
        if (height) *height = hit.point().y;
        return hit.collider()->gameObject()->layer();
    }

    CityLayout layout;
    CityObjects objects;
};

}  // namespace

TEST_F(CityScene, WaterVolumesAreTriggersOnTheWaterLayerAtTheSurface) {
    ASSERT_EQ(objects.water.size(), 1u);
    Engine::GameObject* river = objects.water[0];
    EXPECT_EQ(river->layer(), LayerMask::NameToLayer("Water"));
    auto* trigger = river->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_FLOAT_EQ(river->transform()->position().y, CityMetrics::WaterSurface);
    // A ray that takes triggers meets the water surface before the river bed.
    Engine::RaycastHit hit;
    const float z = CityMetrics::RiverCenterZ;
    ASSERT_TRUE(Engine::Physics::Raycast({-420.0f, 20.0f, z}, Vector3::down, hit, 100.0f, LayerMask::GetMask("Water"),
                                         Engine::QueryTriggerInteraction::Collide));
    EXPECT_NEAR(hit.point().y, CityMetrics::WaterSurface, 1e-3f);
    EXPECT_EQ(LayerBelow(-420.0f, z), LayerMask::NameToLayer("Terrain"));  // the bed, without triggers
}

TEST_F(CityScene, CollidersSitOnTheGameLayers) {
    float height = 0.0f;
    const Building& tallest = *std::max_element(layout.buildings.begin(), layout.buildings.end(),
                                                [](const Building& a, const Building& b) { return a.height < b.height; });
    EXPECT_EQ(LayerBelow(tallest.footprint.centerX(), tallest.footprint.centerZ(), &height),
              LayerMask::NameToLayer("ComplexStaticObject"));
    EXPECT_NEAR(height, tallest.top(), 0.05f);
    const Area& road = layout.roadAreas.front();
    EXPECT_EQ(LayerBelow(road.centerX(), road.centerZ(), &height), LayerMask::NameToLayer("Terrain"));
    EXPECT_NEAR(height, 0.0f, 1e-3f);
    // Pavements stand a kerb above the road.
    const Block& block = layout.blocks.front();
    EXPECT_EQ(LayerBelow(block.area.minX + 1.0f, block.area.minZ + 1.0f, &height), LayerMask::NameToLayer("Terrain"));
    EXPECT_NEAR(height, CityMetrics::CurbHeight, 1e-3f);
    // The bridges carry the road over the water.
    const Area& deck = layout.bridgeDecks.front();
    EXPECT_EQ(LayerBelow(deck.centerX(), deck.centerZ(), &height), LayerMask::NameToLayer("Terrain"));
    EXPECT_NEAR(height, 0.0f, 1e-3f);
    EXPECT_GT(objects.colliders, 1000);
}

TEST_F(CityScene, SpawnPointsArePlacedAboveGround) {
    ASSERT_NE(objects.hospitalPoint, nullptr);
    ASSERT_NE(objects.policePoint, nullptr);
    ASSERT_NE(objects.playerStart, nullptr);
    ASSERT_EQ(objects.ports.size(), 2u);
    for (Engine::GameObject* point : {objects.hospitalPoint, objects.policePoint, objects.playerStart, objects.ports[0], objects.ports[1]}) {
        const Vector3 p = point->transform()->position();
        float height = -100.0f;
        EXPECT_EQ(LayerBelow(p.x, p.z, &height), LayerMask::NameToLayer("Terrain")) << point->name();
        EXPECT_NEAR(height, p.y, 0.01f) << point->name();
    }
}

TEST_F(CityScene, PathBetweenFarPavementsExistsAndKeepsOffTheRoadsWhenAsked) {
    const auto started = std::chrono::steady_clock::now();
    Engine::NavigationSystem::Get().EnsureBuilt();
    const double buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("navmesh_build_seconds", std::to_string(buildSeconds));
    // From the pavement by the hospital to the quay of the east port: across the city and over a bridge.
    const Vector3 from = objects.hospitalPoint->transform()->position();
    const Vector3 to = objects.ports[1]->transform()->position();
    const int roads = Engine::NavMesh::GetAreaFromName("Roads");
    ASSERT_GE(roads, 0);
    Engine::NavMeshPath all, pavements;
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, all));
    EXPECT_EQ(all.status(), Engine::NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(from, to, ~(1 << roads), pavements));
    EXPECT_EQ(pavements.status(), Engine::NavMeshPathStatus::PathComplete);
    // No corner of the pavement path lies on a road surface.
    for (const Vector3& corner : pavements.corners()) {
        for (const Area& road : layout.roadAreas) {
            const bool inside = corner.x > road.minX + 0.3f && corner.x < road.maxX - 0.3f && corner.z > road.minZ + 0.3f &&
                                corner.z < road.maxZ - 0.3f;
            ASSERT_FALSE(inside) << corner.ToString();
        }
    }
    // Keeping off the roads costs a detour, and the way along the roads is shorter or equal.
    auto length = [](const Engine::NavMeshPath& path) {
        float total = 0.0f;
        for (std::size_t i = 1; i < path.corners().size(); ++i) total += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
        return total;
    };
    EXPECT_GE(length(pavements) + 0.01f, length(all));
    EXPECT_GT(length(all), Vector3::Distance(from, to) * 0.99f);
}

TEST_F(CityScene, RaysFindTheSurfacesEverywhere) {
    // Downward rays over every block land on its pavement or on something standing on it, over every road on
    // the asphalt (or a bridge deck); rays along the river banks meet the railings.
    Engine::Rng rng(5);
    for (const Block& block : layout.blocks) {
        for (int k = 0; k < 16; ++k) {
            const float x = rng.Range(block.area.minX + 0.2f, block.area.maxX - 0.2f);
            const float z = rng.Range(block.area.minZ + 0.2f, block.area.maxZ - 0.2f);
            float height = -100.0f;
            ASSERT_GE(LayerBelow(x, z, &height), 0) << x << ", " << z;
            EXPECT_GE(height, CityMetrics::CurbHeight - 0.01f) << x << ", " << z;
        }
    }
    for (const Area& road : layout.roadAreas) {
        for (int k = 0; k < 4; ++k) {
            const float x = rng.Range(road.minX + 0.2f, road.maxX - 0.2f), z = rng.Range(road.minZ + 0.2f, road.maxZ - 0.2f);
            float height = -100.0f;
            ASSERT_EQ(LayerBelow(x, z, &height), LayerMask::NameToLayer("Terrain")) << x << ", " << z;
            EXPECT_NEAR(height, 0.0f, 0.01f) << x << ", " << z;
        }
    }
    int railings = 0;
    for (const Block& block : layout.blocks) {
        if (block.kind != BlockKind::Riverside) continue;
        const bool north = block.area.minZ >= CityMetrics::RiverNorthEdge() - 0.01f;
        const float z = north ? block.area.minZ + 2.0f : block.area.maxZ - 2.0f;
        for (float x = block.area.minX + 5.0f; x < block.area.maxX - 5.0f; x += 7.0f) {
            Engine::RaycastHit hit;
            ASSERT_TRUE(Engine::Physics::Raycast({x, CityMetrics::CurbHeight + 0.5f, z}, north ? Vector3::back : Vector3::forward,
                                                 hit, 5.0f, LayerMask::GetMask("SimpleStaticObject"),
                                                 Engine::QueryTriggerInteraction::Ignore))
                << x;
            ++railings;
        }
    }
    EXPECT_GT(railings, 50);
}

namespace {
class GamePlayCity : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
};
}  // namespace

TEST_F(GamePlayCity, SceneLoadsTheCityAndItsRoadMaps) {
    Content::RegisterAll();
    // In regular play (cutscene and tutorial seen) the traffic runs from the first frame.
    GameFlowSt::setICutscene(1);
    GameFlowSt::setTutorial(1);
    // A device the benchmark put at High: its quality keeps the distance fog (the lowest level has none).
    Game::GlobalComponent::BaseProfile::StoreValue(8, "QualityLevel");
    Engine::SceneManager::LoadSceneImmediate("GamePlay");
    RunFor(0.1);
    EXPECT_NE(Engine::GameObject::Find("City"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Sun"), nullptr);
    EXPECT_TRUE(Engine::RenderSettings::fog());
    auto& traffic = Game::Traffic::TrafficManager::Instance();
    ASSERT_TRUE(traffic.awaked);
    // The shipped road maps are the city's: every sector has car and pedestrian points.
    for (int sector = 0; sector < 100; ++sector) {
        EXPECT_TRUE(traffic.sectorToRoadPoints.count(sector)) << sector;
        EXPECT_TRUE(traffic.sectorToSidewalkPoints.count(sector)) << sector;
    }
    EXPECT_FALSE(traffic.sectorToRoadPoints.count(-1));
    // The game camera's "MainCamera" is the streaming viewer, at the player's start.
    const auto* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "MainCamera");
    EXPECT_LT(camera->transform()->position().y, 50.0f);
}
