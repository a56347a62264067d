// "GamePlay" from its step list: the scene it builds, the same scene without one step, wrong step names, and
// an asynchronous load whose scene stays out of sight (its lighting too) until it is activated.
#include "content/ContentRegistry.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/city/traffic/TrafficManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

using Engine::GameObject;
using Engine::SceneManager;

namespace {

// Compares the loaded scene with exact lists of root names and with the number of navigation
// builds, so a root added, lost or moved by a step shows up at once. RootNames() supplies the
// names for both lists. The asynchronous test follows one load through its phases: the steps, the
// wait just short of activation, and the activation itself. Each test starts with the content
// registered and ends with the navigation registrations cleared.
class GamePlaySteps : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    // The scene's own roots: copies the pools handed out (parked cars) come and go.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            const std::string& name = root->name();
            // The suffix is 7 characters long: "Sedan(Clone)" has 12, so the comparison starts at
            // 5, matches, and the name is dropped. The length is tested first because size() is
            // unsigned: for "City", 4 - 7 would wrap to a huge position and compare would throw.
            if (name.size() < 7 || name.compare(name.size() - 7, 7, "(Clone)") != 0) names.push_back(name);
        }
        return names;
    }
};

}  // namespace

TEST_F(GamePlaySteps, TheSceneHasEverySubsystemsObjectsInStepOrderAndItsMeshBuilt) {
    SceneManager::LoadSceneImmediate("GamePlay");
    // Vector equality checks names, count and order together, so a step that adds a root needs its
    // name at the right place here and in the list of the test without traffic.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Managers", "City", "Sun", "TrafficManager", "GamePlay",
                                                     "EventSystem", "Hero", "Hero_Robot", "GameCamera", "CameraVolumes", "TargetDummies",
                                                     "CombosPlaceholder", "Players", "GameFlow", "ParkedCars", "GarageSpot",
                                                     "ParkedHeavyVehicles", "ParkedRobots", "ParkedTwoWheelers", "Story", "LevelGoal",
                                                     "ZoneMissions", "Races", "SideMissions", "ArenaGate", "SceneObjects", "IntroCutscene", "Tutorial",
                                                     "Ambience", "Collectibles", "ShopCanvas", "PreviewRoom", "GraphNpcs"}));
    EXPECT_NE(Content::HudCanvas::Find(), nullptr);
    EXPECT_NE(GameObject::Find("Managers/SectorManager"), nullptr);
    EXPECT_TRUE(Engine::RenderSettings::fog());
    auto& navigation = Engine::NavigationSystem::Get();
    EXPECT_EQ(navigation.buildCount(), 1) << "built by its load step";
    // A count of 1 straight after the load shows the build belonged to the load; the same count
    // three frames later shows that no object asked for another.
    Step(3);
    EXPECT_EQ(navigation.buildCount(), 1) << "nothing rebuilt once awake";

    std::set<std::string> names;
    // insert reports false for a name already in the set. Steps are left out by name, so two rows
    // sharing one could not be told apart.
    for (const Content::GamePlayStepRow& row : Content::GamePlayStepList()) EXPECT_TRUE(names.insert(row.name).second);
}

TEST_F(GamePlaySteps, LeavingOutAStepLeavesOutOnlyItsObjects) {
    // Leaving out the navigation step takes no root away, so the list below does not show it; of
    // the two steps, only the traffic has a root there to lose.
    SceneManager::RegisterSceneInSteps("GamePlayWithoutTraffic",
                                       [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
    // Created before the load, so that errors logged while the scene is being built are caught as
    // well as those of the half second of play.
    Engine::Testing::LogCapture log;
    SceneManager::LoadSceneImmediate("GamePlayWithoutTraffic");
    RunFor(0.5);
    // Awake: the combo effects have gathered under their manager.
    EXPECT_EQ(RootNames(),
              (std::vector<std::string>{"Managers", "City", "Sun", "GamePlay", "EventSystem", "Hero", "Hero_Robot", "GameCamera", "CameraVolumes",
                                        "TargetDummies", "Players", "GameFlow", "ParkedCars", "GarageSpot", "ParkedHeavyVehicles", "ParkedRobots", "ParkedTwoWheelers", "Story",
                                        "LevelGoal", "ZoneMissions", "Races", "SideMissions", "ArenaGate", "SceneObjects", "IntroCutscene", "Tutorial", "Ambience",
                                        "Collectibles", "ShopCanvas", "PreviewRoom", "GraphNpcs"}));
    EXPECT_EQ(Engine::Object::FindObjectOfType<Game::Traffic::TrafficManager>(), nullptr);
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error)) << "the rest runs without it";
}

TEST_F(GamePlaySteps, AnUnknownStepNameIsAnErrorNamingIt) {
    try {
        Content::MakeGamePlaySteps({"hud", "trafic"});
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        // The quotes are part of the search, so the message has to quote the misspelt name itself.
        EXPECT_NE(std::string(e.what()).find("\"trafic\""), std::string::npos) << e.what();
    }
}

TEST_F(GamePlaySteps, AnAsyncLoadKeepsTheSceneAndItsLightingOutOfSightUntilActivated) {
    // Fog is switched off first, so that finding it on at the end can only come from the loaded
    // scene.
    Engine::RenderSettings::SetFog(false);
    Engine::AsyncOperation op = SceneManager::LoadSceneAsync("GamePlay");
    // Held back before the first frame runs, so the load cannot activate the scene before the
    // checks on the hidden state.
    op.SetAllowSceneActivation(false);
    // Taken from the list, so new steps need no change here. The test counts on one step per frame
    // and on the navigation mesh coming last: with 30 rows, 29 frames would leave just that one.
    const int steps = static_cast<int>(Content::GamePlayStepList().size());
    Step(steps - 1);  // every step but the navigation mesh's
    EXPECT_LT(op.progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("City"), nullptr);
    EXPECT_FALSE(Engine::RenderSettings::fog()) << "the scene showing keeps its look while the next one loads";
    // The navigation mesh builds on the job workers while frames go on.
    for (int frame = 0; frame < 20000 && op.progress() < 0.9f; ++frame) {
        Step();
        // Step() advances game time, while the workers need real time. At 200 microseconds or more
        // a turn, 20000 turns wait at least 4 s before giving up.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(Engine::NavigationSystem::Get().isBuilding());
    op.SetAllowSceneActivation(true);
    Step();
    ASSERT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GamePlay");
    EXPECT_NE(GameObject::Find("City"), nullptr);
    EXPECT_TRUE(Engine::RenderSettings::fog());
    // Counted after activation and compared two frames later, so what matters is that waking the
    // scene adds no build, whatever the count was.
    const int builds = Engine::NavigationSystem::Get().buildCount();
    Step(2);
    EXPECT_EQ(Engine::NavigationSystem::Get().buildCount(), builds);
}
