#pragma once
// The camera of the hero gliding and flying off the rope (store FlyConfig): a chase camera whose pitch follows
// the smoothed motion, whose follow point is the target's own position each frame (or, with "Spring" or a
// dead zone, smoothed every physics step), and whose velocity is measured per frame. Its store's sets are
// rebuilt from the built-in values and the text at every activation, so writes into them last one flight.
#include "game/camera/ChaseCameraMode.h"

namespace Game::Character::Modes {

class FlyCameraMode : public ChaseCameraMode {
    ENGINE_COMPONENT(FlyCameraMode)
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;

protected:
    Config::Config* FindStore() override;
    // The pitch of the rotation looking along the smoothed velocity (Euler x in [0, 360), negated).
    float HomePitch() const override;
    void FollowTarget(float dt) override;
    void AfterPlacement() override { lastTargetPos = targetPos; }
};

}  // namespace Game::Character::Modes
