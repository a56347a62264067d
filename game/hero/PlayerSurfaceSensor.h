#pragma once
// The hero's surface sensor: also feeds the underwater camera effect and checks drowning while he drives.
#include "game/hero/SurfaceSensor.h"

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
}
namespace Game::GlobalComponent {
class UnderwaterEffect;
}  // namespace Game::UI

namespace Game::Character::CharacterController {

class PlayerSurfaceSensor : public SurfaceSensor {
    ENGINE_COMPONENT(PlayerSurfaceSensor)
public:
    Engine::Ref<Player> player;
    Engine::Ref<Game::GlobalComponent::UnderwaterEffect> underwaterEffect;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Game::Character::CharacterController
