/*
 * Gives a HUD button a keyboard key by registering an input name in the desktop key map, then
 * putting that name and the key's label on the button.
 */
#include "content/templates/interface/KeyedButton.h"

#include "content/templates/interface/HudCanvas.h"
#include "game/camera/InputButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Content::KeyedButton {

void BindKey(const char* name, Engine::KeyCode key) {
    Engine::DesktopKeyMapSettings settings = Engine::DesktopKeyMap::settings();
    for (const Engine::KeyButtonBinding& b : settings.buttons)
        for (const std::string& bound : b.buttons)
            if (bound == name) return;
    // The settings are a local copy, so the new binding counts only once SetSettings hands them
    // back.
    settings.buttons.push_back({{name}, {key}});
    Engine::DesktopKeyMap::SetSettings(std::move(settings));
}

void Add(Engine::UI::Button* button, const char* name, Engine::KeyCode key) {
    // This comes before the label, which is looked up by name: an earlier binding shows its own
    // key, not the one passed here.
    BindKey(name, key);
    button->gameObject()->AddComponent<Game::Character::InputButton>()->InputButtonName = name;
    HudCanvas::AddKeyLabel(button->GetComponent<Engine::RectTransform>(), Engine::DesktopKeyMap::ButtonLabel(name));
}

}  // namespace Content::KeyedButton
