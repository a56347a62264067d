// The hero's death through the player loop: the bill, the point he wakes at and the cause the quest hub hears,
// one sequence per death, the typed message on real time, a failing step, a replacement sequence, the police
// calmed and the enemies around him cleared, and the special ragdolls by damage type.
#include "tests/game/hero/PlayerWorld.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/PlayerDieManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "tests/support/MessageLog.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ZoneMissionManager.h"

#include "engine/core/Error.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Game::Enemy::BaseStatusNPC;

using Game::Missions::ZoneMissionManager;

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::GamePlayManager;
using Game::GlobalComponent::gpStarter;

using namespace HeroTest;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::Relations;
using Game::GlobalComponent::Qwest::DethType;
using Game::UI::UniversalYesNoPanel;

namespace {

// Counting this log line is how the tests see that the weapon was taken. The text must match the
// logged one exactly, spelling included, and the tests that count it turn the debug output on
// first.
constexpr const char* kLostWeaponLine = "Need implement this function in weapon controlle";

// Adds money, a message log, the message text and the wake-up points to the player world. A
// typical test kills the hero, waits for the quest hub's report and then checks what the sequence
// left behind.
class PlayerDieManagerTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // A static flag that the death sequence itself switches, so it must not carry over from
        // another test.
        UniversalYesNoPanel::CanShow = true;
        money = CreateWith<PlayerInfoManager>("PlayerInfo");
        money->SetInfoValue(PlayerInfoType::Money, 0);
        log = Engine::Testing::CreateMessageLog();
        // Long enough for the lines to stay countable: three deaths waited for up to 20 s each
        // take at most 60 s.
        log->MessageLifeTime = 100.0f;

        deaths->Links.DeadMessageText = Engine::RectTransform::Create("DeadMessage")->gameObject()->AddComponent<Engine::UI::Text>();
        deaths->DeadMessage = "Down";
        hospital = Point("Hospital", {40, 0, 40});
        police = Point("Police", {-40, 0, 40});
        deaths->HospitalRessurectPoint = hospital;
        deaths->PoliceRessurectPoint = police;
        deaths->Ports = {Point("Port West", {-150, 0, 0}), Point("Port East", {150, 0, 0})};
    }
    // Static flags outlive the fixture, so they go back to their defaults even when a test stops
    // early.
    void TearDown() override {
        GamePlayManager::ShowDebugs = false;
        UniversalYesNoPanel::CanShow = true;
        PlayerWorld::TearDown();
    }

    Engine::GameObject* Point(const char* name, const Vector3& at) {
        Engine::GameObject* point = CreateObject(name);
        point->transform()->SetPosition(at);
        return point;
    }
    // Only the faction is set, as that is what the choice of wake-up point is tested against.
    HitEntity* Attacker(Faction faction) {
        HitEntity* attacker = MakeEntity("Attacker");
        attacker->Faction = faction;
        return attacker;
    }
    // A final hit of that kind, from a physics step.
    void Kill(DamageType type, HitEntity* attacker = nullptr) {
        int died = 0;
        auto counted = deaths->PlayerDiedEvent += [&died](float) { ++died; };
        // Ten times his maximum health makes the hit final whatever health he has left.
        HitInStep([=, this] { hero->OnHit(type, attacker, 10.0f * hero->Health.Max, At(), Vector3::forward, 0.0f); });
        // The handler refers to the local counter, so it must be removed before this method
        // returns.
        deaths->PlayerDiedEvent.Remove(counted);
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_EQ(died, 1) << "he died";
    }
    // Frames until the quest hub hears the cause (or 20 s).
    void UntilReported() {
        // Compares with the count at the start, so it also works for a second or third death in
        // one test. Running out of frames is not reported here; callers check the result
        // themselves.
        const std::size_t before = events->deaths.size();
        for (int frame = 0; frame < 1000 && events->deaths.size() == before; ++frame) Step();
    }
    float BlackScreen() const { return deaths->Links.BlackScreen->color().a; }
    std::string Message() const { return deaths->Links.DeadMessageText->text(); }

    PlayerInfoManager* money = nullptr;
    Game::GlobalComponent::InGameLogManager* log = nullptr;
    Engine::GameObject* hospital = nullptr;
    Engine::GameObject* police = nullptr;
};

}  // namespace

