// Debug panels: drawn only with a window and while shown, toggled by their key, clicked with the mouse (which
// the game then does not get), and harmless without a window; counters of the scenes panel.
#include "engine/input/Input.h"
#include "engine/input/InputSimulation.h"
#include "engine/render/Window.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugPanels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::TestWorld;

// Registers debug panels whose callbacks count their calls, then steps frames and simulates keys
// and mouse to see when panels are drawn and who gets the input. Panels need both an open window
// and the visible flag; a test that wants drawing opens a hidden window first and then shows the
// panels or presses their key. Panels, counters and visibility are state shared by the whole
// program, so several tests reset the runtime and check what is gone and what still works.
class DebugPanelsTest : public TestWorld {
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
    // test that called it.
    void OpenWindow() {
        WindowSettings settings;
        settings.title = "debug panels";
        settings.width = 320;
        settings.height = 240;
        settings.hidden = true;
        ASSERT_TRUE(Window::Open(settings));
    }
};

TEST_F(DebugPanelsTest, WithoutAWindowNothingIsDrawnAndCallsOutsideAPanelAreHarmless) {
    int calls = 0;
    const int id = DebugPanels::Add("Cheats", [&] { ++calls; });
    DebugPanels::SetVisible(true);
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(DebugPanels::isAvailable());
    EXPECT_EQ(DebugPanels::framesDrawn(), 0);
    bool flag = false;
    float f = 0;
    // Outside a panel callback the widgets report no click and no change, so code that draws them
    // needs no check of its own.
    EXPECT_FALSE(DebugUI::Button("x"));
    EXPECT_FALSE(DebugUI::Checkbox("x", flag));
    EXPECT_FALSE(DebugUI::SliderFloat("x", f, 0, 1));
    DebugUI::Text("nothing");
    EXPECT_EQ(DebugPanels::panelCount(), 1);
    DebugPanels::Remove(id);
    // Removing an id a second time does nothing.
    DebugPanels::Remove(id);
    EXPECT_EQ(DebugPanels::panelCount(), 0);
}

TEST_F(DebugPanelsTest, ShownPanelsAreDrawnEachFrameAndTheKeyTogglesThem) {
    OpenWindow();
    int calls = 0;
    DebugPanels::Add("Stats", [&] {
        ++calls;
        DebugUI::Text("frame");
        DebugUI::Separator();
        const float samples[] = {1, 3, 2};
        DebugUI::PlotLines("ms", samples);
    });
    Step(2);
    EXPECT_EQ(calls, 0) << "hidden by default";
    InputSimulation::PressKey(DebugPanels::toggleKey());
    // The key takes effect in the frame it goes down, so this step already draws: 1 + 2 = 3 frames
    // in all.
    Step();
    InputSimulation::ReleaseKey(DebugPanels::toggleKey());
    Step(2);
    EXPECT_TRUE(DebugPanels::visible());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(DebugPanels::framesDrawn(), 3);
    InputSimulation::PressKey(DebugPanels::toggleKey());
    // The panels hide before this frame is drawn, which leaves the count at 3. The key stays down
    // for both steps and still toggles once, as holding it does not count as another press.
    Step(2);
    EXPECT_FALSE(DebugPanels::visible());
    EXPECT_EQ(calls, 3);
}

