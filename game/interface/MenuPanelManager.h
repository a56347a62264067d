#pragma once
// An animated panel switcher: exactly one panel animator of its set is open.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class MenuPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuPanelManager)
public:
    // The panel this switcher opens first.
    Engine::Ref<Engine::Animator> FirstOpen;
    Engine::Ref<Engine::Animator> currentPanelAnimator;

    void Start() override;
    // Nothing when that animator is open already; otherwise the open one gets "Open" false and its object is
    // deactivated, the new one's object is activated and gets "Open" true, and it becomes current.
    void OpenPanel(Engine::Animator* panel);
};

}  // namespace Game::UI
