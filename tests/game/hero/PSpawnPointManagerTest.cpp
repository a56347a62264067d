// Where the hero starts regular play: the default point without a saved position, the spawn point nearest the
// position saved at the last quit (its stored text fixed), unreadable or unusable saves, and his component
// switched off while he is placed.
#include "tests/game/hero/HeroWorld.h"

#include "game/hero/PSpawnPointManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Vector3;
using Game::Character::CharacterController::PSpawnPointManager;

namespace {

// Gives each test a manager with a default point, a tutorial point and three spawn points, all at
// distinct places, so the hero's position alone tells which one was used.
class PSpawnPointManagerTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        spawns = CreateWith<PSpawnPointManager>("Spawns");
        spawns->playerT = hero->transform();
        spawns->playerComponent = hero;
        defaultPoint = Point({5, 0, -5}, 90.0f);
        tutorialPoint = Point({-30, 0, 0}, 0.0f);
        spawns->defaultSpawnPoint = defaultPoint;
        spawns->initial_tut_SpawnPoint = tutorialPoint;
        // The second point is 50 m up, so it is close to some saves on the ground plan but far
        // from them in space.
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(12, 50, 12), Vector3(20, 0, 20)})
            spawns->spawnPoints.emplace_back(Point(at, 0.0f));
    }
    Engine::Transform* Point(const Vector3& at, float yaw) {
        Engine::Transform* point = CreateObject("SpawnPoint")->transform();
        point->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, yaw, 0));
        return point;
    }
    // Indexes follow the order in which the setup added the points, which is also the order that
    // settles a tie.
    Engine::Transform* SpawnPoint(int i) const { return spawns->spawnPoints[static_cast<std::size_t>(i)].Get(); }
    // Writes the raw text under the manager's own key, so tests can store text that the manager
    // itself would not write.
    static void Save(const std::string& text) { Engine::Prefs::SetString(PSpawnPointManager::playerPOSITION_PREF, text); }
    Vector3 At() const { return hero->transform()->position(); }

    PSpawnPointManager* spawns = nullptr;
    Engine::Transform* defaultPoint = nullptr;
    Engine::Transform* tutorialPoint = nullptr;
};

}  // namespace

TEST_F(PSpawnPointManagerTest, TheFirstStartIsOnTheDefaultPoint) {
    EXPECT_EQ(PSpawnPointManager::Instance(), spawns);
    // Nothing has been saved in this test, so the default point is used although three spawn
    // points exist.
    spawns->spawnHere();
    EXPECT_EQ(spawns->current.Get(), defaultPoint);
    EXPECT_TRUE(At().Equals({5, 0, -5}));
    EXPECT_NEAR(hero->transform()->eulerAngles().y, 90.0f, 1e-3f) << "he takes the point's rotation too";
}

TEST_F(PSpawnPointManagerTest, TheSavedPositionSnapsToTheNearestPointTheFirstOnATie) {
    struct Case {
        const char* saved;
        int point;
    };
    // The first case is a tie at 200 that goes to the earlier point. It also shows that height
    // counts: on the ground plan alone the second point would win with 8. In the third case the
    // squared distances are 2313, 25 and 2153.
    const Case cases[] = {
        {R"({"x":10,"y":0,"z":10})", 0},  // squared distances 200, 2508, 200
        {R"({"x":19,"y":0,"z":19})", 2},
        {R"({"x":12,"y":45,"z":12})", 1},
        {R"({"x":-1e6,"y":0,"z":0})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Save(c.saved);
        // One manager serves all the cases, so the saved text must be read again on each call.
        spawns->spawnHere();
        EXPECT_EQ(spawns->current.Get(), SpawnPoint(c.point));
        EXPECT_TRUE(At().Equals(SpawnPoint(c.point)->position()));
    }
}

TEST_F(PSpawnPointManagerTest, QuittingStoresHisPositionAsPlainJsonAndSavesTheStore) {
    // These values are exact in binary, so the stored text can be compared character by character;
    // the whole number still gets its ".0".
    hero->transform()->SetPosition({18.5f, 0.25f, 17});
    Engine::Application::Quit();
    EXPECT_EQ(Engine::Prefs::GetString(PSpawnPointManager::playerPOSITION_PREF), R"({"x":18.5,"y":0.25,"z":17.0})");
    EXPECT_FALSE(Engine::Prefs::Current().hasUnsavedChanges()) << "saved at once";

    // From the saved position the squared distance to the third point is about 11.3, against 631
    // and 2542 for the others.
    spawns->spawnHere();
    EXPECT_TRUE(spawns->loadedPosition.Equals({18.5f, 0.25f, 17}));
    EXPECT_EQ(spawns->current.Get(), SpawnPoint(2)) << "the next start snaps to the nearest point";
}

TEST_F(PSpawnPointManagerTest, AnUnusableSaveStartsHimAtTheDefaultPoint) {
    // The last column separates a save that cannot be used, which must be warned about, from a
    // good save with no points to snap to, which stays quiet.
    struct Case {
        const char* what;
        std::string saved;
        bool withPoints;
        bool warned;
    };
    const Case cases[] = {
        {"garbage", "not a position", true, true},
        {"truncated", R"({"x":10,"y":0)", true, true},
        {"a NaN member", R"({"x":null,"y":0,"z":0})", true, true},
        {"an infinite member", R"({"x":1e999,"y":0,"z":0})", true, true},
        {"a list", "[10, 0, 10]", true, true},
        {"a member of the wrong kind", R"({"x":"ten","y":0,"z":0})", true, true},
        {"no spawn points", R"({"x":10,"y":0,"z":10})", false, false},
    };
    // Kept as a copy, because a case may empty the manager's list and the next one needs it back.
    const auto points = spawns->spawnPoints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spawns->spawnPoints = c.withPoints ? points : decltype(points){};
        // Moved away first, since he would otherwise still stand on the default point from the
        // case before.
        hero->transform()->SetPosition({100, 0, 100});
        Save(c.saved);
        Engine::Testing::LogCapture lines;
        spawns->spawnHere();
        EXPECT_EQ(spawns->current.Get(), defaultPoint);
        EXPECT_TRUE(At().Equals({5, 0, -5}));
        EXPECT_EQ(lines.Contains("starting at the default point", Engine::LogLevel::Warning), c.warned);
        // Bad saved text is an expected situation: it may warn but must not log an error.
        EXPECT_FALSE(lines.Contains("", Engine::LogLevel::Error));
    }
}

TEST_F(PSpawnPointManagerTest, TheTutorialAndDefaultPointsIgnoreTheSave) {
    // This save lies next to the third spawn point, so using it by mistake would put him at (20,
    // 0, 20).
    Save(R"({"x":19,"y":0,"z":19})");
    spawns->spawnTutorial();
    EXPECT_EQ(spawns->current.Get(), tutorialPoint);
    EXPECT_TRUE(At().Equals({-30, 0, 0}));
    spawns->spawnDefaultPoint();
    EXPECT_EQ(spawns->current.Get(), defaultPoint);
}

TEST_F(PSpawnPointManagerTest, HisComponentStaysOffForFourTenthsOfASecondWhilePlaced) {
    Step();
    ASSERT_TRUE(hero->enabled());
    spawns->spawnHere();
    EXPECT_FALSE(hero->enabled());
    // Nineteen steps must find him off and the twentieth switches him on: 20 steps of 0.02 s make
    // the 0.4 s.
    for (int step = 1; step < 20; ++step) {
        Step();
        ASSERT_FALSE(hero->enabled()) << "after " << step << " steps: no physics step of his yet";
    }
    Step();
    EXPECT_TRUE(hero->enabled());
}
