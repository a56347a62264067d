// The project's layers, tags, collision rules and navigation areas: every name the game's rules look up
// resolves, to the number those rules give where they give one; wrong names are errors that name them; the
// collision rules hold in the physics world.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using Content::ProjectSettings;
using Engine::GameObject;
using Engine::LayerMask;

namespace {

// Each test starts with the project's settings applied to a fresh world. The base's SetUp has to
// run first, so that Apply finds the engine ready to take the names and rules.
class Settings : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ProjectSettings::Apply();
    }
    void TearDown() override {
        TestWorld::TearDown();
        // Clearing comes after the base's teardown, so the registrations are still there while the
        // world is taken down. The next test gets them back through its own SetUp.
        Engine::NavMesh::ClearRegistrations();
    }
};

// One expected layer. The rule text is not compared with anything: it goes into the failure trace,
// so a broken row says which game rule it breaks.
struct LayerCase {
    const char* name;
    int number;  // -1: the game looks it up by name only
    const char* rule;
};

// The layers the game's rules name, with the number where a rule gives one.
const LayerCase kNamedLayers[] = {
    {"Default", 0, "vehicles: the engine's default layer, number 0"},
    {"Terrain", 8, "a hero put out of a building lands on ground on layer 8; the city's ground"},
    {"SimpleStaticObject", 9, "the city's props"},
    {"ComplexStaticObject", 10, "the city's buildings"},
    {"ClimbWall", -1, "the city walls the hero climbs and ropes to"},
    {"MiniMap", 21, "minimap marks put their sprites on layer 21, the layer named \"MiniMap\""},
    {"BigBreakables", 31, "breakable props, layer 31"},
    {"Water", 4, "water volumes"},
    {"Character", -1, "guns' rays see only the \"Character\" layer"},
    {"BigDynamic", -1, "vehicles and other big movable objects"},
    {"SmallDynamic", -1, "the hero's collision entry skips it"},
    {"TrafficPseudoObstacles", -1, "traffic-light barriers"},
    {"AmbiantSound", -1, "ambient sound zones"},
    {"CollisionSensor", -1, "two-wheelers' crash triggers"},
    {"CameraTrigger", -1, "the camera's trigger sphere and the camera volumes"},
};

// Numbers the rules give for a purpose without a name: the project's name for them.
const LayerCase kNumberedLayers[] = {
    {"Ragdoll", 12, "ragdoll bones go to layer 12 by default"},
    {"Tire", 16, "vehicle tires are on layer 16"},
    {"VehicleBody", 13, "the vehicle kit's \"Change Body Layer\" moves the body to layer 13"},
};

}  // namespace

// Both tables feed one set of numbers, so a clash between them fails too: if "ClimbWall" resolved
// to 12, the "Ragdoll" row would report it.
TEST_F(Settings, EveryLayerTheGameNamesResolvesToItsNumber) {
    std::set<int> numbers;
    for (const LayerCase& c : kNamedLayers) {
        SCOPED_TRACE(c.rule);
        const int layer = LayerMask::NameToLayer(c.name);
        // The same name goes through the project's lookup and the engine's, and the two must
        // agree. An unknown name does not come back as a number but throws, which ends the test as
        // failed.
        EXPECT_EQ(ProjectSettings::Layer(c.name), layer) << c.name;
        // A row with -1 skips this check, but its name must still resolve, and to a number of its
        // own.
        if (c.number >= 0) {
            EXPECT_EQ(layer, c.number) << c.name;
        }
        // insert(...).second is false when the number is already in the set, so the later of two
        // names sharing a layer is the one reported.
        EXPECT_TRUE(numbers.insert(layer).second) << c.name << " shares layer " << layer;
    }
    for (const LayerCase& c : kNumberedLayers) {
        SCOPED_TRACE(c.rule);
        // Here the lookup runs from number to name, because the rule gives the number and the name
        // is the project's choice.
        EXPECT_EQ(LayerMask::LayerToName(c.number), c.name);
        EXPECT_TRUE(numbers.insert(c.number).second) << c.number;
    }
}

// Checks the table against the engine in both directions: each row must be known to the engine,
// and the numbers that no row uses are then looked up as well.
TEST_F(Settings, TheLayerTableIsWholeAndEveryRowIsInTheEngine) {
    std::set<int> numbers;
    std::set<std::string> names;
    for (const Content::LayerRow& row : ProjectSettings::Layers()) {
        // The valid range is 0 to 31, the same 32 numbers that the second loop walks.
        EXPECT_TRUE(row.number >= 0 && row.number < 32) << row.name;
        EXPECT_TRUE(numbers.insert(row.number).second) << "layer " << row.number << " twice";
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        EXPECT_EQ(LayerMask::LayerToName(row.number), row.name);
        EXPECT_NE(std::string(row.holds), "") << row.name;
    }
    // Numbers no row names are free.
    for (int layer = 0; layer < 32; ++layer) {
        if (!numbers.count(layer)) {
            EXPECT_EQ(LayerMask::LayerToName(layer), "") << layer;
        }
    }
}

