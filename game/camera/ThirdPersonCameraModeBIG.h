#pragma once
// The camera of the hero on foot (also climbing, swinging and in super flight): orbits him at "Distance"
// under the rotate input, swings after sideways movement, draws the pitch back to "DefaultYRotation" while he
// moves, swings back behind him after the look input has rested, can pull toward the auto-aim target, follows
// a smoothed (optionally dead-zoned) point, and shortens its distance when geometry blocks the view. For 1 s
// after activation (0.1 s after the Reset input) it sits behind him at the default pitch.
#include "game/camera/CameraMode.h"
#include "game/camera/InputFilter.h"

#include "engine/math/Vector2.h"

namespace Game::Character::Modes {

class ThirdPersonCameraModeBIG : public CameraMode {
    ENGINE_COMPONENT(ThirdPersonCameraModeBIG)
public:
    float AutoResetTimeout = 1.0f;
    float AutoResetSpeed = 1.0f;
    bool AutoReset = true;
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0.0f;
    bool hasRotated = false;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float targetVelocity = 0.0f;
    float collisionDistance = 0.0f;
    float collisionZoomVelocity = 0.0f;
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
    float AutoAimSensitivity = 1.0f;
    float AutoAimDuration = 0.2f;
    float currentAutoAimDuration = 0.0f;
    bool currentAutoAimPerformed = false;

    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void RotateCamera(const Engine::Vector2& v);
    void UpdateFollow();
    void UpdateDistance();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset(Engine::Vector3& dir);
    void UpdateYRotation();
    void UpdateAutoAim();
    void UpdateCollision();

private:
    bool DeadZoneIsZero() const;
    float Param(std::string_view key) const;
};

}  // namespace Game::Character::Modes
