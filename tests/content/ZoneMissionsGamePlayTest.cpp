// The zone missions of "GamePlay" through the player loop: which zone is on offer, the waves of gang members
// to the clear with the pay and the slowed world behind the panel, starts and failures (the trigger range, the
// abandon distance, the hero's death), the pools after missions, and zones an editor got wrong.
#include "tests/support/AnalyticsFolder.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/STATICS.h"
#include "game/missions/LevelZonesManager.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/SceneOrganizer.h"
#include "game/missions/SpawnEnemyLevelDeath.h"
#include "game/missions/ST_GameManager.h"
#include "game/missions/ZoneMissionManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/IndecatorHandlerScript.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/ProgressionAnalytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::DamageType;
using Game::Enemy::HumanoidStatusNPC;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::PoolManager;
using Game::Missions::Mission_Zone;
using Game::Missions::SpawnEnemyLevelDeath;
using Game::Missions::ZoneMissionManager;

namespace {

// Runs the zone missions in a real city scene and reads the outcome from the manager, the zones,
// the pools, the saved count and the analytics file. Play must come first in a test: hero and
// manager are null until it has loaded the scene. After it the usual order is StartZone,
// UntilSpawned, then KillWave or a failure, because UntilSpawned waits for a wave that comes only
// once the zone has started.
class ZoneMissionsGamePlay : public GamePlayWorld {
protected:
    // SetUp registers the scene under this name and Play loads it by the same one, so the two must
    // agree.
    static constexpr const char* kNavScene = "ZoneMissionsCity";