TEST_F(DebugPanelsTest, APanelButtonIsClickedWithTheMouseAndTheGameDoesNotSeeThatClick) {
    OpenWindow();
    DebugPanels::SetEnginePanelsShown(false);  // the small window is this panel's alone
    Vector2 buttonCentre;
    int clicks = 0;
    bool god = false;
    DebugPanels::Add("Cheats", [&] {
        if (DebugUI::Button("Add money")) ++clicks;
        // Must follow the button directly: after the checkbox, the last item would be the
        // checkbox.
        buttonCentre = DebugUI::LastItemCenter();
        DebugUI::Checkbox("God mode", god);
    });
    DebugPanels::SetVisible(true);
    // The button's position is known after its panel has been drawn, so frames have to run before
    // the mouse can aim at it.
    Step(2);
    ASSERT_GT(buttonCentre.x, 0.0f);
    // Window coordinates (top-left origin) to screen pixels (bottom-left origin).
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(Window::width());
    // The screen may have more pixels than the window has units, so both axes are scaled before y
    // is flipped. With equal sizes and a height of 240, a button at y = 50 is at 190 from the
    // bottom.
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(Window::height());
    const Vector2 at(buttonCentre.x * sx, static_cast<float>(Screen::height()) - buttonCentre.y * sy);
    InputSimulation::MoveMouse(at);
    // Moves the pointer over the panel before pressing, so that the panel has already claimed the
    // mouse when the button goes down.
    Step(2);
    EXPECT_TRUE(DebugPanels::wantsPointer());
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the panel has the mouse";
    EXPECT_EQ(Input::touchCount(), 0);
    InputSimulation::ReleaseMouseButton(0);
    // Press and release together make one click, however many frames the button was held.
    Step(2);
    EXPECT_EQ(clicks, 1);

    // Away from the panels the mouse is the game's again.
    InputSimulation::MoveMouse(Vector2(static_cast<float>(Screen::width()) - 5, 5));
    Step(2);
    EXPECT_FALSE(DebugPanels::wantsPointer());
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    DebugPanels::SetEnginePanelsShown(true);
}

TEST_F(DebugPanelsTest, AThrowingPanelIsLoggedAndTheOthersStillDraw) {
    OpenWindow();
    int good = 0;
    // Throws after it has begun to draw, so the exception leaves a half-built panel behind.
    // Drawing has to recover from that within the frame: the panel added after it is drawn in both
    // steps.
    DebugPanels::Add("Bad", [] {
        DebugUI::CollapsingHeader("open");
        throw Error("broken panel");
    });
    DebugPanels::Add("Good", [&] { ++good; });
    DebugPanels::SetVisible(true);
    Testing::LogCapture log;
    Step(2);
    EXPECT_EQ(good, 2);
    EXPECT_TRUE(log.Contains("broken panel", LogLevel::Error));
}

TEST_F(DebugPanelsTest, CountersReadTheirCountEachTimeKeepTheirOrderAndGoWithAReset) {
    EXPECT_TRUE(DebugPanels::counterLines().empty());
    int npcs = 3;
    // Stores the function, not its result. The reference to npcs is why the line changes from 3 to
    // 4 without another SetCounter.
    DebugPanels::SetCounter("NPCs", [&] { return npcs; });
    DebugPanels::SetCounter("cars", [] { return 7; });
    DebugPanels::SetCounter("bodies", [] { return 12; });
    EXPECT_EQ(DebugPanels::counterLines(), (std::vector<std::string>{"NPCs: 3", "cars: 7", "bodies: 12"}));
    npcs = 4;
    // The name is the key: setting it again swaps the function and keeps the counter's place in
    // the middle.
    DebugPanels::SetCounter("cars", [] { return 9; });  // a second load sets its counts again: no second line
    EXPECT_EQ(DebugPanels::counterLines(), (std::vector<std::string>{"NPCs: 4", "cars: 9", "bodies: 12"}));
    DebugPanels::RemoveCounter("NPCs");
    // A name that is not registered is ignored.
    DebugPanels::RemoveCounter("nothing by that name");
    EXPECT_EQ(DebugPanels::counterLines(), (std::vector<std::string>{"cars: 9", "bodies: 12"}));

    // A count that throws is logged and shows 0; the others still count.
    DebugPanels::SetCounter("broken", []() -> int { throw Error("count failed"); });
    Testing::LogCapture log;
    EXPECT_EQ(DebugPanels::counterLines(), (std::vector<std::string>{"cars: 9", "bodies: 12", "broken: 0"}));
    EXPECT_TRUE(log.Contains("count failed", LogLevel::Error));

    // Drawn on the engine's scenes panel in a window.
    OpenWindow();
    DebugPanels::SetVisible(true);
    // The counter that throws is still registered, and both frames are drawn all the same.
    Step(2);
    EXPECT_EQ(DebugPanels::framesDrawn(), 2);
    Runtime::Reset();
    EXPECT_TRUE(DebugPanels::counterLines().empty());
}

