#pragma once
// The hero's death panel on the HUD: "DeadPanel" filling the panels' place, opened by the death sequence
// through its "Open" animator, with a full-screen "BlackScreen" (clear until the sequence fades it up) and the
// "DeadMessage" text the sequence types on it.
namespace Engine {
class Animator;
class GameObject;
class RectTransform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Content {

struct DeathPanelObjects {
    Engine::GameObject* panel = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::UI::Image* blackScreen = nullptr;
    Engine::UI::Text* message = nullptr;
};

class DeathPanel {
public:
    // Typed on the black screen while the hero is carried away.
    static constexpr const char* DeadMessage = "Even heroes fall";
    static constexpr int MessageFontSize = 56;

    // Under parent, inactive until opened.
    static DeathPanelObjects Build(Engine::RectTransform* parent);
};

}  // namespace Content