TEST_F(PlayerDieManagerTest, HeWakesWhereHisLastHitSendsHimAndTheQuestHubHearsHow) {
    struct Case {
        const char* what;
        DamageType type;
        std::optional<Faction> attacker;
        Vector3 diesAt;
        bool noPorts;
        const char* wakesAt;
        DethType cause;
        bool losesWeapon;
    };
    // Drowning picks the nearer port: from (100, 0, 10) the east one is about 51 m away and the
    // west one about 250 m. In the second case the west port is about 127 m away and still wins
    // over the police point at about 54 m, because drowning goes to a port whenever there is one.
    // Without ports the hospital takes over.
    const Case cases[] = {
        {"drowned far from every port", DamageType::Water, std::nullopt, {100, 0, 10}, false, "Port East", DethType::Drowing, true},
        {"drowned nearer the west port", DamageType::Water, std::nullopt, {-60, 0, 90}, false, "Port West", DethType::Drowing, true},
        {"drowned with no port", DamageType::Water, std::nullopt, {100, 0, 10}, true, "Hospital", DethType::Drowing, true},
        {"shot by a police officer", DamageType::Bullet, Faction::Police, {0, 0, 0}, false, "Police", DethType::Shooting, true},
        {"run over by a civilian", DamageType::Collision, Faction::Civilian, {0, 0, 0}, false, "Hospital", DethType::Falling, false},
        {"blown up", DamageType::Explosion, std::nullopt, {0, 0, 0}, false, "Hospital", DethType::Explosion, false},
        {"killed outright", DamageType::Instant, Faction::Gang, {0, 0, 0}, false, "Hospital", DethType::None, false},
    };
    GamePlayManager::ShowDebugs = true;
    // A copy to restore from, since one case empties the list.
    const auto ports = deaths->Ports;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deaths->Ports = c.noPorts ? decltype(ports){} : ports;
        // He is moved after waking from the previous case, and a step runs before the next hit.
        hero->transform()->SetPosition(c.diesAt);
        Step();
        Engine::Testing::LogCapture lines;
        Kill(c.type, c.attacker ? Attacker(*c.attacker) : nullptr);
        UntilReported();
        ASSERT_FALSE(events->deaths.empty());
        EXPECT_EQ(events->deaths.back(), c.cause);
        EXPECT_FALSE(hero->Dead);
        EXPECT_TRUE(hero->gameObject()->activeSelf());
        // Found by name, so the names in the table must match those given to the points in the
        // setup.
        const Vector3 point = Engine::GameObject::Find(c.wakesAt)->transform()->position();
        EXPECT_LT(Vector3::Distance(At(), point), 0.5f) << "at " << At().x << ", " << At().z;
        // The capture starts anew for each case, so the count is either one or zero.
        EXPECT_EQ(lines.Count(kLostWeaponLine), c.losesWeapon ? 1 : 0);
        EXPECT_FALSE(lines.Contains("", Engine::LogLevel::Error));
    }
}

TEST_F(PlayerDieManagerTest, WithoutLostWeaponAfterDeadNobodyLosesHisWeapon) {
    deaths->LostWeaponAfterDead = false;
    GamePlayManager::ShowDebugs = true;
    // The two kinds of death that cost him his weapon by default, so a count of zero can only come
    // from the switched-off option.
    const std::pair<DamageType, std::optional<Faction>> cases[] = {{DamageType::Water, std::nullopt},
                                                                  {DamageType::Bullet, Faction::Police}};
    for (const auto& [type, faction] : cases) {
        Engine::Testing::LogCapture lines;
        Kill(type, faction ? Attacker(*faction) : nullptr);
        UntilReported();
        EXPECT_FALSE(hero->Dead);
        EXPECT_EQ(lines.Count(kLostWeaponLine), 0);
    }
}

