#pragma once
// The hero carousel of the character menu and the camera moves from it to the weapon screen and back to the title.
// Every move passes through the black blend: the screen is covered first, then swapped (UpdateCameraPosition).
#include "game/interface/menus/MenuCameraLerping.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Game::UI {

class CharacterSelection : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterSelection)
public:
    static constexpr const char* TotalSuffix = "Total";
    static constexpr float CharacterFieldOfView = 45.0f;
    static constexpr float WeaponFieldOfView = 60.0f;

    // The heroes (each with an ItemUnlockerOnRewarded; the object's name is its preference key) and, index for
    // index, the object shown for each.
    std::vector<Engine::Ref<Engine::Transform>> charactes;
    std::vector<Engine::Ref<Engine::GameObject>> charactesHolder;
    Engine::Ref<Engine::Transform> characterCameraPos;
    Engine::Ref<Engine::Transform> weaponCameraPos;
    Engine::Ref<Engine::GameObject> weaponHolder;
    int count = 0;
    Engine::Ref<Engine::UI::Button> nextButton;
    Engine::Ref<Engine::Transform> characterCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::GameObject> weaponSelectionPanel;
    Engine::Ref<Engine::GameObject> menuPanel;
    // One close-up camera per hero.
    std::vector<Engine::Ref<Engine::GameObject>> CMBlendCameras;
    Engine::Ref<MenuCameraLerping> menuCameraLerping;
    bool switchToWeaponSelection = false;
    bool goBackToMenu = false;

    void NextPlayer();
    void PreviousPlayer();
    // The select button of an unlocked hero: on to the weapon screen.
    void NextScreen();
    void GoBackToMenu();
    // The blend has covered the screen.
    void UpdateCameraPosition();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowHolder(bool shown);
};

}  // namespace Game::UI
