/*
 * Turns held arrow keys into values on the map's two scroll axes each frame. Enabling takes the
 * arrows from the desktop key map, and disabling hands the same list back and clears the axes, so
 * the two must stay paired.
 */
#include "content/scenes/gameplay/FullMapKeys.h"

#include "game/interface/hud/MiniMap.h"

#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/input/Input.h"

namespace Content {

using Engine::CrossPlatformInputManager;
using Engine::Input;
using Engine::KeyCode;
using Game::UI::MiniMap;

namespace {
float Held(KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }
const std::vector<KeyCode> kArrows = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
}  // namespace

void FullMapKeys::OnEnable() { Engine::DesktopKeyMap::TakeKeys(kArrows); }

void FullMapKeys::Update() {
    // Right and up move the view right and up the map: the axes run the other way.
    const float h = Held(KeyCode::LeftArrow) - Held(KeyCode::RightArrow);
    // Opposite keys held together cancel to 0. Up alone gives 0 - 1 = -1, written below as -0.01
    // at the default KeyScroll.
    const float v = Held(KeyCode::DownArrow) - Held(KeyCode::UpArrow);
    CrossPlatformInputManager::SetAxis(MiniMap::HorizontalScrollAxis, h * KeyScroll);
    CrossPlatformInputManager::SetAxis(MiniMap::VerticalScrollAxis, v * KeyScroll);
}

void FullMapKeys::OnDisable() {
    Engine::DesktopKeyMap::GiveBackKeys(kArrows);
    // Update no longer runs once disabled, so an arrow held at closing would leave its last value
    // on the axis.
    CrossPlatformInputManager::SetAxis(MiniMap::HorizontalScrollAxis, 0.0f);
    CrossPlatformInputManager::SetAxis(MiniMap::VerticalScrollAxis, 0.0f);
}

}  // namespace Content