    void SetUp() override {
        GamePlayWorld::SetUp();
        // The city with its navigation mesh and without traffic: the NPCs here are the zones'. Without pickups
        // too: the money the fallen drop would mix with the zones' pay.
        Engine::SceneManager::RegisterSceneInSteps(kNavScene, [] { return Content::MakeGamePlaySteps({"traffic", "pickups"}); });
        // Made by hand and kept across loads, because Play loads its scene after this and the load
        // would otherwise take the object away. The tests read the hero's money through it.
        GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<PlayerInfoManager>();
        // A folder of its own for the test: Lines counts whole lines in the file, so lines left by
        // an earlier test would spoil counts such as "exactly one start".
        analyticsDir = Engine::Testing::UseFreshAnalyticsFolder("zonemissions");
        Engine::ProgressionAnalytics::Initialize();
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;
        // These flags are static and outlive both the scene and the test. A test that ends in
        // mid-mission would otherwise hand the next one a mission already running.
        PoolManager::missionInProgress = false;
        ZoneMissionManager::missionIn_ProgressS = false;
        Mission_Zone::abandonCheck = false;
    }
    void TearDown() override {
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        // A test can end behind the completion panel, where the world runs at 0.01 of its speed.
        // The scale is global, so it is put back here for the tests that follow.
        Engine::Time::SetTimeScale(1.0f);
        GamePlayWorld::TearDown();
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // can't be deleted doesn't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(analyticsDir, ignored);
    }
    // "GamePlay" with that many zones cleared (none stored: a fresh profile), a second into play.
    void Play(std::optional<int> cleared) {
        // An empty optional leaves the key unset, which is not the same as storing 0: it is the
        // state of a profile that has never cleared a zone.
        if (cleared) AppPreferences::SetInt(ZoneMissionManager::ClearedKey, *cleared);
        SkipIntro();
        Engine::SceneManager::LoadSceneImmediate(kNavScene);
        // This second counts towards waits measured from the load, as in the test of the starter
        // mission set.
        RunFor(1.0);
        hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
        GameObject* root = GameObject::Find("ZoneMissions");
        manager = root ? root->GetComponent<ZoneMissionManager>() : nullptr;
        // ASSERT macros return from the function they stand in, so this helper has to return void.
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(manager, nullptr);
    }
    Mission_Zone* Zone(int index) const {
        // Levels holds transforms, so the mission is fetched through the game object. An index
        // outside the list throws from at() instead of reading past the end.
        return manager->Levels.at(static_cast<std::size_t>(index))->gameObject()->GetComponent<Mission_Zone>();
    }
    // Counts the lines that contain the text, not its occurrences: a line with it twice counts
    // once. The match is on any part of the line, so "mainMissionFailed_1" would also match
    // "mainMissionFailed_12". The file is opened anew at each call, and one that doesn't exist
    // gives 0.
    int Lines(const std::string& text) const {
        int n = 0;
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    std::string Counter(const Mission_Zone& zone) const {
        // The number is looked up by position: the text must stay the first child of TextSubject.
        return zone.TextSubject->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text();
    }
    // The hero put down beside the zone's go-to point: the zone starts on its next pass.
    void StartZone(Mission_Zone& zone) {
        // About one metre from the point, far inside the 30 m at which a zone starts, so small
        // shifts of the hero don't matter.
        PlaceHero(zone.GotoLocation->position() + Vector3(1.0f, 0.2f, 0.0f));
        // stateHandler is 0 while the zone waits for the hero and 1 once it has started; it reads
        // 2 when a wave is down. The step limit turns a zone that never starts into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 150 && zone.stateHandler == 0; ++i) Step();
        ASSERT_EQ(zone.stateHandler, 1) << "started";
    }
    // Until the wave's enemies are all out (0.25 s apart).
    void UntilSpawned(Mission_Zone& zone, int amount) {
        const auto out = [&] {
            // No wave number is checked, so a new wave is told from the last one by its size
            // alone: after a wave of 4, waiting for 6 isn't satisfied by the four old entries. Two
            // waves of equal size in a row would need another test here.
            if (static_cast<int>(zone.enemyArray.size()) != amount) return false;
            // The right size is not enough: an entry that holds no enemy keeps the wait going.
            for (const auto& e : zone.enemyArray)
                if (!e.Get()) return false;
            return true;
        };
        for (int i = 0; i < 200 && !out(); ++i) Step();
        ASSERT_TRUE(out()) << amount << " enemies";
    }
    void Kill(Engine::Transform* enemy) {
        auto* status = enemy->gameObject()->GetComponent<HumanoidStatusNPC>();
        ASSERT_NE(status, nullptr);
        // Ten times the full health, so one hit kills even if as much as nine tenths of it were
        // taken off. The hero is named as the one who struck, and the hit lands 1 m above the
        // enemy's position.
        status->OnHit(DamageType::MeleeHit, hero, 10.0f * status->Health.Max, enemy->position() + Vector3(0, 1, 0),
                      Vector3::forward, 0.0f);
    }
    void KillWave(Mission_Zone& zone) {
        // Copied because the zone runs in the steps between the deaths and may change enemyArray
        // for its next wave, which would break a loop over the live list.
        const std::vector<Engine::Ref<Engine::Transform>> enemies = zone.enemyArray;
        for (const auto& e : enemies) {
            Kill(e.Get());
            // A step after each death gives the zone one death at a time to count.
            Step();
        }
    }

    std::filesystem::path analyticsDir;
    Game::Character::CharacterController::Player* hero = nullptr;
    ZoneMissionManager* manager = nullptr;
};

}  // namespace

// The stored count is also the index of the zone on offer: 3 cleared offers zone 3, the last of
// four, and 4 cleared offers none. A count below zero is taken as 0.
TEST_F(ZoneMissionsGamePlay, OffersFollowTheClearedCount) {
    struct Case {
        std::optional<int> cleared;
        int offered;  // -1: none
    };
    for (const Case c : {Case{std::nullopt, 0}, Case{3, 3}, Case{4, -1}, Case{-5, 0}}) {
        SCOPED_TRACE(c.cleared ? std::to_string(*c.cleared) : "fresh profile");
        // Must exist before Play, since the message about finished levels is logged while the
        // scene starts.
        Engine::Testing::LogCapture log;
        Play(c.cleared);
        ASSERT_EQ(manager->Levels.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Zone(i)->gameObject()->activeSelf(), i == c.offered) << "zone " << i;
        if (c.offered < 0) {
            EXPECT_EQ(manager->tempZoneMLevel.Get(), nullptr);
            EXPECT_TRUE(log.Contains("Levels are finished!"));
            EXPECT_FALSE(manager->missionMapMarker->activeSelf());
        } else {
            EXPECT_EQ(manager->tempZoneMLevel.Get(), Zone(c.offered));
            EXPECT_EQ(Mission_Zone::s_mission_no, c.offered + 1) << "analytics numbers the zones from 1";
            EXPECT_TRUE(manager->missionMapMarker->activeSelf());
            EXPECT_NEAR(Vector3::Distance(manager->missionMapMarker->transform()->position(), Zone(c.offered)->GotoLocation->position()),
                        0.0f, 1e-3f);
        }
        EXPECT_EQ(Lines("MMission"), 0) << "an offer sends nothing";
        // Each round begins without the count the last one stored; otherwise a profile meant to be
        // fresh would inherit it.
        AppPreferences::DeleteKey(ZoneMissionManager::ClearedKey);
    }
}

TEST_F(ZoneMissionsGamePlay, WavesOfFourSixAndEightToTheClearPayOnceAndSlowTheWorldUntilAButton) {
    // One zone cleared puts the zone with index 1 on offer. Analytics counts from 1, so its lines
    // end in "_2", and the stored count goes from 1 to 2 when it is won.
    Play(1);
    Mission_Zone& zone = *Zone(1);
    ASSERT_EQ(manager->tempZoneMLevel.Get(), &zone);
    const int moneyBefore = PlayerInfoManager::Money();
    StartZone(zone);
    EXPECT_EQ(Lines("mainMissionStart_2"), 1);
    EXPECT_TRUE(PoolManager::missionInProgress);
    EXPECT_FALSE(zone.GotoLocation->gameObject()->activeSelf());
    const std::vector<int> waves = {4, 6, 8};
    for (std::size_t w = 0; w < waves.size(); ++w) {
        SCOPED_TRACE("wave " + std::to_string(w));
        if (w > 0) {
            // The next pass starts the wave under its banner, numbered from 0.
            for (int i = 0; i < 100 && zone.CurrentWave == static_cast<int>(w) && zone.stateHandler == 2; ++i) Step();
            // The label and its text belong to the manager, not the zone. Numbered from 0, the
            // second wave is announced as "Wave 1", and the first is not checked for a banner
            // here.
            EXPECT_TRUE(manager->waveLabel->activeSelf());
            EXPECT_EQ(manager->waveMsg->text(), "Wave " + std::to_string(w));
        }
        UntilSpawned(zone, waves[w]);
        EXPECT_EQ(Counter(zone), std::to_string(waves[w]));
        // The counter holds the enemies still standing: it starts at the size of the wave and
        // falls by one with each death, for example from 4 to 0.
        EXPECT_EQ(zone.TotalEnemyCounter, waves[w]);
        KillWave(zone);
        EXPECT_EQ(zone.TotalEnemyCounter, 0) << "each death counted once";
        EXPECT_EQ(Counter(zone), "0");
        // Read straight after the last death, before the pass that would start the next wave or
        // finish the zone.
        EXPECT_EQ(zone.stateHandler, 2);
    }
    // The panel doesn't come in the same frame as the last death, so the test steps until it does,
    // within a limit.
    for (int i = 0; i < 100 && !manager->levelComplete->activeSelf(); ++i) Step();
    ASSERT_TRUE(manager->levelComplete->activeSelf()) << "the completion panel";
    EXPECT_EQ(AppPreferences::GetInt(ZoneMissionManager::ClearedKey), 2);
    EXPECT_TRUE(zone.GetCompleteStats());
    EXPECT_EQ(PlayerInfoManager::Money(), moneyBefore + 200);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.01f);
    EXPECT_EQ(Lines("mainMissionPassed_2"), 1);
    EXPECT_FALSE(zone.gameObject()->activeSelf());
    EXPECT_FALSE(PoolManager::missionInProgress);
    RunFor(3.0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.01f) << "until a panel button";
    EXPECT_EQ(PlayerInfoManager::Money(), moneyBefore + 200) << "paid once";
    // The indicators are cloned into the "Game" part of the HUD's panels, outside the zone's own
    // hierarchy, so switching the zone off would not by itself take them away.
    Engine::Transform* panels = Content::HudCanvas::Find()->Anchor(Content::HudAnchor::Panels)->transform()->Find("Game");
    EXPECT_EQ(panels->Find("GoToIndicator(Clone)"), nullptr) << "the go-to point's indicator went with it";

