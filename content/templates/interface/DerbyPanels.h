#pragma once
// The derby's interface, hidden until the derby starts: the capture count and the countdown at the top, the
// player's health bar, and the four dialogs (low health, wrecked, won, out of time). The retry and menu
// buttons go through the interface root on the canvas, which puts the time scale back first.
namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Content {

struct DerbyPanelObjects {
    Engine::GameObject* canvas = nullptr;
    Engine::UI::Text* captureText = nullptr;
    Engine::UI::Text* timeText = nullptr;
    Engine::UI::Image* healthBar = nullptr;
    Engine::GameObject* healthDialog = nullptr;
    Engine::GameObject* failedDialog = nullptr;
    Engine::GameObject* completeDialog = nullptr;
    Engine::GameObject* outOfTimeDialog = nullptr;
};

class DerbyPanels {
public:
    static constexpr const char* CanvasName = "DerbyCanvas";

    static DerbyPanelObjects Build();
};

}  // namespace Content
