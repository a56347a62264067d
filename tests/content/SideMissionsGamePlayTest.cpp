// The side missions of "GamePlay" through the player loop: the fly-ring mission from its marker through the
// offer, the rings (the hero flown through them) and the final ring to the pay, in course order; its failure
// when the hero dies; the stored pass count or a course an editor got wrong; the rampage from its disk through
// the enemy groups to the pay, the passed disk across a restart; and the two offers' shared damping.
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/missions/EnemyGroupManager.h"
#include "game/missions/FlyMissionManager.h"
#include "game/missions/NearestSidePointsUtil.h"
#include "game/missions/PlayerGTrigger.h"
#include "game/missions/RampageMissionManager.h"
#include "game/missions/TimeController.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::AppPreferences;
using Game::Missions::EnemyGroupManager;
using Game::Missions::FlyMissionManager;
using Game::Missions::RampageMissionManager;

namespace {

class SideMissionsGamePlay : public GamePlayWorld {
protected:
    void SetUp() override {
        GamePlayWorld::SetUp();
        // The counters live across scenes, as the start scene makes them.
        GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<PlayerInfoManager>();
    }
    void LoadSideMissions() {
        hero = LoadCityInPlay();
        ASSERT_NE(hero, nullptr);
        fly = Engine::Object::FindObjectOfType<FlyMissionManager>();
        ASSERT_NE(fly, nullptr);
        rampage = Engine::Object::FindObjectOfType<RampageMissionManager>();
        ASSERT_NE(rampage, nullptr);
        groups = rampage->enemyGroupManager.Get();
        ASSERT_NE(groups, nullptr);
    }
    GameObject* Disk(int index) const { return rampage->rampagePointsPar->GetChild(index)->gameObject(); }
    int DisksShown() const {
        int shown = 0;
        for (int i = 0; i < rampage->rampagePointsPar->childCount(); ++i) shown += Disk(i)->activeInHierarchy() ? 1 : 0;
        return shown;
    }
    // The hero walks onto the disk and takes the offer.
    void AcceptRampage(int disk) {
        ASSERT_TRUE(PlayFor(5.0, [&] { return Disk(disk)->activeInHierarchy(); })) << "the disk stands";
        PlaceHero(Disk(disk)->transform()->position() + Vector3(0, 0.2f, 0));
        ASSERT_TRUE(PlayFor(3.0, [&] { return rampage->missionStartPanel->activeSelf(); })) << "the offer opens";
        Click(rampage->missionStartPanel, "AcceptButton");
        ASSERT_TRUE(rampage->MissionRunning());
        // Back from the disk, so its offer does not open again over the fight.
        PlaceHero(Disk(disk)->transform()->position() + Vector3(4.0f, 0.2f, 0));
    }
    void KillEnemy(GameObject* enemy) {
        auto* status = enemy->GetComponent<Game::Enemy::HumanoidStatusNPC>();
        ASSERT_NE(status, nullptr);
        status->OnHit(DamageType::MeleeHit, hero, 10.0f * status->Health.Max, enemy->transform()->position() + Vector3(0, 1, 0),
                      Vector3::forward, 0.0f);
    }
    // Kills what stands until `kills` have fallen (new groups come while some fall).
    void KillUntil(int kills) {
        for (int frame = 0; frame < 50 * 60 && groups->enemiesDefeated < kills && rampage->MissionRunning(); ++frame) {
            for (const auto& e : std::vector<Engine::Ref<GameObject>>(groups->spawnedEnemiesList)) {
                if (groups->enemiesDefeated >= kills) break;
                if (e && e->activeInHierarchy() && e->GetComponent<Game::Enemy::HumanoidStatusNPC>() &&
                    !e->GetComponent<Game::Enemy::HumanoidStatusNPC>()->Dead)
                    KillEnemy(e.Get());
            }
            Step();
        }
    }
    // Plays until the condition holds, at most `limit` seconds of game time.
    bool PlayFor(double limit, const std::function<bool()>& done) {
        for (double t = 0; t < limit; t += kStep) {
            Step();
            if (done()) return true;
        }
        return done();
    }
    GameObject* Marker() const { return fly->flyMissionCheckpoint->gameObject(); }
    bool MarkerAt(const Engine::Transform* course) const {
        const Vector3 a = Marker()->transform()->position(), b = course->GetChild(0)->position();
        return Marker()->activeInHierarchy() && std::abs(a.x - b.x) < 0.01f && std::abs(a.z - b.z) < 0.01f;
    }
    Engine::Transform* Course(int index) const { return fly->checkpointPar->GetChild(index); }
    // Into the volume at `at` for a few physics steps, then 30 m up and away from every ring.
    void Through(const Vector3& at) {
        PlaceHero(at);
        Step(3);
        PlaceHero(at + Vector3(0, 30.0f, 0));
        Step(2);
    }
    void Click(const Engine::Ref<GameObject>& panel, const char* button) {
        Engine::Transform* t = panel->transform()->Find(button);
        ASSERT_NE(t, nullptr) << button;
        t->GetComponent<Engine::UI::Button>()->onClick().Invoke();
        Step();
    }
    // The hero walks onto the marker and takes the offer.
    void Accept() {
        ASSERT_TRUE(PlayFor(8.0, [&] { return Marker()->activeInHierarchy(); })) << "the marker stands";
        PlaceHero(Marker()->transform()->position() + Vector3(0, 0.2f, 0));
        ASSERT_TRUE(PlayFor(3.0, [&] { return fly->missionStartPanel->activeSelf(); })) << "the offer opens";
        Click(fly->missionStartPanel, "AcceptButton");
        ASSERT_TRUE(fly->missionInProg);
        EXPECT_FALSE(fly->missionStartPanel->activeSelf());
    }
    // Every ring position of the running course in order, then the final ring.
    void FlyTheCourse() {
        Engine::Transform* course = fly->currentLevelPar.Get();
        const int n = course->childCount();
        for (int i = 1; i < n - 1; ++i) Through(course->GetChild(i)->position());
        ASSERT_TRUE(fly->lastRingFlag);
        Through(course->GetChild(n - 1)->position());
    }
    // The fly toggle's image (and with it its touch) is on.
    bool FlyButtonOn() const {
        auto* image = fly->flyButtonD->GetComponent<Engine::UI::Image>();
        return image && image->enabled();
    }
    std::string TimeShown() const { return fly->timeText->text(); }