    // Continue: normal speed and the next zone on offer.
    auto* next = manager->levelComplete->transform()->Find("ContinueButton");
    ASSERT_NE(next, nullptr);
    // The click handlers are invoked directly, which tests what the button does without a pointer
    // or a layout.
    next->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->levelComplete->activeSelf());
    EXPECT_EQ(manager->tempZoneMLevel.Get(), Zone(2));
    EXPECT_TRUE(Zone(2)->gameObject()->activeSelf());
}

// The range is exclusive: the zone starts when the distance is less than 30 m, so 30 m itself
// keeps it waiting.
TEST_F(ZoneMissionsGamePlay, TheZoneStartsWithinThirtyMetresNotAtThirty) {
    Play(std::nullopt);
    Mission_Zone& zone = *Zone(0);
    // A marker stands in for the hero, so the distance is exact.
    GameObject* standIn = CreateObject("StandIn");
    const Vector3 goTo = zone.GotoLocation->position();
    standIn->transform()->SetPosition(goTo + Vector3(30.0f, 0.0f, 0.0f));
    // The zone measures its distance from MainPlayer. Replaced after Play, when the scene has
    // finished setting itself up, so the real hero's position no longer counts.
    zone.MainPlayer = standIn->transform();
    RunFor(3.0);
    EXPECT_EQ(zone.stateHandler, 0) << "at exactly 30 m";
    standIn->transform()->SetPosition(goTo + Vector3(29.99f, 0.0f, 0.0f));
    // The zone looks at the distance at intervals, and a start has to show within these 1.1 s. The
    // 3 s above are more than twice as long, so the wait at 30 m can't pass merely because no look
    // came.
    RunFor(1.1);
    EXPECT_EQ(zone.stateHandler, 1) << "at 29.99 m";
    EXPECT_TRUE(ZoneMissionManager::missionIn_ProgressS);
}

