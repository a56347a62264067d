#pragma once
// Debug and cheat panels, drawn over the game in the window (immediate mode): code registers a panel with a
// draw callback and draws its contents with DebugUI calls; a key (` by default) shows and hides them all,
// with the engine's own panels (frame time and frame rate, the log's last lines, the loaded scenes), which
// every scene has (the scenes panel also shows the counts code sets, such as how full the city is). While a panel has the mouse or keyboard, the game does not get those presses. Without a
// window nothing is drawn and the callbacks are not called. Panels added by code are cleared when the runtime
// resets.
//
//     int id = DebugPanels::Add("Cheats", [this] {
//         if (DebugUI::Button("Add 1000 money")) AddMoney(1000);
//         DebugUI::Checkbox("God mode", godMode);
//         DebugUI::SliderFloat("Time scale", timeScale, 0.0f, 4.0f);
//     });
//     ...
//     DebugPanels::Remove(id);
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DebugPanels {
public:
    // A window titled `title`; draw fills it each frame while panels are shown. Returns its id.
    static int Add(std::string title, std::function<void()> draw);
    static void Remove(int id);
    // Panels added by code (the engine's own are always there besides them).
    static int panelCount();
    static std::vector<std::string> enginePanelTitles();

    static bool visible();
    static void SetVisible(bool visible);
    static KeyCode toggleKey();
    static void SetToggleKey(KeyCode key);
    // Whether the engine's own panels show with the others (on by default; kept across resets, like the key).
    static bool enginePanelsShown();
    static void SetEnginePanelsShown(bool shown);

    // A count shown under the loaded scenes on the engine's "Scenes" panel (live NPCs, cars, bodies), read
    // each frame the panel is drawn. Adding a label again replaces its count; cleared when the runtime resets.
    static void SetCounter(std::string label, std::function<int()> count);
    static void RemoveCounter(std::string_view label);
    // The counters as the panel shows them, "label: count", in the order first added.
    static std::vector<std::string> counterLines();

    // A window exists and the panels can be drawn.
    static bool isAvailable();
    // Frames in which the panels were drawn (since the last reset).
    static int framesDrawn();
    // Where the panels were drawn in the last frame: title and window rect (top-left origin, window pixels;
    // a collapsed panel is its title bar). Empty while they are hidden.
    struct DrawnPanel {
        std::string title;
        Rect rect;
    };
    static std::vector<DrawnPanel> drawnPanels();
    // The panels have the mouse / keyboard right now.
    static bool wantsPointer();
    static bool wantsKeyboard();
};

// Contents of a panel; only meaningful inside a panel's draw callback (elsewhere they do nothing and answer
// false).
namespace DebugUI {
void Text(std::string_view text);
void TextColored(float r, float g, float b, std::string_view text);
// True in the frame it was clicked.
bool Button(std::string_view label);
bool Checkbox(std::string_view label, bool& value);
bool SliderFloat(std::string_view label, float& value, float min, float max);
bool SliderInt(std::string_view label, int& value, int min, int max);
bool InputInt(std::string_view label, int& value);
void SameLine();
void Separator();
bool CollapsingHeader(std::string_view label);
void PlotLines(std::string_view label, std::span<const float> values);
// Window coordinates (pixels from the top-left corner) of the centre of the last item drawn.
Vector2 LastItemCenter();
// A line over the whole window, above the game and the panels (window pixels from the top-left corner).
void OverlayLine(Vector2 from, Vector2 to, const Color& color, float thickness = 1.0f);
}  // namespace DebugUI

}  // namespace Engine
