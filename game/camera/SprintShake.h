#pragma once
// The rotation shakes: the camera's rotation wanders by smooth random angles of up to Size degrees,
// weighted by the fades. SprintShake loops while the hero sprints; Earthquake is the same shake played by
// camera volumes.
#include "game/camera/CameraEffect.h"

#include "engine/math/Vector3.h"

namespace Game::Character::CameraEffects {

class ShakeEffect : public CameraEffect {
    ENGINE_COMPONENT(ShakeEffect)
public:
    float Size = 1.0f;
    float Speed = 10.0f;
    Engine::Vector3 diff;  // the angles applied last frame
    float size = 0.0f;     // the amplitude this frame

    void OnPlay() override;
    void OnUpdate() override;

    // Turns the camera by smooth random angles × size in place of last frame's oldDiff; the angles applied.
    static Engine::Vector3 Shake(Engine::Transform& camera, const Engine::Vector3& oldDiff, float size, float speed);
};

class SprintShake final : public ShakeEffect {
    ENGINE_COMPONENT(SprintShake)
};

class Earthquake final : public ShakeEffect {
    ENGINE_COMPONENT(Earthquake)
};

}  // namespace Game::Character::CameraEffects
