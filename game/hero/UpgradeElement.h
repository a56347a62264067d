#pragma once
// One button of the upgrade screen: buys a step of its stat and shows the steps bought.
#include "game/hero/UpgradeManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Image;
class Slider;
}  // namespace Engine::UI

namespace Game::Character::Stats {

class UpgradeElement : public Engine::Behaviour {
    ENGINE_COMPONENT(UpgradeElement)
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    Engine::Ref<Engine::UI::Image> ButtonImage;
    // The steps bought, 0 … 5.
    Engine::Ref<Engine::UI::Slider> progressBar;

    // Bound to the button in the editor.
    void Upgrade();
    void SwitchButton();
    // Full white when the hero's level allows the next step, faded otherwise.
    void UpdateButtonImage();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
    void OnEnable() override;
};

}  // namespace Game::Character::Stats
