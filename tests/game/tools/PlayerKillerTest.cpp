// The developer kill key and the hero switch buttons, on a hero among the play scene's managers.
#include "game/tools/debug/PlayerKiller.h"
#include "game/tools/debug/PlayerSwitchTest.h"

#include "tests/game/hero/HeroWorld.h"
#include "tests/game/hero/PlayerWorld.h"
#include "tests/support/InputDriver.h"

#include "engine/core/GameObject.h"

using Engine::KeyCode;
using Game::Tools::PlayerKiller;
using Game::Tools::PlayerSwitchTest;

namespace {

// The debug components are run beside a living hero: the kill key comes through simulated input
// and one step, the buttons through SendMessage or a direct call. Results are read from the hero,
// the player manager and the log. The kill tests use this fixture's hero and manager, while the
// switch tests run on PlayerWorld and add a second hero as the template.
class PlayerKillerTest : public HeroTest::HeroWorld {
protected:
    Engine::Testing::InputDriver input{kStep};
};

TEST_F(PlayerKillerTest, TheKillKeyKillsTheHeroOnItsPress) {
    CreateWith<PlayerKiller>("Killer");
    Engine::InputSimulation::PressKey(KeyCode::KeypadMinus);
    Step();
    EXPECT_TRUE(hero->IsDead()) << "on the press, not the release";
    Engine::InputSimulation::ReleaseKey(KeyCode::KeypadMinus);
}

TEST_F(PlayerKillerTest, WithoutAPlayerManagerTheButtonLogsOneLine) {
    auto* killer = CreateWith<PlayerKiller>("Killer");
    // The manager is destroyed at once, not at the end of a frame, so the message sent next
    // already finds none.
    Engine::Object::DestroyImmediate(players);
    Engine::Testing::LogCapture log;
    killer->gameObject()->SendMessage("KillPlayer", {}, true);
    EXPECT_EQ(log.Count("PlayerKiller"), 1);
    EXPECT_FALSE(hero->IsDead());
}

using PlayerSwitchTestTest = HeroTest::PlayerWorld;

TEST_F(PlayerSwitchTestTest, TheButtonsSwitchToTheTemplateAndBack) {
    Engine::GameObject* robot = BuildHero("Robot", {0, 0, 0})->gameObject();
    // The template is an object in the scene, so it is switched off to leave the original hero as
    // the active one until the switch.
    robot->SetActive(false);
    auto* test = CreateWith<PlayerSwitchTest>("Switch");
    test->NewPlayerPref = robot;
    test->gameObject()->SendMessage("StartTest", {}, true);
    Step();
    ASSERT_NE(players->Player.Get(), nullptr);
    EXPECT_NE(players->Player.Get(), hero);
    // The old hero is only switched off, not destroyed; StopTest needs it to switch back to.
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    test->gameObject()->SendMessage("StopTest", {}, true);
    Step();
    EXPECT_EQ(players->Player.Get(), hero);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
}

TEST_F(PlayerSwitchTestTest, WithoutATemplateOrAManagerTheButtonsLogOneLineEach) {
    auto* test = CreateWith<PlayerSwitchTest>("Switch");
    Engine::Testing::LogCapture log;
    test->StartTest();
    EXPECT_EQ(log.Count("no hero template"), 1);
    Engine::Object::DestroyImmediate(players);
    // The template is still unset here, yet StartTest must report the manager, so that check comes
    // first. StopTest adds the second line.
    test->StartTest();
    test->StopTest();
    EXPECT_EQ(log.Count("no player manager"), 2);
}

}  // namespace
