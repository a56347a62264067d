#pragma once
// The tank's control panel: its sticks, the vertical button axis, the reload indicators, and the get-out
// button shown once the get-in animation has played.
#include "game/camera/ControlPanel.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game::Character {
class ControlButtonManager;
}

namespace Game::Character {

class TankControlPanel : public ControlPanel {
    ENGINE_COMPONENT(TankControlPanel)
public:
    // The panel once created, else null.
    static TankControlPanel* Instance();

    std::vector<Engine::Ref<Joystick>> Joysticks;
    Engine::Ref<ControlButtonManager> ButtonManager;
    Engine::Ref<Engine::UI::Image> ReloadIndicator;
    Engine::Ref<Engine::UI::Image> Reload2Indicator;
    Engine::Ref<Engine::GameObject> GetOutButton;
    float GetInAnimationLength = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();
    // Fill of the reload indicator (and of the second one when set), 0..1.
    void setReloadValue(float value);

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Character
