#pragma once
// ExplosionCFX: a blast at `position` shakes the camera's rotation and pushes it along the line to the blast
// on a spring.
#include "game/camera/CameraEffect.h"
#include "game/camera/Spring.h"

#include "engine/math/Vector3.h"

namespace Game::Character::CameraEffects {

class ExplosionCFX final : public SpringEffect {
    ENGINE_COMPONENT(ExplosionCFX)
public:
    Engine::Vector3 position;  // the blast, in world space
    float Size = 1.0f;
    float Speed = 10.0f;
    float size = 0.0f;
    Spring posSpring;
    Engine::Vector3 v0;  // from the camera toward the blast (zero when the camera is at it)
    Engine::Vector3 diff;

    void Init() override;
    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