TEST_F(ZoneMissionsGamePlay, AnEnemySentBackBeyondTheAbandonDistanceFailsTheMissionOnce) {
    Play(std::nullopt);
    Mission_Zone& zone = *Zone(0);
    StartZone(zone);
    UntilSpawned(zone, 2);
    Engine::Transform* enemy = zone.enemyArray[0].Get();
    // Taken from the entity manager's player, and the enemy is then moved along x only, so the
    // distance is the offset itself apart from rounding.
    const Vector3 heroAt = Game::Character::Extras::EntityManager::Instance().Player()->transform()->position();
    // The pools take no living zone enemy while the mission runs: they check its distance instead.
    enemy->SetPosition(heroAt + Vector3(256.0f, 0.0f, 0.0f));
    // Called right after the move with no step between, so neither the enemy nor the hero can
    // shift before the distance is checked. The call returns false in both cases; only the failure
    // flag tells 256 m from 257 m.
    EXPECT_FALSE(PoolManager::Instance().ReturnToPool(enemy->gameObject()));
    EXPECT_FALSE(zone.failFlag) << "256 m is still in the fight";
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    enemy->SetPosition(heroAt + Vector3(257.0f, 0.0f, 0.0f));
    EXPECT_FALSE(PoolManager::Instance().ReturnToPool(enemy->gameObject()));
    EXPECT_TRUE(zone.failFlag);
    EXPECT_TRUE(Mission_Zone::abandonCheck);
    EXPECT_EQ(Lines("failAbandon"), 1);
    EXPECT_TRUE(manager->levelFailed->gameObject()->activeSelf());
    EXPECT_FALSE(zone.gameObject()->activeSelf());
    // A second report of the same fight changes nothing.
    zone.CallFail_abandon();
    // Gives a doubled failure time to be written before the lines are counted.
    RunFor(0.2);
    EXPECT_EQ(Lines("mainMissionFailed_1"), 1);
    // The failed zone still remembers its enemies, which is what allows them to be checked after
    // they have gone back to the pools.
    for (const auto& e : zone.enemyArray) EXPECT_FALSE(PoolManager::Instance().IsInUse(e->gameObject())) << "returned";

    // Retry: the same zone, its flags clear.
    manager->levelFailed->transform()->Find("RetryButton")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    Step();
    // Nothing was cleared, so the same zone is offered again. The flags have to be reset with it,
    // or the next fight would begin as one already failed.
    EXPECT_EQ(manager->tempZoneMLevel.Get(), &zone);
    EXPECT_TRUE(zone.gameObject()->activeSelf());
    EXPECT_FALSE(zone.failFlag);
    EXPECT_FALSE(Mission_Zone::abandonCheck);
    EXPECT_FALSE(manager->levelFailed->gameObject()->activeSelf());
}

TEST_F(ZoneMissionsGamePlay, TheHeroDyingInAWaveFailsOnceAndEveryEnemyGoesBack) {
    Play(std::nullopt);
    Mission_Zone& zone = *Zone(0);
    StartZone(zone);
    UntilSpawned(zone, 2);
    // No attacker is given: the failure has to follow from the hero's death alone.
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, hero->transform()->position(), Vector3::forward, 0.0f);
    RunFor(0.5);
    EXPECT_TRUE(zone.failFlag);
    EXPECT_EQ(Lines("mainMissionFailed_1"), 1);
    // The reason sent must be the death and not the abandoned fight, though both end the mission
    // through the same failure line.
    EXPECT_EQ(Lines("failDead"), 1);
    EXPECT_EQ(Lines("failAbandon"), 0);
    EXPECT_FALSE(zone.gameObject()->activeSelf());
    EXPECT_FALSE(zone.TextSubject->gameObject()->activeSelf());
    for (const auto& e : zone.enemyArray) {
        EXPECT_FALSE(PoolManager::Instance().IsInUse(e->gameObject())) << "returned";
        // The component that reports a death to the zone must come off with the return, or the
        // next user's death would be counted here.
        EXPECT_EQ(e->gameObject()->GetComponent<SpawnEnemyLevelDeath>(), nullptr);
    }
    // Eight more seconds with the mission over: a failure repeated on a later pass would appear as
    // a second line.
    RunFor(8.0);
    EXPECT_EQ(Lines("mainMissionFailed_1"), 1) << "once";
}

