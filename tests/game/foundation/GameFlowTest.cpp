// The gameplay bootstrap and the game flow: the chosen hero, his maximum health from the remote setting, and
// the way from the first-run counters through the intro cutscene and the tutorial into regular play.
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/PSpawnPointManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using Game::Character::CharacterController::HeroRuvoPowerUps;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PSpawnPointManager;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;
using Game::GlobalComponent::gpStarter;

namespace {

// Scene built by hand for the bootstrap and the flow. What a test wants them to find, such as
// counters, the chosen hero or the health setting, has to be stored before Build, because the
// bootstrap does its work there. The flow makes its choice between cutscene, tutorial and regular
// play by the first Step after that.
class GameFlowTest : public Engine::Testing::TestWorld {
protected:
    // The scene as "GamePlay" holds it; the bootstrap and flow wake last.
    void Build() {
        // Both heroes start inactive, so an active one was switched on by the bootstrap. Their
        // health of 3000 out of 3000 lies below the default maximum of 3500, which lets a test
        // tell a raised maximum from a refill.
        for (int i = 0; i < 2; ++i) {
            GameObject* go = CreateObject("Hero" + std::to_string(i));
            go->SetActive(false);
            heroes.push_back(go->AddComponent<Player>());
            heroes.back()->Health.Setup(3000, 3000);
        }
        players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        powers = CreateWith<HeroRuvoPowerUps>("PowerUps");
        spawns = CreateWith<PSpawnPointManager>("Spawns");
        spawn = CreateObject("SpawnPoint")->transform();
        spawn->SetPosition({10, 0, 5});
        spawns->defaultSpawnPoint = spawn;
        spawns->playerT = heroes[0]->transform();
        spawns->playerComponent = heroes[0];
        // Looping over the members' addresses fills all four with one body. The roots start
        // inactive, so a test that finds one active knows the flow opened it.
        for (GameObject** root : {&cutscene, &tutorial, &traffic, &ads}) {
            *root = CreateObject("Root");
            (*root)->SetActive(false);
        }
        GameObject* flowObject = CreateObject("GameFlow");
        // The object stays inactive until both components have their fields. If it were active
        // from the start, they could wake before the heroes, managers and roots are assigned.
        flowObject->SetActive(false);
        starter = flowObject->AddComponent<gpStarter>();
        // Added in the order of heroes, so CharacterIndex can be used as an index into heroes.
        for (Player* hero : heroes) starter->Characters.emplace_back(hero->transform());
        starter->PM = players;
        starter->ruvoPowerUpManager = powers;
        flow = flowObject->AddComponent<GameFlowManagerExp>();
        flow->cutscene = cutscene;
        flow->tutorial = tutorial;
        flow->Traffic = traffic;
        flow->GP_AD_CONT = ads;
        flow->heroPowersManager = powers;
        flowObject->SetActive(true);
    }
    // All three signs must hold together. A false result therefore means only that at least one is
    // missing, which is why the first test also checks canPlayAds by itself.
    bool RegularPlay() const { return traffic->activeSelf() && ads->activeSelf() && powers->canPlayAds; }

    std::vector<Player*> heroes;
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    HeroRuvoPowerUps* powers = nullptr;
    PSpawnPointManager* spawns = nullptr;
    Engine::Transform* spawn = nullptr;
    GameObject* cutscene = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* traffic = nullptr;
    GameObject* ads = nullptr;
    gpStarter* starter = nullptr;
    GameFlowManagerExp* flow = nullptr;
};

}  // namespace

TEST_F(GameFlowTest, AFreshInstallPlaysHeroZeroWithTheCutsceneThenTheTutorialThenRegularPlay) {
    Build();
    EXPECT_EQ(gpStarter::instance(), starter);
    EXPECT_EQ(starter->CharacterIndex, 0);
    EXPECT_TRUE(heroes[0]->gameObject()->activeSelf());
    EXPECT_FALSE(heroes[1]->gameObject()->activeSelf());
    EXPECT_EQ(players->Player.Get(), heroes[0]);
    // No health setting is stored here, and the table further down gives 3500 for an empty text.
    // The maximum goes from 3000 to 3500 while the current value stays at 3000.
    EXPECT_FLOAT_EQ(heroes[0]->Health.Max, 3500.0f);
    EXPECT_FLOAT_EQ(heroes[0]->Health.Current, 3000.0f) << "the maximum rises without a refill";
    EXPECT_EQ(powers->player.Get(), heroes[0]->transform());
    Step();
    EXPECT_TRUE(cutscene->activeSelf());
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(RegularPlay());
    EXPECT_FALSE(powers->canPlayAds);
    EXPECT_EQ(flow->playerObj.Get(), heroes[0]->transform());

    // Ending the cutscene stores its counter and opens the tutorial within the same call; no Step
    // is needed in between.
    flow->cutsceneEndOrSkip();
    EXPECT_EQ(GameFlowSt::getICutscene(), 1);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(RegularPlay());

    // Only this test raises the tutorial counter by hand. The next one calls tutorialEnd without
    // it and still reaches regular play.
    GameFlowSt::incTutorial();
    flow->tutorialEnd();
    EXPECT_TRUE(RegularPlay());
    EXPECT_EQ(heroes[0]->transform()->position(), spawn->position());
}

