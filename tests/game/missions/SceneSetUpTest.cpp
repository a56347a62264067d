// The gameplay scene's mission set-up: the campaign gating of the mission objects, the indicator templates the
// zones copy from above, and the props the scene organiser places by name and takes away again.
#include "game/missions/LevelZonesManager.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/SceneObjectsManager.h"
#include "game/missions/SceneOrganizer.h"

#include "tests/support/TestWorld.h"

#include "game/foundation/AppPreferences.h"

#include "engine/core/Templates.h"

#include <optional>
#include <string>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::LevelZonesManager;
using Game::Missions::Mission_Zone;
using Game::Missions::SceneObjectsManager;
using Game::Missions::SceneOrganizer;

namespace {

// Builds small object trees in a test world, wires the components' fields by hand and then
// switches the objects on, since activation is what makes these components do their work. Parents
// are therefore created inactive, filled, and activated last. From there simulated time does the
// rest: the tests run just short of a delay, look, run just past it and look again. The mode
// preference and the time scale are reached through static calls rather than through the world, so
// the tests set them explicitly.
class SceneSetUpTest : public Engine::Testing::TestWorld {
protected:
    // A manager made as the scene starts: one object switched on at once, one mission object held back.
    SceneObjectsManager* MakeManager() {
        // Both objects start switched off, so finding one active later proves that the manager did
        // it.
        spawned = CreateObject("Spawned");
        spawned->SetActive(false);
        mission = CreateObject("Mission");
        mission->SetActive(false);
        GameObject* go = CreateObject("SceneObjects");
        // The manager's object stays off while its two lists are filled; the activation at the end
        // then finds them complete.
        go->SetActive(false);
        auto* manager = go->AddComponent<SceneObjectsManager>();
        manager->SceneObjectSpawner.emplace_back(spawned->transform());
        manager->missions.emplace_back(mission->transform());
        go->SetActive(true);
        return manager;
    }
    GameObject* spawned = nullptr;
    GameObject* mission = nullptr;
};

TEST_F(SceneSetUpTest, MissionObjectsComeOnEightSecondsInOnlyWhenTheModeNamesTheCampaign) {
    // The comparison is case-sensitive and accepts a longer name: CompaignHard counts as the
    // campaign, compaign does not. A missing key leaves the mission object off.
    const struct {
        std::optional<std::string> mode;
        bool on;
    } cases[] = {{std::nullopt, false}, {"", false}, {"Arena", false}, {"compaign", false}, {"Compaign", true}, {"CompaignHard", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? "\"" + *c.mode + "\"" : "no mode");
        // Clears any value left in the preferences, so the case without a mode really runs without
        // one.
        AppPreferences::DeleteKey(SceneObjectsManager::ModeKey);
        if (c.mode) AppPreferences::SetString(SceneObjectsManager::ModeKey, *c.mode);
        // Each pass builds a new pair of objects, and the fixture's pointers move on to them;
        // pairs from earlier passes are no longer looked at.
        const SceneObjectsManager* manager = MakeManager();
        EXPECT_EQ(manager->missionsStartDelay, 8.0f);
        EXPECT_TRUE(spawned->activeSelf()) << "the scene's objects come on at once, in every mode";
        // 7.9 s and then 0.2 s more put the two looks at 7.9 s and 8.1 s, on either side of the 8
        // s delay.
        RunFor(7.9);
        EXPECT_FALSE(mission->activeSelf());
        RunFor(0.2);
        EXPECT_EQ(mission->activeSelf(), c.on);
        // The outcome is final: nothing comes on late in the other modes, and nothing goes off
        // again in the campaign.
        RunFor(10.0);
        EXPECT_EQ(mission->activeSelf(), c.on);
    }
}

TEST_F(SceneSetUpTest, TheDelayRunsOnGameTime) {
    AppPreferences::SetString(SceneObjectsManager::ModeKey, "Compaign");
    MakeManager();
    // At half speed 12 s of running are 6 s of game time, and 4.1 s more bring it to 8.05 s, just
    // past the delay.
    Engine::Time::SetTimeScale(0.5f);
    RunFor(12.0);
    EXPECT_FALSE(mission->activeSelf()) << "6 s of game time";
    RunFor(4.1);
    EXPECT_TRUE(mission->activeSelf());
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneSetUpTest, AZoneCopiesTheIndicatorsAndCounterOfTheNearestHolderAbove) {
    GameObject* outer = CreateObject("Outer");
    auto* far = outer->AddComponent<LevelZonesManager>();
    // The outer holder has a counter of its own, so a search that went past the nearest holder
    // would be caught by the first comparison.
    far->TextSubject = CreateObject("FarCounter")->transform();
    GameObject* inner = CreateObject("Inner", outer);
    auto* near = inner->AddComponent<LevelZonesManager>();
    near->TextSubject = CreateObject("Counter")->transform();
    near->OnscreenTarget = CreateObject("Target")->transform();
    near->OffScreen = CreateObject("Edge")->transform();
    near->EnemyOnScreenIcon = CreateObject("Enemy")->transform();
    near->EnemyOffScreenIcon = CreateObject("EnemyEdge")->transform();
    GameObject* zoneObject = CreateObject("Zone", inner);
    zoneObject->SetActive(false);
    auto* zone = zoneObject->AddComponent<Mission_Zone>();
    // The zone already has a counter, which shows that the holder's value overwrites it rather
    // than filling a gap.
    zone->TextSubject = CreateObject("OwnCounter")->transform();
    zoneObject->SetActive(true);
    EXPECT_EQ(zone->TextSubject.Get(), near->TextSubject.Get());
    EXPECT_EQ(zone->OnscreenTarget.Get(), near->OnscreenTarget.Get());
    EXPECT_EQ(zone->OffScreen.Get(), near->OffScreen.Get());
    EXPECT_EQ(zone->EnenmyOnScreenIcon.Get(), near->EnemyOnScreenIcon.Get());
    EXPECT_EQ(zone->EnenmyOffScreenIcon.Get(), near->EnemyOffScreenIcon.Get());

    // The zone holds the same transforms as its holder, not clones, so what is hidden here is also
    // what the zone points at. The counter stays visible.
    near->missionFailedOff();
    EXPECT_FALSE(near->OnscreenTarget->gameObject()->activeSelf());
    EXPECT_FALSE(near->OffScreen->gameObject()->activeSelf());
    EXPECT_TRUE(near->TextSubject->gameObject()->activeSelf());
}

// Puts an inactive organizer and its spawn points under one common parent. A test adds points
// first and activates the organizer afterwards, which makes it place its copies.
class SceneOrganizerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Counting the builder's runs lets a test tell a template that was built afresh from one
        // that was still loaded.
        Engine::Templates::Register("cs_table_bomb", [this](GameObject&) { ++builds; });
        Engine::Templates::Register("hostagePrefab_vip", [this](GameObject&) { ++builds; });
        set = CreateObject("Set");
        // Moving the parent makes local and world positions differ: a point at local (1, 0, 2) is
        // at (11, 0, 2) in the world, so mixing up the two spaces would show.
        set->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        organizerObject = CreateObject("Organizer", set);
        organizerObject->SetActive(false);
        organizer = organizerObject->AddComponent<SceneOrganizer>();
    }
    // Adds a point with a position, rotation and scale that all differ from the defaults, so a
    // copy that misses one of them is noticed.
    Engine::Transform* Point(const std::string& name, SceneOrganizer::pObjType type) {
        GameObject* point = CreateObject(name, set);
        point->transform()->SetLocalPosition({1.0f, 0.0f, 2.0f});
        point->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        point->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        SceneOrganizer::pObjLoc entry(point->transform());
        // The type has to be set before push_back, which stores a copy of the entry.
        entry.type = type;
        organizer->sceneObjsArray.push_back(entry);
        return point->transform();
    }
    int builds = 0;
    GameObject* set = nullptr;
    GameObject* organizerObject = nullptr;
    SceneOrganizer* organizer = nullptr;
};

