#pragma once
// Fall: the camera dips on a hard landing. The spring is pushed by Force for the first ForceFrames frames;
// its displacement is capped at DistanceMax = 2 × clamp01(ImpactVelocity / 10), so a soft landing dips
// less and one without downward speed not at all (the rebound above still shows).
#include "game/camera/CameraEffect.h"
#include "game/camera/Spring.h"

namespace Game::Character::CameraEffects {

class Fall final : public SpringEffect {
    ENGINE_COMPONENT(Fall)
public:
    float Force = 0.0f;
    int ForceFrames = 0;
    float ImpactVelocity = 0.0f;  // set by the landing before Play
    Spring spring;
    int frameCounter = 0;
    float DistanceMax = 0.0f;

    void Init() override;
    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
