#pragma once
// The character menu's title screen: its background, the way into the carousel and the link buttons.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::UI {

class CharacterSelection;

class MenuScreen : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuScreen)
public:
    Engine::Ref<Engine::Transform> characterCamera;
    Engine::Ref<CharacterSelection> cS;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::GameObject> backGround;
    // Settings: the developer's store page and the privacy page.
    std::string moreAppsLink;
    std::string privacyPolicyLink;

    void GoToCharacterSelection();
    // The blend has covered the title: the carousel comes in behind it.
    void UpdateCameraPosition();
    void RateUs();
    void MoreApps();
    void OpenPrivacyPolicy();
    void OpenYoutube();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::UI