TEST_F(Settings, AreasAndTagsTheGameNamesResolve) {
    const int roads = ProjectSettings::Area("Roads"), water = ProjectSettings::Area("Water");
    EXPECT_EQ(Engine::NavMesh::GetAreaFromName("Roads"), roads);
    EXPECT_EQ(Engine::NavMesh::GetAreaFromName("Water"), water);
    EXPECT_NE(roads, water);
    // Numbers 0 to 2 belong to the built-in areas, "Walkable" being 0, so a project area below 3
    // would take over one of them.
    EXPECT_GE(roads, 3) << "user areas start after the built-in ones";
    EXPECT_EQ(ProjectSettings::Area("Walkable"), 0);
    // An area's number is a bit position in the mask: with roads at 3 and water at 4, it would be
    // 8 | 16 = 24.
    EXPECT_EQ(ProjectSettings::AreaMaskOf({"Roads", "Water"}), (1 << roads) | (1 << water));
    // Tag hands back the name it was given once it has found it. Spelling and case count: "Player"
    // resolves here, while "player" is one of the wrong names in the next test.
    for (const char* tag : {"Untagged", "MainCamera", "Player", "Robot", "Racer", "PlayerRacer", "roadSide", "Hydrant",
                            "Soccer", "CameraTransparent", "Untweakable", "CheckPoint", "HealthPickup", "RocketPickup",
                            "rampage", "flyMTrigger", "flyRing", "flyEndRing"})
        EXPECT_EQ(ProjectSettings::Tag(tag), tag);
    EXPECT_EQ(ProjectSettings::AgentType("Humanoid"), 0);
    EXPECT_FLOAT_EQ(Engine::NavMesh::GetSettingsByID(0).EffectiveVoxelSize(), 0.25f);
}

// Runs wrong names through the project's lookups and the engine's own. Each must throw an
// Engine::Error whose message contains the bad name, so a typo in content can be found from the
// message alone.
TEST_F(Settings, AWrongNameIsAnErrorThatNamesIt) {
    struct Case {
        const char* kind;
        // The lookup is wrapped in a function so that it runs, and throws, inside the try block of
        // the loop and not while the table is being built.
        std::function<void()> lookup;
        const char* name;
    };
    // The layer mask row puts a good name before the bad one: the error has to name "Charakter",
    // the entry that failed, and not just the start of the list.
    const Case cases[] = {
        {"layer", [] { ProjectSettings::Layer("Terrian"); }, "Terrian"},
        {"layer mask", [] { ProjectSettings::LayerMaskOf({"Terrain", "Charakter"}); }, "Charakter"},
        {"tag", [] { ProjectSettings::Tag("player"); }, "player"},
        {"area", [] { ProjectSettings::Area("Road"); }, "Road"},
        {"area mask", [] { ProjectSettings::AreaMaskOf({"Roads", ""}); }, "\"\""},
        {"agent type", [] { ProjectSettings::AgentType("Car"); }, "Car"},
        {"engine layer", [] { LayerMask::NameToLayer("MiniMapp"); }, "MiniMapp"},
    };
    for (const Case& c : cases) {
        try {
            c.lookup();
            // Reached when the lookup returned normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.kind << ": no error";
        } catch (const Engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << c.kind << ": " << e.what();
        }
    }
}