    Player* hero = nullptr;
    FlyMissionManager* fly = nullptr;
    RampageMissionManager* rampage = nullptr;
    EnemyGroupManager* groups = nullptr;
};

}  // namespace

// Fresh profile: course 0 pays 150, course 1 pays 175, each once, and then course 0 comes round again.
TEST_F(SideMissionsGamePlay, FlyRingCoursesGoInOrderAndPayTheirPanelOnce) {
    LoadSideMissions();
    ASSERT_NE(fly->flyButtonD.Get(), nullptr);
    ASSERT_GE(fly->checkpointPar->childCount(), 2);
    ASSERT_EQ(fly->checkpointPar->childCount(), 2) << "the third mission is course 0 again";
    const int money = PlayerInfoManager::Money();
    ASSERT_TRUE(PlayFor(8.0, [&] { return MarkerAt(Course(0)); })) << "course 0 first";

    Accept();
    EXPECT_TRUE(hero->IsFlying());
    EXPECT_FALSE(Marker()->activeSelf());
    EXPECT_EQ(TimeShown(), "3:00");
    EXPECT_FALSE(FlyButtonOn());
    EXPECT_TRUE(fly->missionContinousPanel->activeInHierarchy());

    // Each ring adds 10 s: above the starting 180 s after the first one.
    Through(fly->currentLevelPar->GetChild(1)->position());
    EXPECT_EQ(fly->triggerIndex, 2);
    EXPECT_GT(fly->timeController->remainingTime, 180);
    Step(55);
    EXPECT_EQ(TimeShown(), "3:09") << "180 + 10, one tick";

    // The final ring does nothing before the last ring position.
    Engine::Transform* course = fly->currentLevelPar.Get();
    const int n = course->childCount();
    for (int i = 2; i < n - 2; ++i) Through(course->GetChild(i)->position());
    ASSERT_TRUE(fly->finalRing->activeInHierarchy()) << "shown once the positions run out";
    Through(course->GetChild(n - 1)->position());
    EXPECT_TRUE(fly->missionInProg);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    Through(course->GetChild(n - 2)->position());
    ASSERT_TRUE(fly->lastRingFlag);
    Through(course->GetChild(n - 1)->position());

    EXPECT_FALSE(fly->missionInProg);
    EXPECT_TRUE(fly->missionCompletePanel->activeSelf());
    EXPECT_EQ(fly->rewardText->text(), "Reward $150");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 150);
    EXPECT_EQ(AppPreferences::GetInt(FlyMissionManager::prefKey, 0), 1);
    EXPECT_FALSE(fly->missionContinousPanel->activeInHierarchy());
    Step(2);
    EXPECT_FALSE(hero->IsFlying()) << "no longer held in flight";
    EXPECT_TRUE(FlyButtonOn());
    // The final ring again: no second pay.
    Through(course->GetChild(n - 1)->position());
    EXPECT_EQ(PlayerInfoManager::Money(), money + 150);
    Click(fly->missionCompletePanel, "OKButton");
    EXPECT_FALSE(fly->missionCompletePanel->activeSelf());

    // The next course 25 s later.
    RunFor(20.0);
    EXPECT_FALSE(Marker()->activeSelf());
    ASSERT_TRUE(PlayFor(6.0, [&] { return MarkerAt(Course(1)); }));
    Accept();
    FlyTheCourse();
    EXPECT_EQ(fly->rewardText->text(), "Reward $175");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 150 + 175);
    EXPECT_EQ(AppPreferences::GetInt(FlyMissionManager::prefKey, 0), 2);

    ASSERT_TRUE(PlayFor(26.0, [&] { return MarkerAt(Course(0)); })) << "round again";
}