// A remembered enemy that died went back to the pools; when someone else takes it again (the next wave, or
// traffic), a later failure of this zone leaves it alone, and its next death is not counted here.
TEST_F(ZoneMissionsGamePlay, AFailureLeavesEnemiesTakenAgainByOthersAndARearmedEnemyCountsOnce) {
    Play(std::nullopt);
    Mission_Zone& zone = *Zone(0);
    StartZone(zone);
    UntilSpawned(zone, 2);
    // The plain pointer stays usable because the pools keep the object when it dies, and its
    // address later shows whether the same one was handed out again.
    Engine::Transform* fallen = zone.enemyArray[0].Get();
    Kill(fallen);
    RunFor(1.0);
    EXPECT_EQ(zone.TotalEnemyCounter, 1);
    ASSERT_FALSE(PoolManager::Instance().IsInUse(fallen->gameObject())) << "the dead go back at once";
    // The city takes it for a walker of its own.
    GameObject* prefab = Engine::Templates::Get("ZoneGang_0");
    GameObject* walker = nullptr;
    // The pool may hand out others first, so up to six are taken until the fallen one turns up.
    // The rest simply stay in use.
    for (int i = 0; i < 6 && walker != fallen->gameObject(); ++i) {
        GameObject* taken = PoolManager::Instance().GetFromPool(prefab, hero->transform()->position() + Vector3(4.0f, 0.2f, 4.0f));
        if (taken == fallen->gameObject()) walker = taken;
    }
    // Which of the two templates the fallen enemy was made from isn't known, so the second pool is
    // tried when the first didn't give it back. prefab then names the right pool for the later
    // take as well.
    if (!walker) {
        prefab = Engine::Templates::Get("ZoneGang_1");
        for (int i = 0; i < 6 && !walker; ++i) {
            GameObject* taken = PoolManager::Instance().GetFromPool(prefab, hero->transform()->position() + Vector3(4.0f, 0.2f, 4.0f));
            if (taken == fallen->gameObject()) walker = taken;
        }
    }
    ASSERT_EQ(walker, fallen->gameObject()) << "the pool hands the fallen one out again";
    EXPECT_EQ(walker->GetComponent<SpawnEnemyLevelDeath>(), nullptr) << "it fights for no zone now";
    RunFor(0.2);
    // The zone's counter stood at 1 after the first death. If the returned enemy still reported to
    // the zone, this death would bring it to 0.
    Kill(walker->transform());
    RunFor(0.2);
    EXPECT_EQ(zone.TotalEnemyCounter, 1) << "not this zone's death";

    // One more is taken, since the walker just killed has gone. It has to be in use at the moment
    // the zone fails.
    walker = PoolManager::Instance().GetFromPool(prefab, hero->transform()->position() + Vector3(4.0f, 0.2f, 4.0f));
    ASSERT_NE(walker, nullptr);
    zone.CallFail_abandon();
    RunFor(0.2);
    EXPECT_TRUE(PoolManager::Instance().IsInUse(walker)) << "the city's walker stays";
    EXPECT_TRUE(walker->activeSelf());
    // Only the second entry is checked: the first one may be the very object that now walks for
    // the city, and that one must stay.
    EXPECT_FALSE(PoolManager::Instance().IsInUse(zone.enemyArray[1]->gameObject())) << "the zone's own goes";
}

TEST_F(ZoneMissionsGamePlay, AfterThreeMissionsEveryPoolIsWhole) {
    Play(std::nullopt);
    // Cleared, abandoned, and lost with the hero.
    Mission_Zone& first = *Zone(0);
    StartZone(first);
    // The sizes of the first zone's two waves. They differ, as UntilSpawned needs.
    for (int wave : {2, 3}) {
        UntilSpawned(first, wave);
        KillWave(first);
        for (int i = 0; i < 100 && first.stateHandler == 2; ++i) Step();
    }
    for (int i = 0; i < 100 && !manager->levelComplete->activeSelf(); ++i) Step();
    ASSERT_TRUE(manager->levelComplete->activeSelf());
    // After a win the same call moves on to the next zone, because the stored count has risen to
    // 1; after the failure below it offers the same zone again.
    manager->RestartMissionButton();
    Mission_Zone& second = *Zone(1);
    ASSERT_EQ(manager->tempZoneMLevel.Get(), &second);
    StartZone(second);
    UntilSpawned(second, 4);
    // One dead and three alive when the fight is abandoned, so enemies returned by their death and
    // by the failure are both covered, and neither may be left marked as in use.
    Kill(second.enemyArray[0].Get());
    second.CallFail_abandon();
    RunFor(1.0);
    manager->RestartMissionButton();
    StartZone(second);
    UntilSpawned(second, 4);
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, hero->transform()->position(), Vector3::forward, 0.0f);
    RunFor(2.0);
    ASSERT_TRUE(second.failFlag);
    for (const char* name : {"ZoneGang_0", "ZoneGang_1", "ZoneGang_2"}) {
        const auto* pool = PoolManager::Instance().ConfigOf(name);
        // A template that was not used has no pool, and so nothing to count.
        if (!pool) continue;
        EXPECT_EQ(pool->ItemsInUse(), 0) << name;
    }
}