TEST_F(Settings, ApplyingAgainRestoresWhatATestClearedAndKeepsABuiltMesh) {
    Engine::NavMesh::ClearRegistrations();
    LayerMask::ResetLayerNames();
    // Names, navigation registrations and runtime state all go, as if an earlier test had wiped
    // them. The check that follows proves the names are really gone, so that finding them later
    // means something.
    Engine::Runtime::Reset();
    // TryNameToLayer gives -1 for a missing name, where NameToLayer would throw.
    EXPECT_EQ(LayerMask::TryNameToLayer("Terrain"), -1);
    Content::RegisterAll();
    EXPECT_EQ(LayerMask::NameToLayer("Terrain"), 8);
    EXPECT_EQ(Engine::NavMesh::GetAreaFromName("Roads"), ProjectSettings::Area("Roads"));
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(ProjectSettings::Layer("MiniMap"), 0));

    // A floor with a mesh on it: applying the settings again does not throw the mesh away.
    GameObject* floor = CreateObject("Floor");
    // With a height of 1, the top of the floor is 0.5 above its centre, the height at which the
    // mesh is sampled below.
    floor->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    Engine::NavMeshHit hit;
    // The first sample makes sure that there is a mesh before its generation and the build count
    // are noted.
    ASSERT_TRUE(Engine::NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1.0f, Engine::NavMesh::AllAreas));
    Engine::NavigationSystem& navigation = Engine::NavigationSystem::Get();
    const std::uint64_t generation = navigation.world().meshGeneration(0);
    const int builds = navigation.buildCount();
    Content::RegisterAll();
    // Sampling again comes before the comparison, so a rebuild that was put off until the next
    // query would show up in the two counts.
    ASSERT_TRUE(Engine::NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1.0f, Engine::NavMesh::AllAreas));
    EXPECT_EQ(navigation.world().meshGeneration(0), generation);
    EXPECT_EQ(navigation.buildCount(), builds);
}

TEST_F(Settings, CollisionRulesHoldInThePhysicsWorld) {
    using Engine::Physics;
    const int minimap = ProjectSettings::Layer("MiniMap"), sound = ProjectSettings::Layer("AmbiantSound");
    const int barrier = ProjectSettings::Layer("TrafficPseudoObstacles"), character = ProjectSettings::Layer("Character");
    const int big = ProjectSettings::Layer("BigDynamic"), sensor = ProjectSettings::Layer("CollisionSensor");
    // True means that the pair of layers is ignored and passes through each other, so the
    // EXPECT_FALSE lines are the pairs that must meet.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(minimap, character));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(minimap, minimap));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(sound, character));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(sound, big));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(barrier, 0)) << "the traffic drivers' sensors see the barriers";
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(barrier, big)) << "a car the hero drives passes a red light";
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(barrier, character));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(sensor, sensor));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(sensor, big));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(character, ProjectSettings::Layer("Terrain")));
    const int camera = ProjectSettings::Layer("CameraTrigger");
    // The camera layer has to meet itself, because both the camera's sphere and the volumes it
    // sets off are on it.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(camera, camera)) << "the camera's sphere sets off the volumes";
    for (int other : {0, ProjectSettings::Layer("Water"), character, big})
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(camera, other)) << "and meets nothing else: layer " << other;

    // A body on "Character" falls through a slab on "MiniMap" and comes to rest on one on "Terrain" below it.
    auto slab = [this](const char* name, float y, int layer) {
        GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0, y, 0});
        // The box is 0.5 high and centred on y, so its top is at y + 0.25: 2.25 for the map slab
        // and 0.25 for the ground.
        go->AddComponent<Engine::BoxCollider>()->SetSize({10, 0.5f, 10});
    };
    slab("Map", 2.0f, minimap);
    slab("Ground", 0.0f, ProjectSettings::Layer("Terrain"));
    GameObject* hero = CreateObject("Hero");
    hero->SetLayer(character);
    // The bottom of the sphere starts at 4.0 - 0.4 = 3.6, above the map slab, so it has to pass
    // through that one to reach the ground.
    hero->transform()->SetPosition({0, 4.0f, 0});
    hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
    hero->AddComponent<Engine::RigidBody>();
    // The fall is 3.35 m, a little over 0.8 s under normal gravity, which leaves about a second to
    // settle.
    RunFor(2.0);
    // At rest the centre is one radius above the ground's top, at 0.65. Stopped by the map slab it
    // would be at 2.65, far outside the tolerance.
    EXPECT_NEAR(hero->transform()->position().y, 0.25f + 0.4f, 0.05f);
}

TEST_F(Settings, QualityLevelsAndThePhysicsStepAreTheProjects) {
    EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), ProjectSettings::FixedTimestep);
    for (const Content::QualityRow& row : ProjectSettings::QualityLevels()) {
        // The row's own index picks the engine's level, so the order of the rows does not matter.
        const Engine::QualityLevel& level = Engine::QualitySettings::Level(row.index);
        EXPECT_EQ(level.name, row.name);
        EXPECT_FLOAT_EQ(level.drawDistance, row.drawDistance);
        EXPECT_EQ(level.pixelLightCount, row.pixelLights);
    }
    // The loop compares the engine with the project's table, so a mistake in the table would pass
    // it. These two fixed positions tie the order down independently.
    EXPECT_EQ(Engine::QualitySettings::names()[6], "Low");
    EXPECT_EQ(Engine::QualitySettings::names()[9], "Ultra");
}
