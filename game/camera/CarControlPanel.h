#pragma once
// The car's control panel: every stick and pad under it on while open; ChangeControl (a button in the
// scene) alternates the steering layout and the button layout, starting with the steering layout.
#include "game/camera/ControlPanel.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character {

class CarControlPanel : public ControlPanel {
    ENGINE_COMPONENT(CarControlPanel)
public:
    Engine::Ref<Engine::Transform> buttons;
    Engine::Ref<Engine::Transform> steering;
    int value = 0;

    void OnOpen() override;
    void OnClose() override;
    void ChangeControl();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    void SwitchWidgets(bool on);
};

}  // namespace Game::Character