TEST_F(PlayerDieManagerTest, HePaysTheHospitalUpToItsCostAndTheLogShowsTheLoss) {
    struct Case {
        int has, left;
        const char* line;
    };
    // The hospital asks for 1000 but takes no more than he has: 300 leaves 0 and logs -300, and
    // 5000 leaves 4000. With nothing to pay, no line appears at all.
    const Case cases[] = {{300, 0, "-300 money"}, {0, 0, nullptr}, {5000, 4000, "-1000 money"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.has);
        // The log keeps the lines of earlier cases, so only the growth is checked.
        const std::size_t before = Engine::Testing::MessageLines(*log).size();
        money->SetInfoValue(PlayerInfoType::Money, c.has);
        Kill(DamageType::Bullet);
        UntilReported();
        EXPECT_EQ(money->GetInfoValue(PlayerInfoType::Money), c.left);
        const std::vector<std::string> lines = Engine::Testing::MessageLines(*log);
        if (c.line) {
            ASSERT_EQ(lines.size(), before + 1);
            EXPECT_EQ(lines.back(), c.line);
        } else {
            EXPECT_EQ(lines.size(), before);
        }
    }
}

TEST_F(PlayerDieManagerTest, TwoDeathsInOneFrameRunOneSequenceAndFailTheMissionEachTime) {
    Engine::GameObject* flow = CreateObject("GameFlow");
    // Kept inactive until the starter has its character and its mission manager, so neither
    // component comes to life half linked.
    flow->SetActive(false);
    auto* starter = flow->AddComponent<gpStarter>();
    starter->Characters = {hero->transform()};
    auto* missions = flow->AddComponent<ZoneMissionManager>();
    starter->levelMissionsManager = missions;
    Engine::GameObject* missionZone = CreateObject("Zone", flow);
    flow->SetActive(true);
    Game::GlobalComponent::PoolManager::missionInProgress = true;
    int died = 0, resurrected = 0;
    deaths->PlayerDiedEvent += [&](float) { ++died; };
    deaths->PlayerResurrectEvent += [&](float) { ++resurrected; };

    // The running zone mission: each death while it runs fails it.
    auto* zone = missionZone->AddComponent<Game::Missions::Mission_Zone>();
    ASSERT_EQ(Game::Missions::Mission_Zone::curLevelHandler.Get(), zone);
    ZoneMissionManager::missionIn_ProgressS = true;
    // Called directly rather than through a hit, and with no step before the second call, so both
    // deaths fall in one frame.
    deaths->OnPlayerDie();
    EXPECT_TRUE(zone->failFlag);
    EXPECT_FALSE(ZoneMissionManager::missionIn_ProgressS);
    // The first failure ended the mission, so its state is put back to running by hand; otherwise
    // the second call would have nothing to fail.
    zone->refreshFunc();
    zone->gameObject()->SetActive(true);
    Game::GlobalComponent::PoolManager::missionInProgress = true;
    ZoneMissionManager::missionIn_ProgressS = true;
    deaths->OnPlayerDie();
    EXPECT_TRUE(zone->failFlag) << "the mission fails on the repeated call too";
    EXPECT_FALSE(ZoneMissionManager::missionIn_ProgressS);
    // The repeated call fails the mission but raises no second death event, since the sequence is
    // already under way.
    EXPECT_EQ(died, 1);
    UntilReported();
    EXPECT_EQ(resurrected, 1);
    EXPECT_EQ(events->deaths.size(), 1u);
    // Ten more seconds leave time for a second sequence to report, had one been started.
    RunFor(10.0);
    EXPECT_EQ(events->deaths.size(), 1u) << "one sequence, one report";
    // A static flag that the teardown here does not reset.
    Game::GlobalComponent::PoolManager::missionInProgress = false;
}

