// Traffic lights on the global clock: the halved end phases repeated at each turn, the opposite phase of
// RedFirst, picking up the clock's colour when enabled, and the lit colour's objects switched.
#include "game/city/traffic/TrafficLight.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <map>

using Game::Traffic::TrafficLight;

using Engine::GameObject;
using Color = TrafficLight::TrafficLightColor;

namespace {

class TrafficLightTest : public Engine::Testing::TestWorld {
protected:
    // Red 20, Yellow 4, Green 20 with one object per colour.
    TrafficLight* MakeLight(bool redFirst) {
        GameObject* root = CreateObject("Light");
        root->SetActive(false);
        auto* light = root->AddComponent<TrafficLight>();
        light->RedFirst = redFirst;
        for (auto [color, time] : {std::pair{Color::Red, 20.0f}, std::pair{Color::Yellow, 4.0f}, std::pair{Color::Green, 20.0f}}) {
            GameObject* bulb = CreateObject("Bulb", root);
            light->LightAndObjects.push_back({color, time, {bulb}});
        }
        root->SetActive(true);
        return light;
    }
    static bool Lit(const TrafficLight* light, Color color) {
        return light->LightAndObjects[static_cast<std::size_t>(color)].Objects[0]->activeSelf();
    }
};

}  // namespace

TEST_F(TrafficLightTest, EndPhasesAreHalvedAndRepeatedSoEachColourShowsItsFullTime) {
    TrafficLight* light = MakeLight(true);
    TrafficLight* other = MakeLight(false);
    EXPECT_FLOAT_EQ(light->cycleTime, 24.0f);
    // Colour every second over two cycles, from the clock's start.
    std::map<Color, int> seconds;
    int together = 0;
    for (int s = 0; s < 48; ++s) {
        RunFor(1.0);
        ++seconds[light->currentTrafficLight];
        if (light->currentTrafficLight == Color::Green) {
            EXPECT_EQ(other->currentTrafficLight, Color::Red) << s;
        }
        if (light->currentTrafficLight == Color::Yellow && other->currentTrafficLight == Color::Yellow) ++together;
        EXPECT_TRUE(Lit(light, light->currentTrafficLight));
        EXPECT_EQ(Lit(light, Color::Red), light->currentTrafficLight == Color::Red);
    }
    EXPECT_NEAR(seconds[Color::Red], 20, 1);
    EXPECT_NEAR(seconds[Color::Green], 20, 1);
    EXPECT_NEAR(seconds[Color::Yellow], 8, 1);
    EXPECT_GE(together, 6) << "both are yellow together";
}

TEST_F(TrafficLightTest, AnEnabledLightShowsTheColourOfTheClock) {
    RunFor(30.0);
    // Cycle 24: n = 1 (odd), phase 6; with RedFirst walked downwards, Green (10 s) holds 4 more seconds.
    TrafficLight* light = MakeLight(true);
    EXPECT_EQ(light->currentTrafficLight, Color::Green);
    EXPECT_NEAR(light->currentSignalLength, 4.0f, 0.05f);
    EXPECT_FALSE(light->redPhase);
    RunFor(3.9);
    EXPECT_EQ(light->currentTrafficLight, Color::Green);
    RunFor(0.2);
    EXPECT_EQ(light->currentTrafficLight, Color::Yellow);
    // Switched off and on again: it picks up the clock, not where it stopped.
    light->gameObject()->SetActive(false);
    RunFor(20.0);
    light->gameObject()->SetActive(true);
    float remaining = 0.0f;
    bool phase = false;
    const float t = Engine::Time::time();
    const int n = static_cast<int>(t / 24.0f);
    EXPECT_EQ(light->currentTrafficLight, light->CalculateCurrentColor(t - 24.0f * n, n % 2 == 0, remaining, phase));
}
