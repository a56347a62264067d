#pragma once
// The pieces the main menu's screens are made of: a switched panel, a labelled button, a caption.
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Animator;
class RectTransform;
class Transform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Content::MainMenuScreens {

// A full-screen panel of the switcher (its animator declares "Open"), shown or hidden.
Engine::Animator* MenuPanel(Engine::Transform* canvas, const std::string& name, bool shown);
// The same, hidden, with a title at the top.
Engine::Animator* Panel(Engine::Transform* canvas, const std::string& name, const std::string& title);
Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label, Engine::Vector2 at,
                           Engine::Vector2 size);
Engine::UI::Text* Caption(Engine::Transform* parent, const std::string& name, const std::string& text, Engine::Vector2 at,
                          Engine::Vector2 size, int fontSize);

}  // namespace Content::MainMenuScreens
