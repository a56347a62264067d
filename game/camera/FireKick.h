#pragma once
// The upward kick of the view on every shot of the hero's weapon: the camera pitches up by KickAngle (rising
// over KickTime) and settles back over the rest of Length.
#include "game/camera/CameraEffect.h"

namespace Game::Character::CameraEffects {

class FireKick : public CameraEffect {
    ENGINE_COMPONENT(FireKick)
public:
    float KickTime = 0.0f;
    // Degrees.
    float KickAngle = 0.0f;
    // The pitch this effect added last frame.
    float diff = 0.0f;
    float kickTimeout = 0.0f;

    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
