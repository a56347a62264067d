#pragma once
// Points the scene's managers and interface at a newly set-up hero: the camera, the minimap and the upgrade
// screen follow him, and the buttons and bars move over from the default hero. Parts the scene lacks are
// skipped.
#include "game/camera/ControlsType.h"

#include <array>

namespace Game::Character::CharacterController {
class PlayerSetuperHelper;
}
namespace Game::UI {
class UIGameController;
}

namespace Game::Character::CharacterController {

class PlayerSetuper {
public:
    // The control-panel kinds walked at set-up (Mech stands twice).
    static constexpr std::array<ControlsType, 6> allControlsPanels = {ControlsType::Moto, ControlsType::Car,
                                                                      ControlsType::Copter, ControlsType::Mech,
                                                                      ControlsType::Mech, ControlsType::Tank};

    // Without an interface root given, the scene's is used.
    static void SetUpManagers(PlayerSetuperHelper* playerSetupHelperInstance, Game::UI::UIGameController* uigo = nullptr);
    static void SetUpUI(PlayerSetuperHelper* playerSetupHelperInstance, PlayerSetuperHelper* defaultHelper,
                        Game::UI::UIGameController* uigo = nullptr);
};

}  // namespace Game::Character::CharacterController