TEST_F(GameFlowTest, CutsceneSeenTheTutorialStartsAtOnceAndHoldsRegularPlayBack) {
    GameFlowSt::setICutscene(1);
    Build();
    Step();
    EXPECT_FALSE(cutscene->activeSelf());
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(RegularPlay());
    flow->tutorialEnd();
    EXPECT_TRUE(RegularPlay());
}

TEST_F(GameFlowTest, BothCountersSetStartRegularPlayAndPlaceTheHeroWithHisStepOffForAMoment) {
    GameFlowSt::setICutscene(1);
    // A count of 3 passes as a finished tutorial, so the flow must not look for exactly 1.
    GameFlowSt::setTutorial(3);
    Build();
    Step();
    EXPECT_TRUE(RegularPlay());
    EXPECT_FALSE(cutscene->activeSelf());
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_EQ(heroes[0]->transform()->position(), spawn->position());
    EXPECT_EQ(spawns->current.Get(), spawn);
    // Only the Player component is off, and it has to be back on within the half second that
    // follows.
    EXPECT_FALSE(heroes[0]->enabled()) << "held while placed";
    RunFor(0.5);
    EXPECT_TRUE(heroes[0]->enabled());
}

TEST_F(GameFlowTest, TheMaximumHealthComesFromTheRemoteSettingWhenItIsAPositiveWholeNumber) {
    struct Case {
        const char* text;
        float health;
        bool logged;
    };
    // The empty text is the one fallback that logs nothing. The other refused texts log an error:
    // "12x" must not be read as 12, the space in " 7" is not skipped, and 99999999999 does not fit
    // a 32-bit integer.
    const Case cases[] = {{"", 3500, false}, {"5000", 5000, false}, {"abc", 3500, true}, {"-5", 3500, true},
                          {"0", 3500, true},  {"12x", 3500, true},  {" 7", 3500, true}, {"99999999999", 3500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Testing::LogCapture log;
        EXPECT_FLOAT_EQ(static_cast<float>(gpStarter::PlayerHealthFrom(c.text)), c.health);
        EXPECT_EQ(log.Contains("RemoteConfigPlayerHealth", Engine::LogLevel::Error), c.logged);
    }
    AppPreferences::SetString("RemoteConfigPlayerHealth", "5000");
    Build();
    EXPECT_FLOAT_EQ(heroes[0]->Health.Max, 5000.0f);
}

TEST_F(GameFlowTest, TheChosenHeroPlaysAndOneTheSceneLacksFallsBackToHeroZero) {
    struct Case {
        int chosen;
        int playing;
        bool logged;
    };
    // Two heroes exist, so 1 is valid, 7 lies past the end and -1 before the start. The last two
    // must play hero 0 and log an error.
    for (const Case& c : {Case{1, 1, false}, Case{7, 0, true}, Case{-1, 0, true}}) {
        SCOPED_TRACE(c.chosen);
        AppPreferences::SetInt("BirdSelect_User", c.chosen);
        Engine::Testing::LogCapture log;
        // Build appends to heroes. Without this, index 0 would still mean the hero from the first
        // round's scene.
        heroes.clear();
        Build();
        EXPECT_EQ(starter->CharacterIndex, c.playing);
        EXPECT_TRUE(heroes[static_cast<std::size_t>(c.playing)]->gameObject()->activeSelf());
        EXPECT_EQ(players->Player.Get(), heroes[static_cast<std::size_t>(c.playing)]);
        EXPECT_EQ(log.Contains("is not in the scene", Engine::LogLevel::Error), c.logged);
    }
}

TEST_F(GameFlowTest, WithoutItsRootsRegularPlayStillPlacesTheHero) {
    GameFlowSt::setICutscene(1);
    GameFlowSt::setTutorial(1);
    Engine::Testing::LogCapture log;
    Build();
    // The roots are taken away only after Build, and regularGP is then called directly instead of
    // through a Step.
    flow->Traffic = nullptr;
    flow->GP_AD_CONT = nullptr;
    // Moved to the origin, away from the spawn point at (10, 0, 5), so that the position check
    // proves regularGP placed him.
    heroes[0]->transform()->SetPosition({0, 0, 0});
    flow->regularGP();
    EXPECT_EQ(heroes[0]->transform()->position(), spawn->position());
    EXPECT_TRUE(log.Contains("no traffic root", Engine::LogLevel::Error));
}
