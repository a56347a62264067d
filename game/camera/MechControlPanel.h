#pragma once
// The mech's control panel: the character widgets, the reload indicator, the side-rotation buttons of a
// big-foot mech, and the get-out button shown once the get-in animation has played.
#include "game/camera/CharacterControlPanel.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Character {

class MechControlPanel : public CharacterPanelOf<ControlPanel> {
    ENGINE_COMPONENT(MechControlPanel)
public:
    // Raises "MechControlPanel is not initialized" before the panel exists.
    static MechControlPanel* Instance();

    Engine::Ref<Engine::UI::Image> ReloadIndicator;
    Engine::Ref<Engine::GameObject> GetOutButton;
    Engine::Ref<Engine::GameObject> RotateRight;
    Engine::Ref<Engine::GameObject> RotateLeft;
    bool isBigFoot = false;
    float GetInAnimationLength = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
    void DefferedGetOutButtonActivate();
    void EnableToSideRotationButtons();

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Character
