#pragma once
// Opens the menu on the levels panel when the menu is entered with the menu state Levels.
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class MenuPreSetter : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuPreSetter)
public:
    Engine::Ref<Game::UI::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LevelsPanel;

    void Awake() override;
};

}  // namespace Game::UI
