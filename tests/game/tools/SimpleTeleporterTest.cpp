// The developer keys on a hero among the play scene's managers: the mission teleport and completion on one key,
// the location teleports, the kill and fly keys, and the hero's control across the teleport's wait.
#include "game/tools/debug/SimpleTeleporter.h"

#include "game/foundation/AppPreferences.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ST_GameManager.h"

#include "tests/game/hero/HeroWorld.h"
#include "tests/support/InputDriver.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulation.h"

#include <functional>

using Engine::KeyCode;
using Engine::Vector3;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::Mission_Zone;
using Game::Tools::SimpleTeleporter;

namespace {

// Checks a developer component that moves, kills or flies the hero when keys are released. Each
// test starts with the hero at the origin and one teleporter; the mission tests add a current zone
// with a go-to point. A teleport by key or through teleportToFunc moves the hero at once and takes
// his control away for a short wait, so the tests check both his position and whether he is
// enabled. Several tests stop or overlap that wait to show that control comes back.
class SimpleTeleporterTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hero->transform()->SetPosition({0, 0, 0});
        teleporter = CreateWith<SimpleTeleporter>("Teleporter");
    }

    // A current zone mission whose go-to point stands at `target`.
    Mission_Zone* CurrentMission(const Vector3& target) {
        Engine::GameObject* goTo = CreateObject("GoTo");
        goTo->transform()->SetPosition(target);
        auto* zone = CreateWith<Mission_Zone>("Zone");
        zone->GotoLocation = goTo->transform();
        // The mission teleport finds its target through this static pointer; a zone that is merely
        // present in the world would not be current.
        Mission_Zone::curLevelHandler = zone;
        return zone;
    }

    // Down in one frame, up (released) in the next.
    void Release(KeyCode key) { input.PressKey(key); }

    Engine::Testing::InputDriver input{kStep};
    SimpleTeleporter* teleporter = nullptr;
};

TEST_F(SimpleTeleporterTest, WhenCreatedItPlaysTheCampaignFromTheClearedCount) {
    // Stored before the component is created, because the count is read as it wakes.
    AppPreferences::SetInt("ZoneMissionsCleared", 3);
    Engine::Testing::LogCapture log;
    CreateWith<SimpleTeleporter>("Another");
    EXPECT_EQ(AppPreferences::GetString("Mode"), "Compaign");
    EXPECT_EQ(Game::Missions::ST_GameManager::Instance().mission_no, 3);
    EXPECT_TRUE(log.Contains("AWK ZoneMissionsCleared: 3"));
}

TEST_F(SimpleTeleporterTest, ReleasingTheDefaultKeyTeleportsAboveTheTargetAndCompletesTheMissionInOneFrame) {
    Mission_Zone* zone = CurrentMission({40, 2, -30});
    // Read beforehand, so the check below rests on the increase and not on the starting number.
    const int cleared = Game::Missions::ST_GameManager::Instance().mission_no;
    Engine::InputSimulation::PressKey(KeyCode::T);
    Step();
    Engine::InputSimulation::ReleaseKey(KeyCode::T);
    // A single step after the release: both the teleport and the completion have to happen in this
    // frame.
    Step();
    // Lands 25 above the target: 2 + 25 = 27, with x and z unchanged.
    EXPECT_EQ(hero->transform()->position(), Vector3(40, 27, -30));
    EXPECT_EQ(zone->stateHandler, 1) << "completed in the frame of the release";
    EXPECT_EQ(Game::Missions::ST_GameManager::Instance().mission_no, cleared + 1);
    EXPECT_FALSE(hero->enabled()) << "his control is off during the wait";
    // One step more than the wait, so that the frame which ends it has surely run.
    RunFor(SimpleTeleporter::TeleportWait + kStep);
    EXPECT_TRUE(hero->enabled());
}

TEST_F(SimpleTeleporterTest, ALocationKeyLandsTenMetresAboveItsDestination) {
    Engine::GameObject* spot = CreateObject("Spot");
    spot->transform()->SetPosition({-12, 1, 5});
    // Added after the teleporter was created, so the list is read when the key is handled and not
    // only on waking.
    teleporter->teleportLocations.push_back({KeyCode::F5, spot->transform()});
    Release(KeyCode::F5);
    // Location teleports add 10 to the height, 1 + 10 = 11, where the mission teleport adds 25.
    EXPECT_EQ(hero->transform()->position(), Vector3(-12, 11, 5));
}

