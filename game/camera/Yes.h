#pragma once
// The nods: the camera swings by up to Angle degrees, sin(timeout × Speed), weighted by the fades, while it
// is held where it stood when the effect began; during the fade-out it glides back to where the mode puts
// it. Yes nods (pitch), No shakes the head (yaw, in the camera's local frame).
#include "game/camera/CameraEffect.h"

#include "engine/math/Vector3.h"

namespace Game::Character::CameraEffects {

class NodEffect : public CameraEffect {
    ENGINE_COMPONENT(NodEffect)
public:
    float Angle = 1.0f;
    float Speed = 10.0f;
    float diff = 0.0f;  // the swing applied last frame
    float size = 0.0f;
    Engine::Vector3 origPos;
    Engine::Vector3 currPos;

    void OnPlay() override;

protected:
    // Places the camera at the held position; this frame's swing in degrees.
    float Swing(Engine::Transform& camera);
};

class Yes final : public NodEffect {
    ENGINE_COMPONENT(Yes)
public:
    void OnUpdate() override;
};

class No final : public NodEffect {
    ENGINE_COMPONENT(No)
public:
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