// Killed in flight: the fail panel, flight off, the fly button back, the marker at the same course 10 s later;
// the countdown's end after that changes nothing.
TEST_F(SideMissionsGamePlay, DeathFailsTheFlightAndTheSameCourseReturns) {
    LoadSideMissions();
    const int money = PlayerInfoManager::Money();
    Accept();
    Through(fly->currentLevelPar->GetChild(1)->position());
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, hero->transform()->position(), Vector3::forward, 0.0f);
    ASSERT_TRUE(PlayFor(3.0, [&] { return !fly->missionInProg; }));
    EXPECT_TRUE(fly->missionFailedPanel->activeSelf());
    EXPECT_FALSE(fly->missionContinousPanel->activeInHierarchy());
    EXPECT_FALSE(fly->ringTrigger->activeSelf());
    EXPECT_FALSE(hero->IsFlying());
    EXPECT_TRUE(FlyButtonOn());

    fly->timeController->TimeOver();
    EXPECT_FALSE(fly->missionCompletePanel->activeSelf());
    EXPECT_EQ(AppPreferences::GetInt(FlyMissionManager::prefKey, 0), 0) << "nothing stored on a failure";
    EXPECT_EQ(PlayerInfoManager::Money(), money);

    RunFor(9.0);
    EXPECT_FALSE(Marker()->activeSelf());
    EXPECT_TRUE(PlayFor(2.0, [&] { return MarkerAt(Course(0)); })) << "the same course";
}

// The countdown running out fails the mission the same way.
TEST_F(SideMissionsGamePlay, TheCountdownsEndFailsTheFlight) {
    LoadSideMissions();
    fly->ringCollectTime = 3;
    Accept();
    ASSERT_TRUE(PlayFor(5.0, [&] { return !fly->missionInProg; }));
    EXPECT_EQ(TimeShown(), "0:00");
    EXPECT_TRUE(fly->missionFailedPanel->activeSelf());
    EXPECT_FALSE(hero->IsFlying());
}

// A pass count that is no count reads 0 with one clear line: course 0 and the first reward.
TEST_F(SideMissionsGamePlay, ADamagedPassCountReadsAsAFreshProfile) {
    for (int damaged : {0, 1}) {
        SCOPED_TRACE(damaged ? "negative" : "text");
        if (damaged) {
            AppPreferences::SetInt(FlyMissionManager::prefKey, -7);
        } else {
            AppPreferences::SetString(FlyMissionManager::prefKey, "lots");
        }
        Engine::Testing::LogCapture log;
        LoadSideMissions();
        ASSERT_TRUE(PlayFor(8.0, [&] { return MarkerAt(Course(0)); }));
        EXPECT_EQ(fly->RewardForNextPass(), 150);
        EXPECT_EQ(log.Count("\"prefFlyMission\" holds", Engine::LogLevel::Warning), 1);
    }
}