TEST_F(ZoneMissionsGamePlay, AZoneWithoutWavesOrSpawnPointsIsLoggedAndNotOffered) {
    Play(std::nullopt);
    struct Case {
        const char* what;
        bool waves;
        bool points;
        bool templates;
    };
    for (const Case c : {Case{"no waves", false, true, true}, Case{"no spawn points", true, false, true},
                         Case{"no templates (unknown names)", true, true, false}}) {
        SCOPED_TRACE(c.what);
        Engine::Testing::LogCapture log;
        GameObject* root = CreateObject("BadMissions");
        // Switched off while it is put together: the manager must find its list of levels filled
        // when it starts, and it starts only when the root is switched on below.
        root->SetActive(false);
        auto* bad = root->AddComponent<ZoneMissionManager>();
        GameObject* zoneObject = CreateObject("BadZone", root);
        zoneObject->SetActive(false);
        auto* zone = zoneObject->AddComponent<Mission_Zone>();
        zone->GotoLocation = CreateObject("GoTo", zoneObject)->transform();
        // Without waves the list stays empty and the other two flags have no effect. In the other
        // cases there is one wave of three that lacks either its spawn points or its templates.
        if (c.waves) {
            Game::Missions::WaveFight wave;
            wave.AmountOfEnemies = 3;
            if (c.points) wave.EnemySpawnpoints = {CreateObject("Point", zoneObject)->transform()};
            if (c.templates) wave.EnemyArr = {Engine::Templates::Get("ZoneGang_0")->transform()};
            zone->WaveSystem = {wave};
        }
        bad->Levels = {zoneObject->transform()};
        root->SetActive(true);
        RunFor(2.0);
        // The error has to name the zone's object, so that whoever edits the scene can find it.
        EXPECT_TRUE(log.Contains("BadZone", Engine::LogLevel::Error));
        EXPECT_EQ(bad->tempZoneMLevel.Get(), nullptr);
        EXPECT_FALSE(zoneObject->activeSelf()) << "nothing placed";
        // Destroyed objects go with the next step, so the following case starts without this root.
        Engine::Object::Destroy(root);
        Step();
    }
}

// Cleared while the hero lies dead (the debug teleporter clears the zone on offer): no pay, no panel, and the
// world keeps its speed, for no panel would be there to set it back.
TEST_F(ZoneMissionsGamePlay, AZoneClearedWhileTheHeroIsDeadPaysNothingAndKeepsTheWorldsSpeed) {
    Play(std::nullopt);
    Mission_Zone& zone = *Zone(0);
    const int moneyBefore = PlayerInfoManager::Money();
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, hero->transform()->position(), Vector3::forward, 0.0f);
    // The death is dealt with before the zone is cleared; the order matters because the pay and
    // the panel depend on whether the hero is alive at that moment.
    Step();
    ASSERT_LE(hero->Health.Current, 0.0f);
    zone.cheatLevelComp();
    Step();
    // Progress is stored regardless of the hero's state; only the pay, the panel and the slowing
    // depend on him.
    EXPECT_EQ(AppPreferences::GetInt(ZoneMissionManager::ClearedKey), 1) << "cleared all the same";
    EXPECT_FALSE(manager->levelComplete->activeSelf());
    EXPECT_EQ(PlayerInfoManager::Money(), moneyBefore);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

