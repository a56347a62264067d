#pragma once
// The HUD's power buttons of "GamePlay", on a 1280 x 720 reference screen:
// Those of the hero on foot hang from the on-foot control panel (FootPanel), the offers from the panels anchor.
// - "SuperPowers" (bottom centre): the pusher and SP_RewardCnt with one button per super power and one for the
//   thrown axe, each with its charge count and the badge of an empty power, the axe's on/off switch above the
//   axe's button, and "RewardMsg", the centred offer of a refill video (hidden);
// - "ThrowAxeButton" (beside the foot buttons, hidden until the fists' slot shows it) holding "ThrowAxe";
// - "PowerUpCharges" (left, above the move stick): SuperPowersCountManager with the four hero power-up buttons
//   in a square and their "ConfirmPanel" video offer (hidden);
// - "BeamCooler" and "FireballCooler" (bottom right): SP_Cooler buttons pressing "lazer" and "fireball".
#include "engine/input/KeyCode.h"

#include <string_view>

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Game::Character::CharacterController {
class SP_RewardCnt;
}  // namespace Game::Character::CharacterController
namespace Game::Character::CharacterController {
class SuperPowersCountManager;
}  // namespace Game::Character::CharacterController

namespace Content {

class HudCanvas;

struct PowerButtonsObjects {
    Game::Character::CharacterController::SP_RewardCnt* powers = nullptr;
    Game::Character::CharacterController::SuperPowersCountManager* powerUps = nullptr;
};

class PowerButtons {
public:
    // The names the power components listen to, in button order.
    static constexpr std::string_view Buttons[] = {"superPower1", "superPower2", "superPower3", "superPower4", "ThrowAxe"};
    // The hero power-ups in their index order, with the charges a fill gives.
    struct PowerUpRow {
        const char* name;  // as analytics reports it
        const char* label;
        int total;
        Engine::KeyCode key;  // the desktop key that sets it off
    };
    static constexpr PowerUpRow PowerUps[] = {{"Lazer", "LASER", 3, Engine::KeyCode::H},
                                              {"Grenade", "GRENADE", 3, Engine::KeyCode::J},
                                              {"Wave", "WAVE", 3, Engine::KeyCode::K},
                                              {"Thunder", "THUNDER", 3, Engine::KeyCode::B}};
    // The axe's on/off switch: a scene button its key clicks.
    static constexpr std::string_view AxeActivate = "AxeActivate";

    // Where the buttons of the hero on foot hang: the on-foot control panel, so they show with it and go with
    // it when he flies or drives (the HUD's panels anchor when there are no control panels).
    static Engine::RectTransform* FootPanel(HudCanvas& hud);

    // On the HUD; thirdPersonCamera is the camera mode object whose offset the first three powers move (or null).
    static PowerButtonsObjects Build(HudCanvas& hud, Engine::Transform* thirdPersonCamera);
};

}  // namespace Content
