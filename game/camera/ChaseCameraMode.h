#pragma once
// What the two chase cameras (VehicleCameraMode and FlyCameraMode) share. They orbit a fast target under the
// right-hand look axes ("Horizontal_R", "Vertical_R"), pull back with speed by "Distance" × clamp("SpeedRollback"
// × speed, 0, 1), and, once the look axes have rested for "AutoResetTimeout", turn by themselves: above
// "WhenRotateSpeed" km/h (and, once following, down to a tenth of it) into the direction of travel, below it
// only back to the mode's own pitch. The turn starts at "AutoTurnMinSpeed" °/s and may grow by the factor
// "AutoTurnAcceleration" a frame up to "AutoTurnMaxSpeed"; it never slows during a turn, and look input or
// an aligned camera brings it back to the start rate. For 1 s after activation (0.1 s after the Reset input)
// the camera sits behind the target at that pitch.
#include "game/camera/CameraMode.h"
#include "game/camera/InputFilter.h"

#include <string_view>

namespace Game::Character::Modes {

class ChaseCameraMode : public CameraMode {
    ENGINE_COMPONENT(ChaseCameraMode)
public:
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0.0f;
    float rotX = 0.0f;
    float rotY = 0.0f;
    Engine::Vector3 targetVelocity;
    float collisionDistance = 0.0f;
    float collisionZoomVelocity = 0.0f;
    float rollbackDistance = 0.0f;
    float currCollisionTargetDist = 1.0f;
    float collisionTargetDist = 1.0f;
    float collisionTargetVelocity = 0.0f;
    Engine::Vector3 targetPos;
    Engine::Vector3 lastTargetPos;
    Engine::Vector3 springVelocity;
    Engine::Ref<Engine::GameObject> debugRing;
    float activateTimeout = 0.0f;
    float resetTimeout = 0.0f;
    Input::PositionFilter targetFilter{10, 1.0f};
    Input::PositionFilter velocityFilter{10, 1.0f};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0.0f;

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void RotateCamera();
    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset();
    void UpdateCollision();

protected:
    // The mode's store on its object.
    virtual Config::Config* FindStore() = 0;
    // The pitch (rotY, radians) the camera sits at after activation and turns back to.
    virtual float HomePitch() const = 0;
    // The physics step's follow after the collision step.
    virtual void FollowTarget(float dt) = 0;
    // After the camera is placed each frame.
    virtual void AfterPlacement() {}

    float Param(std::string_view key) const;
    bool DeadZoneIsZero() const;
    // targetVelocity from the move of position since lastTargetPos, into velocityFilter.
    void MeasureVelocity(const Engine::Vector3& position, float dt);
    // The dead-zone pull of the follow point toward goal.
    void PullIntoDeadZone(const Engine::Vector3& goal, float dt);
};

}  // namespace Game::Character::Modes
