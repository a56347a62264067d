#pragma once
// FireKick: every shot of the hero's gun pitches the view up by KickAngle degrees, rising over KickTime
// and settling back over the rest of Length.
#include "game/camera/CameraEffect.h"

namespace Game::Character::CameraEffects {

class FireKick final : public CameraEffect {
    ENGINE_COMPONENT(FireKick)
public:
    float KickTime = 0.0f;   // seconds, clamped into [0, Length] on play
    float KickAngle = 0.0f;  // degrees
    float diff = 0.0f;       // the pitch applied last frame

    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
