#pragma once
// Poses a rider's arms, spine and chest between three recorded poses (turned left, middle, turned right) by the
// steering angle of the handlebars, every frame. The poses are recorded in the editor with the Set…Position
// operations.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {

class MotorcicleHandsPositionController : public Engine::Behaviour {
    ENGINE_COMPONENT(MotorcicleHandsPositionController)
public:
    struct BoneState {
        // Euler angles in degrees.
        Engine::Vector3 rotation;
        Engine::Quaternion _QRotation;
        bool rotInit = false;
        // Computed from rotation on first use and kept: later changes of rotation are not seen.
        const Engine::Quaternion& QRotation();
    };
    struct BoneHandler {
        BoneState* curState = nullptr;
        Engine::Ref<Engine::Transform> bone;
        BoneState TurnLeftState;
        BoneState MiddleState;
        BoneState TurnRightState;
        BoneHandler() = default;
        // A copy chooses among its own states.
        BoneHandler(const BoneHandler& other);
        BoneHandler& operator=(const BoneHandler& other);
        // Blends the bone from the middle pose toward the left (t < 0) or right pose by |t|.
        void Pose(float t);
    };
    struct Arm {
        BoneHandler Upperarm;
        BoneHandler Forearm;
    };
    struct Spine {
        Engine::Ref<Engine::Transform> spineTransform;
        Engine::Vector3 maxSpinePosition;
        Engine::Vector3 zeroSpinePosition;
        Engine::Ref<Engine::Transform> chestTransform;
        Engine::Vector3 maxChestPosition;
        Engine::Vector3 zeroChestPosition;
    };

    Spine spine;
    Arm LeftArm;
    Arm RightArm;
    Engine::Ref<Engine::Transform> SteeringWheel;
    float MaxSteeringAngle = 30.0f;
    float ZeroSteeringAngle = 0.0f;

    // The steering as -1 (full left) … 1 (full right).
    float SteeringAmount() const;

    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();
    void SetArms(Engine::Transform* leftUpperArm, Engine::Transform* leftForearm, Engine::Transform* rightUpperArm,
                 Engine::Transform* rightForearm);

    void Update() override;

private:
    enum class Pose { Left, Middle, Right };
    void Record(Pose pose);
    void Apply(Pose pose);
};

}  // namespace Game::Character::CharacterController