TEST_F(PlayerDieManagerTest, TheMessageIsTypedAndErasedOnRealTimeWhileTheGameIsPaused) {
    Kill(DamageType::Bullet);
    // Paused only after the kill, because the hit is delivered from a physics step. From here on,
    // any wait on game time stands still.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<std::pair<double, std::string>> texts;
    std::vector<float> fade;
    float darkWhenTyped = 0.0f;
    bool dialogsShutWhileTyping = false;
    // At 0.02 s a frame this covers 8 s of real time, enough for the typing, the pause, the
    // erasing and the fade.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        fade.push_back(BlackScreen());
        // Records a text only when it changes. The first entry waits for something other than the
        // empty text, so the blank start is not counted while the blank end is.
        if (texts.empty() ? !Message().empty() : Message() != texts.back().second) {
            texts.emplace_back(Engine::Time::realtimeSinceStartupAsDouble(), Message());
            if (texts.size() == 1) {
                dialogsShutWhileTyping = !UniversalYesNoPanel::CanShow;
                darkWhenTyped = BlackScreen();
            }
        }
    }
    const std::vector<std::string> expected = {"D", "Do", "Dow", "Down", "Dow", "Do", "D", ""};
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i].second, expected[i]);
    // The tolerance is just over one 0.02 s frame, as a change can only be seen on a frame.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(texts[i].first - texts[i - 1].first, 0.2, 0.021) << i;
    EXPECT_NEAR(texts[4].first - texts[3].first, 0.2 + 1.0, 0.021) << "the last letter's wait, then the whole message's";
    for (std::size_t i = 5; i < expected.size(); ++i) EXPECT_NEAR(texts[i].first - texts[i - 1].first, 0.1, 0.021) << i;
    EXPECT_TRUE(dialogsShutWhileTyping);

    // The black screen rose by 0.1 a frame until dark, and after the text fell by 0.2 a frame.
    EXPECT_NEAR(fade[1] - fade[0], 0.1f, 1e-4f);
    EXPECT_GE(darkWhenTyped, 1.0f - 1e-4f);
    // Searching backwards finds the last of equal maxima. The base of a reverse iterator points
    // one past its element, hence the minus one. For 1, 1, 0.8, 0.6 this gives the second 1, and
    // the check below compares 0.8 with 0.6.
    const auto top = std::max_element(fade.rbegin(), fade.rend()).base() - 1;  // the last dark frame
    // Must come before the reads below, which would pass the end if the screen were still dark in
    // the last frames.
    ASSERT_LT(top + 2, fade.end());
    EXPECT_NEAR(*(top + 1) - *(top + 2), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(fade.back(), 0.0f);
    EXPECT_FALSE(hero->Dead) << "resurrected behind the black screen";
    EXPECT_FALSE(deaths->deadEventTriggered);
    EXPECT_TRUE(UniversalYesNoPanel::CanShow);
    EXPECT_TRUE(events->deaths.empty()) << "the report waits on game time";

    Engine::Time::SetTimeScale(1.0f);
    // The report comes two seconds of game time after the rest: not yet at 1.9 s, but by 2.1 s.
    // The paused frames before did not count towards it.
    RunFor(1.9);
    EXPECT_TRUE(events->deaths.empty());
    RunFor(0.2);
    EXPECT_EQ(events->deaths, (std::vector<DethType>{DethType::Shooting}));
}

