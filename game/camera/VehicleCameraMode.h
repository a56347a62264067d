#pragma once
// The camera of every driven vehicle (store CarConfig): a chase camera whose pitch rests at
// "DefaultYRotation" and whose follow point is smoothed from the target with "Spring" every physics step,
// where the target's velocity is measured too. It keeps its store across activations.
#include "game/camera/ChaseCameraMode.h"

namespace Game::Character::Modes {

class VehicleCameraMode : public ChaseCameraMode {
    ENGINE_COMPONENT(VehicleCameraMode)
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void UpdateTargetVelocity();

protected:
    Config::Config* FindStore() override;
    float HomePitch() const override;
    void FollowTarget(float dt) override;
};

}  // namespace Game::Character::Modes
