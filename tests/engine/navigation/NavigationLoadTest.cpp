// The navigation mesh of a scene loaded in steps, built on a job worker before the scene wakes: the same mesh
// as a plain load gives, from the colliders as they will be once awake, and nothing rebuilt after waking.
#include "tests/support/TestWorld.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

constexpr int kWater = 4;

GameObject* Box(const char* name, Vector3 position, Vector3 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A floor split by a wall with one gap at x > 10, a river volume, and two walls that must not count: one
// switched off and one under a switched-off parent (both would close the gap).
void BuildYard() {
    Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    Box("Wall", {-2.5f, 1.5f, 0}, {25, 3, 1});
    Box("OffWall", {12.5f, 1.5f, 0}, {5, 3, 1})->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* shed = GameObject::Create("Shed");
    shed->SetActive(false);
    Box("ShedWall", {12.5f, 1.5f, 0}, {5, 3, 1}, shed->transform());
    GameObject* river = GameObject::Create("River");
    river->transform()->SetPosition({0, 0, 10});
    auto* volume = river->AddComponent<NavMeshModifierVolume>();
    volume->SetSize({40, 2, 3});
    volume->SetArea(kWater);
}

class NavigationLoad : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        NavMesh::RegisterArea(kWater, "Water", 1.0f);
        SceneManager::RegisterScene("Menu", [] { GameObject::Create("menu"); });
        SceneManager::RegisterScene("YardAtOnce", &BuildYard);
        SceneManager::RegisterSceneInSteps("Yard", [] {
            return std::vector<SceneLoadStep>{
                {"yard", [] { return BuildYard(), true; }},
                {"navigation", [] { return NavigationSystem::Get().PrepareSceneLoad(SceneManager::GetBuildingScene()); }}};
        });
        SceneManager::LoadSceneImmediate("Menu");
    }
    void TearDown() override {
        TestWorld::TearDown();
        NavMesh::ClearRegistrations();
    }
    static NavMeshPath Across() {
        NavMeshPath path;
        NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path);
        return path;
    }
};

}  // namespace

TEST_F(NavigationLoad, TheMeshIsReadyWhenTheLoadIsDoneAndWakingBuildsNothingMore) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Yard");
    // Frames go on while the worker builds (however long it takes on this machine).
    int frames = 0;
    for (; frames < 20000 && !op.isDone(); ++frames) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(op.isDone());
    EXPECT_GE(frames, 3) << "a step per frame, then the activation";
    NavigationSystem& navigation = NavigationSystem::Get();
    EXPECT_FALSE(navigation.isBuilding());
    EXPECT_EQ(navigation.buildCount(), 1);
    EXPECT_GT(navigation.lastBuildReport().tilesBuilt, 0);
    Step(5);
    EXPECT_EQ(navigation.buildCount(), 1) << "the woken colliders are the sources it was built from";

    // Around the wall through the gap (the switched-off walls do not close it), and the river is water.
    const NavMeshPath path = Across();
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(path.corners().empty());
    float furthestX = 0;
    for (const Vector3& c : path.corners()) furthestX = std::max(furthestX, c.x);
    EXPECT_GT(furthestX, 9.5f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 10}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << kWater);
}

TEST_F(NavigationLoad, PreparedMeshEqualsTheOneAPlainLoadBuilds) {
    SceneManager::LoadSceneImmediate("YardAtOnce");
    const NavMeshPath plain = Across();
    const int plainLayers = NavigationSystem::Get().world().TileLayerCount();

    SceneManager::LoadSceneImmediate("Menu");
    Step();
    SceneManager::LoadSceneImmediate("Yard");  // every step at once, waiting for the build
    const NavMeshPath prepared = Across();
    EXPECT_EQ(NavigationSystem::Get().world().TileLayerCount(), plainLayers);
    ASSERT_EQ(prepared.corners().size(), plain.corners().size());
    for (std::size_t i = 0; i < plain.corners().size(); ++i)
        EXPECT_LT(Vector3::Distance(prepared.corners()[i], plain.corners()[i]), 1e-4f) << i;
}

TEST_F(NavigationLoad, AQueryDuringTheBuildWaitsForItAndAResetStopsCleanly) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Yard");
    op.SetAllowSceneActivation(false);
    Step(2);  // the build has started (or is done already)
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, hit, 1.0f, NavMesh::AllAreas)) << "the query waited for the mesh";
    EXPECT_FALSE(NavigationSystem::Get().isBuilding());

    SceneManager::LoadSceneAsync("Yard").SetAllowSceneActivation(false);
    Step(2);
    Runtime::Reset();  // while a build may run: it is waited for, not left behind
    EXPECT_EQ(NavigationSystem::Find(), nullptr);
}
