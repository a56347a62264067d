#pragma once
// Stomp: the camera bounces along world up on a spring.
#include "game/camera/CameraEffect.h"
#include "game/camera/Spring.h"

namespace Game::Character::CameraEffects {

class Stomp final : public SpringEffect {
    ENGINE_COMPONENT(Stomp)
public:
    Spring spring;

    void Init() override;
    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