// A course shorter than the ring pool is not offered, and the log names it.
TEST_F(SideMissionsGamePlay, AShortCourseIsNotOffered) {
    Engine::Testing::LogCapture log;
    LoadSideMissions();
    Engine::Transform* course = Course(0);
    while (course->childCount() > 5) Engine::Object::DestroyImmediate(course->GetChild(course->childCount() - 1)->gameObject());
    RunFor(6.0);
    EXPECT_FALSE(Marker()->activeSelf());
    EXPECT_TRUE(log.Contains("course \"Course_0\" has 5 points", Engine::LogLevel::Error));
}

// Eight disks; the first rampage asks for 10 kills, pays its panel's $100 once, keeps the disk hidden for good
// (also after a restart), and its standing enemies go 4 s later. One disk passed of eight still asks for 10.
TEST_F(SideMissionsGamePlay, ARampagePassedOnceStaysPassedAcrossARestart) {
    LoadSideMissions();
    ASSERT_EQ(rampage->rampagePointsPar->childCount(), 8);
    ASSERT_TRUE(PlayFor(5.0, [&] { return DisksShown() == 8; }));
    const int money = PlayerInfoManager::Money();
    AcceptRampage(0);
    EXPECT_EQ(rampage->descText->text(), "Kill 10 gang members in 2 minutes!");
    EXPECT_EQ(rampage->timerText->text(), "3:00");
    EXPECT_FALSE(Disk(0)->activeInHierarchy());
    EXPECT_FALSE(Disk(1)->activeInHierarchy()) << "the other disks are hidden while it runs";
    EXPECT_FALSE(Marker()->activeInHierarchy()) << "and the other families";

    // The opening wave: three groups, never at the side point nearest the disk, none on screen.
    ASSERT_TRUE(PlayFor(2.0, [&] { return groups->enemyGroupsActive.size() == 3; }));
    const Vector3 disk = Disk(0)->transform()->position();
    Engine::Transform* nearest = nullptr;
    for (int i = 0; i < groups->pointsContainer->childCount(); ++i) {
        Engine::Transform* p = groups->pointsContainer->GetChild(i);
        if (!nearest || Vector3::Distance(p->position(), disk) < Vector3::Distance(nearest->position(), disk)) nearest = p;
    }
    ASSERT_NE(nearest, nullptr);
    for (const auto& group : groups->enemyGroupsActive) {
        EXPECT_NE(group.spawnPoint.Get(), nearest);
        EXPECT_TRUE(groups->IsSpawnPointBehindPlayer(group.spawnPoint->position())) << group.spawnPoint->name();
        EXPECT_GE(group.enemies.size(), 2u);
    }

    // Nine fall; the groups keep coming; the tenth passes it while others still stand.
    KillUntil(9);
    const auto standingNow = [&] {
        std::vector<Engine::Ref<GameObject>> out;
        for (const auto& e : groups->spawnedEnemiesList) {
            auto* status = e ? e->GetComponent<Game::Enemy::HumanoidStatusNPC>() : nullptr;
            if (status && !status->Dead && e->activeInHierarchy()) out.push_back(e);
        }
        return out;
    };
    ASSERT_TRUE(PlayFor(8.0, [&] { return standingNow().size() >= 3; })) << "the cycle keeps groups in the field";
    ASSERT_TRUE(rampage->MissionRunning());
    std::vector<Engine::Ref<GameObject>> standing = standingNow();
    KillEnemy(standing.front().Get());
    Step();
    ASSERT_FALSE(rampage->MissionRunning());
    EXPECT_TRUE(rampage->missionCompletePanel->activeSelf());
    EXPECT_EQ(rampage->rewardText->text(), "Reward $100");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 100);
    EXPECT_EQ(RampageMissionManager::getPassedRampages(), 1);
    EXPECT_TRUE(rampage->rampageBits->GetBit(0));
    EXPECT_EQ(rampage->KillTarget(), 10) << "(10 + 20 x 1/8) / 5 = 2.5 goes to 2";
    // Kills after the target count on the counter only.
    KillEnemy(standing[1].Get());
    Step();
    EXPECT_EQ(rampage->scoreText->text(), "11");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 100) << "completion once";
    standing.erase(standing.begin(), standing.begin() + 2);
    RunFor(3.5);
    EXPECT_TRUE(standing.back()->activeInHierarchy()) << "still standing before 4 s";
    RunFor(0.7);
    EXPECT_TRUE(groups->spawnedEnemiesList.empty());
    EXPECT_FALSE(standing.back()->activeInHierarchy()) << "gone 4 s after";
    EXPECT_EQ(DisksShown(), 7);

    // A restart: the passed disk stays hidden, the others come back.
    LoadSideMissions();
    ASSERT_TRUE(PlayFor(5.0, [&] { return DisksShown() == 7; }));
    EXPECT_FALSE(Disk(0)->activeInHierarchy());
    RunFor(2.0);
    EXPECT_EQ(DisksShown(), 7);
}