TEST_F(SimpleTeleporterTest, TheImmediateTeleportLeavesTheHeroInControl) {
    CurrentMission({5, 0, 5});
    teleporter->teleport();
    // Same height rule as the key's mission teleport, 0 + 25, but without a wait, so control is
    // never taken.
    EXPECT_EQ(hero->transform()->position(), Vector3(5, 25, 5));
    EXPECT_TRUE(hero->enabled());
}

// However the teleporter stops during the wait, the hero gets his control back at once.
TEST_F(SimpleTeleporterTest, StoppedDuringTheWaitItGivesTheHeroHisControlBack) {
    const std::vector<std::pair<const char*, std::function<void(SimpleTeleporter&)>>> stops = {
        {"behaviour disabled", [](SimpleTeleporter& t) { t.SetEnabled(false); }},
        {"object deactivated", [](SimpleTeleporter& t) { t.gameObject()->SetActive(false); }},
        {"object destroyed", [](SimpleTeleporter& t) { Engine::Object::DestroyImmediate(t.gameObject()); }},
    };
    Engine::GameObject* spot = CreateObject("Spot");
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        // Each case needs its own teleporter, since the one before was left disabled, inactive or
        // destroyed. The hero is shared and must be in control again when the next case starts.
        auto* t = CreateWith<SimpleTeleporter>(std::string("Teleporter ") + name);
        t->teleportToFunc(spot->transform());
        ASSERT_FALSE(hero->enabled());
        stop(*t);
        // Checked without a step: control must return within the stop itself, as a stopped
        // teleporter may get no further update.
        EXPECT_TRUE(hero->enabled());
        // Runs well past the wait, so anything left of it would show by changing the hero's
        // control.
        RunFor(1.0);
        EXPECT_TRUE(hero->enabled());
    }
}

TEST_F(SimpleTeleporterTest, OverlappingTeleportsEachGiveTheControlBackAfterTheLast) {
    Engine::GameObject* spot = CreateObject("Spot");
    teleporter->teleportToFunc(spot->transform());
    // The second teleport starts 0.2 s into the first wait, while the hero is already without
    // control.
    RunFor(0.2);
    teleporter->teleportToFunc(spot->transform());
    RunFor(0.3);
    // At this point the first teleport is 0.5 s old and the second 0.3 s.
    EXPECT_TRUE(hero->enabled()) << "the first wait gave back what it took";
    RunFor(0.2);
    EXPECT_TRUE(hero->enabled());
}

TEST_F(SimpleTeleporterTest, WithoutAZoneMissionTheMissionKeyLogsOneLineAndMovesNobody) {
    Engine::Testing::LogCapture log;
    Release(KeyCode::T);
    // The key stands for both teleport and completion, yet the missing zone is reported once.
    EXPECT_EQ(log.Count("no current zone mission"), 1);
    EXPECT_EQ(hero->transform()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(hero->enabled());
}

TEST_F(SimpleTeleporterTest, LKillsTheRegisteredPlayer) {
    Release(KeyCode::L);
    EXPECT_TRUE(hero->IsDead());
}

TEST_F(SimpleTeleporterTest, WithoutARegisteredPlayerTheKillAndTeleportKeysLogOneLineEach) {
    // A current mission is needed so that the teleport gets as far as looking for the player.
    CurrentMission({1, 0, 1});
    Engine::Object::DestroyImmediate(hero->gameObject());
    // Cleared because the object is already destroyed and the fixture's pointer would dangle.
    hero = nullptr;
    Engine::Testing::LogCapture log;
    Release(KeyCode::L);
    EXPECT_EQ(log.Count("no registered player"), 1);
    // Completion shares the T key by default. Unbinding it leaves only the teleport to act on the
    // release.
    teleporter->missionSuccess = KeyCode::None;
    Release(KeyCode::T);
    // The capture spans both keys, so the second line brings the total to two.
    EXPECT_EQ(log.Count("no registered player"), 2);
}

TEST_F(SimpleTeleporterTest, SemicolonFliesAndCommaLands) {
    Engine::Testing::LogCapture log;
    Release(KeyCode::Semicolon);
    EXPECT_TRUE(log.Contains("semicolon key pressed"));
    EXPECT_TRUE(hero->IsFlying());
    // Released while the hero is still flying from the step before, so the check below sees a real
    // change.
    Release(KeyCode::Comma);
    EXPECT_TRUE(log.Contains("DoubleQuote key pressed"));
    EXPECT_FALSE(hero->IsFlying());
}

}  // namespace