TEST_F(DebugPanelsTest, TheEnginesOwnPanelsNeedNothingAddedAndOutliveAReset) {
    EXPECT_EQ(DebugPanels::enginePanelTitles(), (std::vector<std::string>{"Frame time", "Scenes", "Log"}));
    // The second round repeats the first after a reset. It needs a new window, finds the panels
    // hidden again, and counts its frames from 0, so it expects 3 as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenWindow();
        Step(2);
        // Counts added panels; the engine's three are not included.
        EXPECT_EQ(DebugPanels::panelCount(), 0);
        Log::Info("a line for the tail");
        InputSimulation::PressKey(DebugPanels::toggleKey());
        Step();
        InputSimulation::ReleaseKey(DebugPanels::toggleKey());
        Step(2);
        EXPECT_TRUE(DebugPanels::visible());
        EXPECT_EQ(DebugPanels::framesDrawn(), 3);
        Runtime::Reset();  // every system goes; the panels' key works again in the next run
    }
}

TEST_F(DebugPanelsTest, AResetWithPanelsShownAndAnotherWindowAfterwards) {
    OpenWindow();
    DebugPanels::Add("One", [] { DebugUI::Text("1"); });
    DebugPanels::SetVisible(true);
    Step(2);
    // Resets while a panel is on show. Its callback must be dropped too, so the next window draws
    // just the panel added after it.
    Runtime::Reset();
    EXPECT_EQ(DebugPanels::panelCount(), 0);
    OpenWindow();
    int calls = 0;
    DebugPanels::Add("Two", [&] { ++calls; });
    DebugPanels::SetVisible(true);
    Step(2);
    EXPECT_EQ(calls, 2);
}

// Where the panels first open (the engine's at the top right, added ones at the top left) the scene shows
// buttons: the panels open beside them, and one that finds no room whole opens as its title bar alone.
TEST_F(DebugPanelsTest, PanelsOpenClearOfTheButtonsShowingAsTheyOpen) {
    // Opens its own window instead of calling OpenWindow because the layout below is worked out
    // for 800 by 600.
    WindowSettings settings;
    settings.title = "debug panels";
    settings.width = 800;
    settings.height = 600;
    settings.hidden = true;
    ASSERT_TRUE(Window::Open(settings));
    RectTransform* root = RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    // Window rects, top-left origin.
    struct Box {
        float x, y, w, h;
    };
    // These cover the top right, the top left and a strip along the bottom, leaving a gap in the
    // upper middle and a band between about y = 160 and 420.
    const Box boxes[] = {{560, 0, 240, 160}, {0, 0, 380, 120}, {0, 420, 800, 180}};
    for (const Box& b : boxes) {
        RectTransform* rect = RectTransform::Create("Button", root);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({b.w, b.h});
        // Anchors and pivot are at the bottom left, so y is turned round: the first box, 160 high
        // at the top, gets 600 - 0 - 160 = 440.
        rect->SetAnchoredPosition({b.x, 600 - b.y - b.h});
        rect->gameObject()->AddComponent<UI::Image>();
        rect->gameObject()->AddComponent<UI::Button>();
    }
    DebugPanels::Add("Cheats", [] { DebugUI::Text("money"); });
    // The buttons must exist before this, since the panels choose their places as they open.
    DebugPanels::SetVisible(true);
    Step(3);
    const std::vector<DebugPanels::DrawnPanel> drawn = DebugPanels::drawnPanels();
    for (const DebugPanels::DrawnPanel& panel : drawn) {
        const Rect& r = panel.rect;
        for (const Box& b : boxes) {
            // Two rectangles overlap if they do so on both axes. The comparisons are strict, so a
            // panel ending at x = 560 merely touches the button that starts there.
            const bool covers = r.xMin() < b.x + b.w && b.x < r.xMax() && r.yMin() < b.y + b.h && b.y < r.yMax();
            EXPECT_FALSE(covers) << panel.title << " at " << r.xMin() << "," << r.yMin() << " " << r.width() << "x" << r.height()
                                 << " covers the button at " << b.x << "," << b.y;
        }
    }
    // The loop above would also pass with no panels at all, so the count proves that all four were
    // drawn.
    const int open = static_cast<int>(drawn.size());
    EXPECT_EQ(open, 4) << "the engine's three and the added one";
}

}  // namespace
}  // namespace Engine