TEST_F(SceneOrganizerTest, ResourceNamesByKind) {
    const struct {
        int type;
        const char* name;
    } cases[] = {{0, "hostagePrefab_commander"}, {2, "hostagePrefab_vip"}, {4, "s3_heavy_idle"}, {5, ""}, {8, ""},
                 {10, "cs_table_bomb"},          {12, "artifact pivot"},   {15, "standingGroupB"}, {16, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(SceneOrganizer::getAddress(c.type), c.name) << c.type;
    // An entry made from a transform alone starts as hostage_commander, the type that fed pivots
    // also end up with.
    EXPECT_EQ(SceneOrganizer::pObjLoc(set->transform()).type, SceneOrganizer::pObjType::hostage_commander);
}

TEST_F(SceneOrganizerTest, PlacesACopyOnEachPointAndLeavesEmptyKindsAndUnknownTemplatesEmpty) {
    LogCapture log;
    const Engine::Transform* table = Point("Table", SceneOrganizer::pObjType::table_bombs);
    Point("Talkers", SceneOrganizer::pObjType::talkingGroupA);
    Point("Heavy", SceneOrganizer::pObjType::idle_heavyA);  // no template of that name
    organizerObject->SetActive(true);
    // Every entry gets a slot, even when nothing could be placed, so index i here belongs to entry
    // i of sceneObjsArray.
    ASSERT_EQ(organizer->instantiatedArray.size(), 3u);
    GameObject* placed = organizer->instantiatedArray[0].Get();
    ASSERT_NE(placed, nullptr);
    // The copy becomes a sibling of its point, which is why the local values can be compared
    // directly.
    EXPECT_EQ(placed->transform()->parent(), table->parent());
    EXPECT_EQ(placed->transform()->localPosition(), table->localPosition());
    EXPECT_NEAR(placed->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(placed->transform()->localScale(), table->localScale());
    EXPECT_FALSE(Engine::Templates::IsTemplateObject(placed));
    EXPECT_EQ(organizer->instantiatedArray[1].Get(), nullptr);
    EXPECT_EQ(organizer->instantiatedArray[2].Get(), nullptr);
    EXPECT_TRUE(log.Contains("s3_heavy_idle"));
}

TEST_F(SceneOrganizerTest, DisablingTakesTheCopiesAwayAndUnloadsTheTemplatesASecondLater) {
    Point("Table", SceneOrganizer::pObjType::table_bombs);
    organizerObject->SetActive(true);
    // A Ref reads as null once its object is destroyed, so it can still be asked after the copy is
    // gone.
    Engine::Ref<GameObject> first = organizer->instantiatedArray[0];
    // Holding this reference does not keep the template loaded, as the null below shows.
    Engine::Ref<GameObject> tmpl = Engine::Templates::Load("cs_table_bomb");
    organizerObject->SetActive(false);
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(tmpl.Get(), nullptr) << "still loaded";
    RunFor(1.1);
    EXPECT_EQ(tmpl.Get(), nullptr) << "unloaded once nothing uses it";

    organizerObject->SetActive(true);
    ASSERT_NE(organizer->instantiatedArray[0].Get(), nullptr) << "fresh copies";
    // One build for the first activation and one after the unload.
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneOrganizerTest, FeedingPivotsAddsEntriesAndEmptiesTheFeed) {
    GameObject* feed = CreateObject("Hostage", set);
    feed->transform()->SetLocalPosition({3.0f, 0.0f, 1.0f});
    organizer->feedPfArray.emplace_back(feed->transform());
    // Called directly while the organizer is still inactive, so feeding does not depend on its
    // having woken.
    organizer->feedPivs();
    EXPECT_TRUE(organizer->feedPfArray.empty());
    ASSERT_EQ(organizer->sceneObjsArray.size(), 1u);
    const Engine::Transform* pivot = organizer->sceneObjsArray[0].spawnPoint.Get();
    ASSERT_NE(pivot, nullptr);
    // The pivot is a new object beside the fed one, named after it; the fed object stays in the
    // scene, switched off.
    EXPECT_EQ(pivot->gameObject()->name(), "Hostage_*pivot");
    EXPECT_EQ(pivot->parent(), set->transform());
    EXPECT_EQ(pivot->localPosition(), feed->transform()->localPosition());
    EXPECT_EQ(organizer->sceneObjsArray[0].type, SceneOrganizer::pObjType::hostage_commander);
    EXPECT_FALSE(feed->activeSelf());
}

}  // namespace
