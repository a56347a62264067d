// Effect helpers: switching off after a delay (0: in the first frame), after a time that is never reset, five
// seconds after each enabling; a rotor; a set of particle systems with one missing.
#include "game/interface/hud/TriggerableVFX.h"
#include "game/interface/quality/DelayedDisableObject.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using Engine::GameObject;

namespace {

// Checks small effect components by setting their fields, running the world for a known time and
// reading back the object's state. The timing tests bracket a limit, looking shortly before and
// shortly after it. Where a component could act as soon as it is enabled, the object is kept
// inactive until its fields are set. The last two tests look at a rotation speed and at a list of
// particle systems that contains a null entry.
class EffectHelpersTest : public Engine::Testing::TestWorld {};

}  // namespace

TEST_F(EffectHelpersTest, ADelayedSwitchOffWithNoDelayGoesInItsFirstFrame) {
    struct Case {
        float delay;
        double before;  // still on after this long
        double after;   // off after this long
    };
    // With delay 0.5 the object is on at 0.45 s and off after 0.10 s more, at 0.55 s. With delay 0
    // a run of 0.02 s has to be enough.
    for (const Case& c : {Case{0.0f, 0.0, 0.02}, Case{0.5f, 0.45, 0.55}}) {
        GameObject* go = CreateObject("Effect");
        go->SetActive(false);
        go->AddComponent<Game::Particles::DelayedDisableObject>()->Delay = c.delay;
        go->SetActive(true);
        // A delay of zero leaves no earlier moment at which the object must still be on, so that
        // check is skipped.
        if (c.before > 0.0) {
            RunFor(c.before);
            EXPECT_TRUE(go->activeSelf()) << c.delay;
        }
        RunFor(c.after - c.before);
        EXPECT_FALSE(go->activeSelf()) << c.delay;
    }
}

TEST_F(EffectHelpersTest, ATimedSwitchOffIsNotResetByEnablingAgain) {
    GameObject* go = CreateObject("Notice");
    go->SetActive(false);
    go->AddComponent<Game::UI::Deactivate>()->time = 1.0f;
    go->SetActive(true);
    RunFor(0.9);
    EXPECT_TRUE(go->activeSelf());
    // The total is now 1.1 s, past the limit of 1.0 s. The time used up stays counted, which is
    // why one frame is enough after the object is enabled again.
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    Step();
    EXPECT_FALSE(go->activeSelf()) << "timed out once: off in its first frame";

    GameObject* instant = CreateObject("Instant");
    instant->SetActive(false);
    instant->AddComponent<Game::UI::Deactivate>()->time = 0.0f;
    instant->SetActive(true);
    // No frame runs between enabling and this check, so the switch-off has to happen inside
    // SetActive itself.
    EXPECT_FALSE(instant->activeSelf()) << "below 0.01 s: at once";
}

TEST_F(EffectHelpersTest, TheFiveSecondSwitchOffCountsAgainFromEachEnabling) {
    GameObject* go = CreateObject("Flash");
    go->AddComponent<Game::UI::TurnOffIn10sec>();
    // The second round starts from the SetActive at the end of the first. Still being on 4.9 s
    // later shows that the count began again from zero.
    for (int round = 0; round < 2; ++round) {
        RunFor(4.9);
        EXPECT_TRUE(go->activeSelf()) << round;
        RunFor(0.2);
        EXPECT_FALSE(go->activeSelf()) << round;
        go->SetActive(true);
    }
}

TEST_F(EffectHelpersTest, TheRotorSpinsOnlyWhileSwitchedOn) {
    GameObject* wings = CreateObject("Wings");
    auto* heli = CreateWith<Game::UI::DyHeli>("Heli");
    heli->wings = wings->transform();
    heli->axis = {0, 1, 0};
    heli->speed = 90.0f;
    // The switch has not been set yet, so half a second must leave the angle at 0. After it is
    // set, the same half second at 90 degrees per second gives 45.
    RunFor(0.5);
    EXPECT_NEAR(wings->transform()->eulerAngles().y, 0.0f, 1e-3f);
    heli->enabledB = true;
    RunFor(0.5);
    EXPECT_NEAR(wings->transform()->eulerAngles().y, 45.0f, 0.5f);
}

TEST_F(EffectHelpersTest, AnEffectWithAMissingSystemPlaysTheOthersAndSaysSoOnce) {
    auto* a = CreateWith<Engine::ParticleSystem>("A");
    GameObject* go = CreateObject("Vfx");
    auto* vfx = go->AddComponent<Game::UI::TriggerableVFX>();
    // The null entry comes first, so the component has to get past it to reach the system that
    // exists.
    vfx->ParticleSystems = {nullptr, a};
    Engine::Testing::LogCapture log;
    Step();  // its first update stops them all
    EXPECT_FALSE(a->isPlaying());
    vfx->StartVFX();
    EXPECT_TRUE(a->isPlaying());
    vfx->StopVFX();
    // A second start meets the same null entry again, and the count must still be 1 after the stop
    // at the first update, two starts and a stop.
    vfx->StartVFX();
    EXPECT_EQ(log.Count("particle system of the effect is missing"), 1);
}