namespace {

TEST_F(ZoneMissionsGamePlay, ZonesAlreadyClearedWearTheClearedLookFromTheFirstFrame) {
    // Two cleared: zones 0 and 1 must look cleared, zone 2 is the current one, and zone 3 only has
    // to look different from a cleared one.
    Play(2);
    for (int i = 0; i < 4; ++i) {
        const auto& shown = Zone(i)->currentLvlRenderer->sharedMaterial();
        if (i < 2) EXPECT_EQ(shown, manager->rend_Mat_lvl_Cleared) << "zone " << i;
        else if (i == 2) EXPECT_EQ(shown, manager->rend_Mat_lvl_CurrentFightZone) << "the zone on offer";
        else EXPECT_NE(shown, manager->rend_Mat_lvl_Cleared) << "zone " << i;
    }
    // The counter and indicators every zone uses are the holder's.
    EXPECT_EQ(Zone(2)->TextSubject.Get(), manager->lzManager->TextSubject.Get());
    // Needed beside the comparison above, which two empty references would also pass.
    EXPECT_NE(Zone(2)->TextSubject.Get(), nullptr);
}

TEST_F(ZoneMissionsGamePlay, TheStarterMissionSetComesOnEightSecondsIntoACampaignOnly) {
    // The round without a mode has to come first, because the mode stored for the campaign would
    // remain for the one after it.
    for (const bool campaign : {false, true}) {
        SCOPED_TRACE(campaign ? "campaign" : "no mode chosen");
        if (campaign) AppPreferences::SetString("Mode", "Compaign");
        Play(std::nullopt);
        GameObject* set = GameObject::Find("SceneObjects")->transform()->Find("StarterMission")->gameObject();
        // Together with the second inside Play this makes 7.8 s, just short of the eight. The next
        // 0.4 s bring it to 8.2 s, just past them.
        RunFor(6.8);
        EXPECT_FALSE(set->activeSelf());
        RunFor(0.4);
        ASSERT_EQ(set->activeSelf(), campaign);
        if (!campaign) continue;
        const auto* organizer = set->GetComponentInChildren<Game::Missions::SceneOrganizer>();
        ASSERT_NE(organizer, nullptr);
        // The array keeps one slot for each group, so a group that makes nothing leaves an empty
        // slot and the later indices don't move up.
        ASSERT_EQ(organizer->instantiatedArray.size(), 3u);
        EXPECT_NE(organizer->instantiatedArray[0].Get(), nullptr) << "the table of bombs";
        EXPECT_NE(organizer->instantiatedArray[1].Get(), nullptr) << "the chairs";
        EXPECT_EQ(organizer->instantiatedArray[2].Get(), nullptr) << "a group without figures";
    }
}

}  // namespace

// The fourth zone opens with its cutscene: the HUD and the game's camera give way to a shot of the zone with
// two subtitles, and its first wave comes only once the shot has ended.
TEST_F(ZoneMissionsGamePlay, TheFourthZoneOpensWithItsShotAndSubtitlesThenItsFirstWave) {
    Play(3);
    Mission_Zone& zone = *Zone(3);
    ASSERT_TRUE(zone.showCutscene);
    ASSERT_NE(zone.cutsceneObj.Get(), nullptr);
    GameObject* strip = manager->common_Mission_CS_PAR.Get();
    ASSERT_NE(strip, nullptr);
    auto* ui = Game::UI::UIGameController::Instance();
    ASSERT_NE(ui, nullptr);
    // StartZone isn't used, as the thing to wait for here is the shot and not the state of the
    // zone.
    PlaceHero(zone.GotoLocation->position() + Vector3(1.0f, 0.2f, 0.0f));
    for (int i = 0; i < 150 && !zone.cutsceneObj->activeSelf(); ++i) Step();
    ASSERT_TRUE(zone.cutsceneObj->activeSelf()) << "the shot starts as he walks in";
    EXPECT_TRUE(zone.enemyArray.empty()) << "no wave yet";
    EXPECT_FALSE(ui->GamePanelObject->activeSelf()) << "the HUD gives way";
    EXPECT_TRUE(strip->activeSelf());
    // Looks the text up at each call, so it gives the line shown at that moment.
    const auto line = [&] { return strip->transform()->Find("Text")->gameObject()->GetComponent<Engine::UI::Text>()->text(); };
    RunFor(1.0);
    EXPECT_EQ(line(), "Word is the gangs run this block now.");
    // Brings the shot to about 2.5 s: the first subtitle is up after one second, and the second
    // has replaced it by now.
    RunFor(1.5);
    EXPECT_EQ(line(), "Not while I'm around.");
    EXPECT_TRUE(zone.enemyArray.empty());

    for (int i = 0; i < 200 && zone.cutsceneObj->activeSelf(); ++i) Step();
    ASSERT_FALSE(zone.cutsceneObj->activeSelf()) << "the shot ends";
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_TRUE(ui->GamePanelObject->activeSelf()) << "the HUD is back";
    UntilSpawned(zone, 5);  // the first wave
}

