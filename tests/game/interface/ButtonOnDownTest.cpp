// Press and release events of a held control: down on the press, up on the release, even when the finger
// slides off before lifting (a button's click would not come then).
#include "game/interface/ButtonOnDown.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using Game::UI::ButtonOnDown;
using Game::UI::ButtonOnUp;

namespace {

class ButtonOnDownTest : public Engine::Testing::UiTest {};

TEST_F(ButtonOnDownTest, DownOnThePressAndUpOnTheReleaseOffTheElement) {
    Engine::UI::Image* image = MakeImage("Gas", Engine::Vector2(0, 0), Engine::Vector2(100, 100));
    auto* down = image->gameObject()->AddComponent<ButtonOnDown>();
    auto* up = image->gameObject()->AddComponent<ButtonOnUp>();
    std::vector<std::string> heard;
    down->OnDownEvents.AddListener(Engine::Delegate<>::Keyed(down, [&heard] { heard.push_back("down"); }));
    up->OnUpEvents.AddListener(Engine::Delegate<>::Keyed(up, [&heard] { heard.push_back("up"); }));
    Step();
    Engine::InputSimulation::TouchDown(0, Screen(Engine::Vector2(0, 0)));
    Step();
    EXPECT_EQ(heard, std::vector<std::string>({"down"}));
    Engine::InputSimulation::TouchMove(0, Screen(Engine::Vector2(300, 0)));
    Step();
    Engine::InputSimulation::TouchUp(0);
    Step();
    EXPECT_EQ(heard, std::vector<std::string>({"down", "up"}));
    Tap(0, Screen(Engine::Vector2(250, 250)));
    EXPECT_EQ(heard.size(), 2u) << "a tap beside it raises nothing";
}

}  // namespace
