#pragma once
// The bicycle's and motorcycle's control panel: its sticks, the vertical button axis, and the get-out
// button shown once the get-in animation has played.
#include "game/camera/ControlPanel.h"

#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character {
class ControlButtonManager;
}

namespace Game::Character {

class BikeControlPanel : public ControlPanel {
    ENGINE_COMPONENT(BikeControlPanel)
public:
    std::vector<Engine::Ref<Joystick>> Joysticks;
    Engine::Ref<ControlButtonManager> ButtonManager;
    Engine::Ref<Engine::GameObject> GetOutButton;
    float GetInAnimationLength = 0.0f;

    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Character
