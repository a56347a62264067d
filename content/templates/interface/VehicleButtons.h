#pragma once
// The HUD's vehicle buttons at the top right of the screen: "GetInButton" (the icon of the offered vehicle's
// kind in "VehicleLogo", and the "AD" badge of an interstitial to come) and "GetOutButton" at the spot where the
// vehicle panels keep their own, both hidden; and the icon of each vehicle kind.
#include "game/hero/SpritesForGetInButton.h"

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Content {

struct VehicleButtonsObjects {
    Engine::UI::Button* getIn = nullptr;
    Engine::UI::Image* logo = nullptr;
    Engine::GameObject* adIcon = nullptr;
    Engine::UI::Button* getOut = nullptr;
};

class VehicleButtons {
public:
    static VehicleButtonsObjects Build(Engine::RectTransform* parent);
    // White silhouettes on clear, tinted by the image.
    static const Game::Character::CharacterController::SpritesForGetInButton& Icons();
};

}  // namespace Content