// Under two side points no group ever spawns (the nearest is never used): only the countdown or a death ends it.
TEST_F(SideMissionsGamePlay, UnderTwoSidePointsNoGroupSpawns) {
    Engine::Testing::LogCapture log;
    LoadSideMissions();
    auto* near = groups->kdtData.Get();
    GameObject* lone = CreateObject("LoneSidePoint");
    GameObject* point = CreateObject("Point");
    point->transform()->SetParent(lone->transform(), false);
    point->transform()->SetPosition(Disk(0)->transform()->position() + Vector3(0, 0, -20.0f));
    near->pointPar = lone->transform();
    near->multiPointPars.clear();
    near->init2();
    rampage->rampageTime = 8;
    AcceptRampage(0);
    RunFor(6.0);
    EXPECT_TRUE(groups->spawnedEnemiesList.empty());
    EXPECT_TRUE(log.Contains("spawn point not found", Engine::LogLevel::Error));
    EXPECT_TRUE(rampage->MissionRunning());
    ASSERT_TRUE(PlayFor(4.0, [&] { return !rampage->MissionRunning(); })) << "the countdown ends it";
    EXPECT_TRUE(rampage->missionFailedPanel->activeSelf());
    EXPECT_TRUE(Disk(0)->activeInHierarchy()) << "to be tried again";
    EXPECT_EQ(RampageMissionManager::getPassedRampages(), 0);
}

// The hero's death fails a rampage: enemies cleared at once, the disk back.
TEST_F(SideMissionsGamePlay, DeathFailsTheRampageAndClearsItsEnemies) {
    LoadSideMissions();
    AcceptRampage(0);
    ASSERT_TRUE(PlayFor(2.0, [&] { return !groups->spawnedEnemiesList.empty(); }));
    hero->OnHit(DamageType::Bullet, nullptr, 10.0f * hero->Health.Max, hero->transform()->position(), Vector3::forward, 0.0f);
    ASSERT_TRUE(PlayFor(3.0, [&] { return !rampage->MissionRunning(); }));
    EXPECT_TRUE(groups->spawnedEnemiesList.empty());
    EXPECT_TRUE(rampage->missionFailedPanel->activeSelf());
    EXPECT_TRUE(Disk(0)->activeSelf());
    EXPECT_FALSE(rampage->rampageBits->GetBit(0));
}

// A disk and then the fly marker within 1.2 s: the one offer of the disk.
TEST_F(SideMissionsGamePlay, ADiskThenTheFlyMarkerWithinTheDampingOpenOneOffer) {
    LoadSideMissions();
    ASSERT_TRUE(PlayFor(6.0, [&] { return Disk(0)->activeInHierarchy() && Marker()->activeInHierarchy(); }));
    PlaceHero(Disk(0)->transform()->position() + Vector3(0, 0.2f, 0));
    ASSERT_TRUE(PlayFor(0.5, [&] { return rampage->missionStartPanel->activeSelf(); }));
    PlaceHero(Marker()->transform()->position() + Vector3(0, 0.2f, 0));
    RunFor(0.5);
    EXPECT_FALSE(fly->missionStartPanel->activeSelf());
    EXPECT_EQ(std::string(rampage->currentDisk->name()), "Disk_0");
}
