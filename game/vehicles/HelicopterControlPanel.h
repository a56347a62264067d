#pragma once
// The helicopter's control panel: the character widgets (aim pad, rotate pad, move stick), two reload
// indicators and the get-out button shown 5 s after the panel opens.
#include "game/camera/CharacterControlPanel.h"

#include "engine/ui/Image.h"

namespace Game::Vehicle {

class HelicopterControlPanel : public Game::Character::CharacterPanelOf<Game::Character::ControlPanel> {
    ENGINE_COMPONENT(HelicopterControlPanel)
public:
    static constexpr float GetInAnimationLength = 5.0f;

    // Raises "HelicopterControlPanel is not initialized" before the panel exists.
    static HelicopterControlPanel* Instance();
    // The panel once created, else null.
    static HelicopterControlPanel* TryInstance();

    Engine::Ref<Engine::UI::Image> ReloadIndicator;
    Engine::Ref<Engine::UI::Image> Reload2Indicator;
    Engine::Ref<Engine::GameObject> GetOutButton;

    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();
    // Fill of both reload indicators, 0..1.
    void setReloadValue(float val);

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Vehicle
