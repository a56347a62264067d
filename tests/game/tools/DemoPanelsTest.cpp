// The demo's panels: the help box per camera mode and its H key, the drop-down list, and the health bar's pass.
#include "game/tools/demo/HealthBar.h"
#include "game/tools/demo/HelpScreen.h"
#include "game/tools/demo/Popup.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulation.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using Engine::GameObject;
using Engine::UI::DefaultControls;
using Game::Character::Demo::HelpScreen;
using Game::Character::Extras::HealthBar;
using Game::Character::Utils::Popup;
using Game::Character::Utils::PopupDrawing;
using Game::Character::Utils::PopupEvent;
namespace Modes = Game::Character::Modes;

namespace {

// These tests fix what the demo's on-screen helpers show. The help text and the drop-down are
// called as plain functions with values, while the help box and the health bar live in a test
// world whose steps carry their fields over to UI objects. The drop-down keeps its open flag and
// chosen index in the caller's variables and its hot control in shared state, so its calls form
// one ordered sequence of events.
TEST(HelpScreenTest, EachCameraModeAddsItsLinesAfterTheGeneralOnes) {
    const std::string general =
        "Press Tab to lock mouse cursor\nPress Escape to unlock it\nPress 'H' to show/hide this window\n\n";
    const struct {
        Modes::Type mode;
        const char* first;  // the mode's first line; null: none
        int lines;
    } cases[] = {{Modes::Type::ThirdPerson, "WASD - move around the scene\n", 9},
                 {Modes::Type::RTS, "Use Right mouse button to set waypoint position.\n", 6},
                 {Modes::Type::RPG, "Use Right mouse button to set waypoint position.\n", 4},
                 {Modes::Type::LookAt, "Randomly choose camera position and target.\n", 3},
                 {Modes::Type::Orbit, "Use Right mouse button to rotate the camera.\n", 4},
                 {Modes::Type::Dead, "Camera without controls, just rotating around\n", 2},
                 {Modes::Type::Fly, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Modes::TypeName(c.mode));
        const std::string text = HelpScreen::HelpText(c.mode, false);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must stop the test on failure, because substr below throws when the text is
        // shorter than the general part.
        ASSERT_EQ(text.rfind(general, 0), 0u);
        const std::string own = text.substr(general.size());
        if (c.first) {
            EXPECT_EQ(own.rfind(c.first, 0), 0u) << own;
        }
        // Newlines are counted, so a mode's last line has to end in one as well. Fly adds nothing
        // after the general part and gives 0.
        EXPECT_EQ(std::count(own.begin(), own.end(), '\n'), c.lines) << own;
    }
    // With the flag set the whole string is compared: the general lines are gone too, and there is
    // no closing newline.
    EXPECT_EQ(HelpScreen::HelpText(Modes::Type::ThirdPerson, true), "Press 'R' to resurect player.");
}

using HelpScreenWorld = Engine::Testing::TestWorld;

TEST_F(HelpScreenWorld, HFlipsTheBoxAndTheDrawnBoxSitsThirtyBelowItsPosition) {
    GameObject* canvas = DefaultControls::CreateCanvas("Canvas");
    GameObject* box = DefaultControls::CreatePanel(DefaultControls::StandardResources(), canvas->transform());
    GameObject* label = DefaultControls::CreateText(DefaultControls::StandardResources(), box->transform());
    auto* help = CreateWith<HelpScreen>("Help");
    help->box = box->GetComponent<Engine::RectTransform>();
    help->text = label->GetComponent<Engine::UI::Text>();
    help->guiPos = {10, 20};
    Step();
    EXPECT_TRUE(box->activeSelf());
    const auto* rect = box->GetComponent<Engine::RectTransform>();
    // guiPos counts y downwards and the anchored position counts it upwards, so y is -(20 + 30) =
    // -50 while x stays 10.
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(10, -50));
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(300, 200));
    EXPECT_EQ(help->text->fontSize(), 12);
    EXPECT_EQ(help->text->alignment(), Engine::UI::TextAnchor::MiddleLeft);
    EXPECT_EQ(help->text->text().rfind("Press Tab", 0), 0u);

    // The press needs a step to be noticed, and the release needs its own step so that the second
    // press counts as a new one.
    Engine::InputSimulation::PressKey(Engine::KeyCode::H);
    Step();
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::H);
    Step();
    // Two steps have run since the press, yet the flag has flipped once: the step with the release
    // must not flip it back.
    EXPECT_FALSE(help->show);
    EXPECT_FALSE(box->activeSelf());
    Engine::InputSimulation::PressKey(Engine::KeyCode::H);
    Step();
    // The component sits on its own object, not on the box it hides, so it still reads the key
    // while the box is inactive.
    EXPECT_TRUE(help->show);
    EXPECT_TRUE(box->activeSelf());
}