// The indicators a zone gives: the go-to point's shows the whole metres to it; each enemy of the wave has its
// own, over him on screen or pinned 10 px inside the edge; disabling an enemy takes his off the screen in the
// same frame. Drawn frame: the wave's red indicators.
TEST_F(ZoneMissionsGamePlay, EachEnemyOfAWaveHasItsIndicatorUntilHeIsDisabled) {
    // The pixel loop further down is bounded by 1280 and 720, so a change of the window size has
    // to be made there too.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Play(std::nullopt);
    Mission_Zone* zone = manager->tempZoneMLevel.Get();
    ASSERT_NE(zone, nullptr);
    auto* goTo = zone->GotoLocation->gameObject()->GetComponent<Game::UI::IndecatorHandlerScript>();
    ASSERT_NE(goTo, nullptr) << "the go-to point's indicator";
    ASSERT_NE(goTo->DistanceText.Get(), nullptr);
    Step();
    // The cast drops the fraction, as with 41.9 giving 41. A difference of one is allowed because
    // the label may come from a slightly different moment or rounding.
    const int metres = static_cast<int>(Vector3::Distance(hero->transform()->position(), zone->GotoLocation->position()));
    EXPECT_NEAR(std::stoi(goTo->DistanceText->text()), metres, 1) << goTo->DistanceText->text();
    // stoi would read "41 m" as 41 and pass, so the text is also checked for anything but digits.
    EXPECT_EQ(goTo->DistanceText->text().find_first_not_of("0123456789"), std::string::npos) << "digits only";

    StartZone(*zone);
    const int wave = zone->WaveSystem[0].AmountOfEnemies;
    UntilSpawned(*zone, wave);
    Step(2);
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    std::vector<Vector3> shownAt;
    for (const auto& e : zone->enemyArray) {
        auto* indicator = e->gameObject()->GetComponent<Game::UI::IndecatorHandlerScript>();
        ASSERT_NE(indicator, nullptr);
        Engine::UI::Image* on = indicator->OnScreenSprite.Get();
        Engine::UI::Image* off = indicator->OffScreenSprite.Get();
        ASSERT_NE(on, nullptr);
        ASSERT_NE(off, nullptr);
        // Exactly one may be active: both on or both off fails, and the active one is then
        // measured.
        EXPECT_NE(on->gameObject()->activeSelf(), off->gameObject()->activeSelf()) << "one of the two";
        Engine::UI::Image* shown = on->gameObject()->activeSelf() ? on : off;
        const Vector3 at = shown->transform()->position();
        // The 10 px margin holds for both sprites, with a hundredth of a pixel left for rounding.
        EXPECT_GE(at.x, 10.0f - 0.01f);
        EXPECT_LE(at.x, w - 10.0f + 0.01f);
        EXPECT_GE(at.y, 10.0f - 0.01f);
        EXPECT_LE(at.y, h - 10.0f + 0.01f);
        shownAt.push_back(at);
    }
    std::string path;
    auto frame = DrawnFrames::Capture("zone_enemy_indicators.png", [this] { Step(); }, &path);
    ASSERT_TRUE(frame.has_value());
    int red = 0;
    for (const Vector3& at : shownAt) {
        // The interface measures y from the bottom and the image counts rows from the top, so a
        // sprite at y 700 in a 720 px frame lies at row 20.
        const int cx = static_cast<int>(at.x), cy = static_cast<int>(h - at.y);
        // A box of 28 by 28 px around the sprite, cut off at the frame: a sprite pinned 10 px from
        // the edge would otherwise reach 4 px outside the image.
        for (int y = std::max(cy - 14, 0); y < std::min(cy + 14, 720); ++y)
            for (int x = std::max(cx - 14, 0); x < std::min(cx + 14, 1280); ++x) {
                const auto& p = frame->At(x, y);
                red += p[0] > 180 && p[1] < 90 && p[2] < 90;
            }
    }
    // An average of more than 40 red pixels for each enemy, out of at most 784 in a box; a wave of
    // two needs more than 80 in total.
    EXPECT_GT(red, 40 * wave) << path;

    GameObject* first = zone->enemyArray[0]->gameObject();
    auto* indicator = first->GetComponent<Game::UI::IndecatorHandlerScript>();
    // References are kept instead of plain pointers because both sprites are destroyed below, and
    // a reference to a destroyed object reads as null.
    const Engine::Ref<GameObject> on(indicator->OnScreenSprite->gameObject()), off(indicator->OffScreenSprite->gameObject());
    first->SetActive(false);
    // Checked before any step: the sprites must be hidden by the switching off itself, while their
    // destruction is complete only after the step.
    EXPECT_FALSE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    Step();
    EXPECT_EQ(on.Get(), nullptr) << "gone with his indicator";
    EXPECT_EQ(off.Get(), nullptr);
    EXPECT_EQ(first->GetComponent<Game::UI::IndecatorHandlerScript>(), nullptr);
}
