#pragma once
// The get-in button's icon per vehicle kind, set in the editor.
#include "engine/render/Sprite.h"

#include <memory>

namespace Game::Character::CharacterController {

class SpritesForGetInButton {
public:
    std::shared_ptr<Engine::Sprite> Car;
    std::shared_ptr<Engine::Sprite> Motorbike;
    std::shared_ptr<Engine::Sprite> Bicycle;
    std::shared_ptr<Engine::Sprite> Tank;
    std::shared_ptr<Engine::Sprite> Copter;
    std::shared_ptr<Engine::Sprite> Mech;
    std::shared_ptr<Engine::Sprite> Boat;
};

}  // namespace Game::Character::CharacterController