TEST(PopupTest, APressOnTheButtonOpensAndTheNextReleaseCallsBackClosesAndPicksTheItemUnderIt) {
    const Engine::Rect button(100, 50, 120, 20);
    const std::array<std::string, 3> items{"Low", "Mid", "High"};
    bool shown = false;
    int entry = 0;
    int calls = 0;
    // shown and entry are captured by reference, so each call goes on from the state the previous
    // one left.
    auto list = [&](PopupEvent::Kind kind, Engine::Vector2 at, PopupDrawing* drawn = nullptr) {
        return Popup::List(button, shown, entry, "Quality", items, "list", [&] { ++calls; }, {kind, at}, drawn);
    };
    // (10, 10) lies outside the button, so the press opens nothing, and the release that follows
    // finds a closed list and must not call back.
    EXPECT_FALSE(list(PopupEvent::Kind::MouseDown, {10, 10}));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(list(PopupEvent::Kind::MouseUp, {10, 10}));
    EXPECT_EQ(calls, 0);

    PopupDrawing drawn;
    EXPECT_FALSE(list(PopupEvent::Kind::MouseDown, {150, 60}, &drawn));
    EXPECT_TRUE(shown);
    // The opening press claims the hot control under the popup's hash; the closing release has to
    // set it back to 0.
    EXPECT_EQ(Popup::hotControl(), Popup::popupListHash());
    EXPECT_TRUE(drawn.listShown);
    // Each row is as high as the button: 3 items x 20 = 60.
    EXPECT_EQ(drawn.box.height(), 60.0f);
    EXPECT_EQ(drawn.buttonStyle, "button");
    EXPECT_EQ(drawn.boxStyle, "box");
    EXPECT_EQ(drawn.label, "Quality");

    // Rows are counted from the button's top edge at y 50: 50 to 70, 70 to 90, 90 to 110. At y 95,
    // (95 - 50) / 20 is 2.25, so index 2 is picked.
    EXPECT_TRUE(list(PopupEvent::Kind::MouseUp, {150, 95}));  // the third row
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(entry, 2);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Popup::hotControl(), 0);
    // The same drawing still says the list is shown from the earlier press, so this repaint proves
    // that the field is written again after closing.
    list(PopupEvent::Kind::Repaint, {150, 95}, &drawn);
    EXPECT_FALSE(drawn.listShown);
}

TEST(PopupTest, AnEmptyListDrawsABoxOfNoHeight) {
    bool shown = true;
    int entry = -1;
    PopupDrawing drawn;
    // The list starts open without a press. Its height is 0 items x 20 = 0, and a repaint picks
    // nothing, so entry keeps its -1.
    EXPECT_FALSE(Popup::List(Engine::Rect(0, 0, 80, 20), shown, entry, "Empty", {}, "list", {},
                             {PopupEvent::Kind::Repaint, {}}, &drawn));
    EXPECT_TRUE(drawn.listShown);
    EXPECT_EQ(drawn.box.height(), 0.0f);
    EXPECT_EQ(entry, -1);
}

using HealthBarPassTest = Engine::Testing::TestWorld;

TEST_F(HealthBarPassTest, ThePassPlacesTheBarAndFillsItByHealthOutOfAHundred) {
    GameObject* canvas = DefaultControls::CreateCanvas("Canvas");
    GameObject* empty = DefaultControls::CreateImage(DefaultControls::StandardResources(), canvas->transform());
    GameObject* full = DefaultControls::CreateImage(DefaultControls::StandardResources(), empty->transform());
    auto* bar = CreateWith<HealthBar>("Bar");
    bar->fill = full->GetComponent<Engine::UI::Image>();
    bar->PosX = 20;
    bar->PosY = 40;
    const struct {
        // The fill is the stored health divided by 100. A health of -5 is stored as 0.1 and gives
        // 0.001, and 250 would give 2.5 but ends at 1.
        float health, fill;
    } cases[] = {{100, 1}, {25, 0.25f}, {-5, 0.001f}, {250, 1}};
    for (const auto& c : cases) {
        bar->SetHealth(c.health);
        Step();
        EXPECT_NEAR(bar->fill->fillAmount(), c.fill, 1e-5f) << c.health;
    }
    // The bar moves the parent of the fill image, not the image itself, and turns PosY 40 into -40
    // because UI y points up.
    EXPECT_EQ(empty->GetComponent<Engine::RectTransform>()->anchoredPosition(), Engine::Vector2(20, -40));
}

}  // namespace