TEST_F(PlayerDieManagerTest, AFailingStepIsLoggedAndTheSequenceStillReArmsAllowsDialogsAndFadesOut) {
    // The listener stays subscribed, so the second death below meets the same failure again.
    deaths->PlayerResurrectEvent += [](float) { throw Engine::Error("the hospital is closed"); };
    Engine::Testing::LogCapture lines;
    Kill(DamageType::Bullet);
    UntilReported();
    EXPECT_TRUE(lines.Contains("resurrecting the hero failed: the hospital is closed", Engine::LogLevel::Error));
    EXPECT_FALSE(deaths->deadEventTriggered);
    EXPECT_TRUE(UniversalYesNoPanel::CanShow);
    EXPECT_FLOAT_EQ(BlackScreen(), 0.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(events->deaths.size(), 1u);

    // Kill asserts that the death event was raised, so it would already fail here if the manager
    // had not been armed again.
    Kill(DamageType::Bullet);
    UntilReported();
    EXPECT_EQ(events->deaths.size(), 2u) << "the next death is handled again";
}

TEST_F(PlayerDieManagerTest, ADeathWithNothingListeningOrLinkedStillRunsItsSequence) {
    Engine::DestroyImmediate(quests);
    Engine::DestroyImmediate(log->gameObject());
    Engine::DestroyImmediate(money->gameObject());
    // Clears the message text and the black screen together, so the sequence has nothing to draw
    // on.
    deaths->Links = {};
    Engine::Testing::LogCapture lines;
    Kill(DamageType::Bullet);
    // With the quest hub destroyed there is no report to wait for, so a fixed ten seconds runs
    // instead.
    RunFor(10.0);
    EXPECT_FALSE(hero->Dead);
    EXPECT_LT(Vector3::Distance(At(), hospital->transform()->position()), 0.5f);
    EXPECT_FALSE(deaths->deadEventTriggered);
    EXPECT_FALSE(lines.Contains("", Engine::LogLevel::Error));
}

TEST_F(PlayerDieManagerTest, AReplacementSequenceRunsInsteadAndMustReArmTheManagerItself) {
    int runs = 0;
    // The routine counts before its first wait, so a start shows in the counter without a step. It
    // refers to a local variable of the test.
    deaths->SetPlayerDieCoroutine([&]() -> Engine::Routine {
        ++runs;
        co_await Engine::NextFrame();
    });
    deaths->OnPlayerDie();
    Step();
    deaths->OnPlayerDie();
    EXPECT_EQ(runs, 1) << "not re-armed";
    // The replacement does not re-arm the manager, and until someone does, further deaths start
    // nothing.
    deaths->ResetDeadEventTriggered();
    deaths->OnPlayerDie();
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(BlackScreen(), 0.0f) << "the manager's own sequence never ran";

    // An empty function brings the built-in sequence back. The re-arming below is still needed, as
    // the second replacement run left the manager triggered.
    deaths->SetPlayerDieCoroutine({});
    deaths->ResetDeadEventTriggered();
    Kill(DamageType::Bullet);
    Step(2);
    EXPECT_GT(BlackScreen(), 0.0f) << "its own sequence is back";
}

TEST_F(PlayerDieManagerTest, TheDeathCalmsThePoliceAndTheirFriendsAndClearsTheEnemiesAround) {
    auto* factions = CreateWith<FactionsManager>("Factions");
    // The only friendship in the list is between police and military, so the gang serves as the
    // control that must stay hostile.
    factions->NpcRelationsList = {{Faction::Police, Faction::Military, Relations::Friendly}};
    factions->ChangePlayerRelations(Faction::Police, Relations::Hostile);
    factions->ChangePlayerRelations(Faction::Military, Relations::Hostile);
    factions->ChangePlayerRelations(Faction::Gang, Relations::Hostile);

    // The clean-up takes NPCs and vehicles back, nothing else.
    Engine::Templates::Register("PooledNpc", [](Engine::GameObject& root) { root.AddComponent<BaseStatusNPC>(); });
    Engine::GameObject* npc = Engine::Templates::Get("PooledNpc");
    // Takes an NPC from the pool, gives it health and registers it, so that the clean-up can find
    // it as a living entity.
    auto spawn = [&](const Vector3& at) {
        Engine::GameObject* taken = pools->GetFromPool(npc, at);
        auto* entity = taken->GetComponent<HitEntity>();
        entity->Initialization(true);
        entity->Health.Setup(100, 100);
        Game::Character::Extras::EntityManager::Instance().Register(entity);
        return taken;
    };
    // From the origin, where he dies, this is about 141 m away and the next one about 212 m, so
    // the clean-up radius must lie between them.
    Engine::GameObject* near = spawn({100, 0, 100});
    Engine::GameObject* far = spawn({150, 0, 150});

    Kill(DamageType::Bullet);
    // The relations change with the death itself, before the sequence has run; the clean-up is
    // only checked after the report.
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Police), Relations::Neutral) << "the wanted level ends";
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Military), Relations::Neutral);
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Gang), Relations::Hostile);
    UntilReported();
    EXPECT_FALSE(near->activeSelf()) << "141 m away: back in its pool";
    // No prefab is known for it any more, which shows that the pool took it back and that it was
    // not merely switched off.
    EXPECT_EQ(pools->PrefabOf(near), nullptr);
    EXPECT_TRUE(far->activeSelf()) << "212 m away";
}

TEST_F(PlayerDieManagerTest, TheSpecialRagdollIsTheFirstForTheDamageType) {
    Engine::GameObject* burnt = CreateObject("Burnt");
    Engine::GameObject* soaked = CreateObject("Soaked");
    Engine::GameObject* later = CreateObject("Later");
    // Two entries share the explosion type, so list order decides: the later one is never
    // returned. A type without an entry gives null.
    deaths->RagdolChangers = {{DamageType::Explosion, burnt}, {DamageType::Water, soaked}, {DamageType::Explosion, later}};
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Explosion), burnt);
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Water), soaked);
    EXPECT_EQ(deaths->GetSpecificRagdoll(DamageType::Bullet), nullptr);
}
