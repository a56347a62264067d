/*
 * Turns the angle of the handlebars into a rider's pose. Each frame Update gets a signed amount
 * from SteeringAmount and blends the four arm bones from the middle pose toward the left or right
 * one, while the spine and chest lean by the amount's size alone. Record copies the bones' present
 * angles into the stored poses, and Apply puts a stored pose back on the bones and turns the wheel
 * to match.
 */
#include "game/hero/MotorcicleHandsPositionController.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Character::CharacterController {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The blend of the spine or chest: only once its zero pose is recorded.
void Lean(Engine::Transform* bone, const Vector3& zero, const Vector3& max, float amount) {
    // A zero vector stands for a pose not yet recorded, so a bone whose recorded middle angles are
    // all zero is left alone too.
    if (!bone || zero.sqrMagnitude() < 9.99999944e-11f) return;
    bone->SetLocalRotation(Quaternion::Lerp(Quaternion::Euler(zero), Quaternion::Euler(max), amount));
}

}  // namespace

const Quaternion& MotorcicleHandsPositionController::BoneState::QRotation() {
    if (!rotInit) {
        _QRotation = Quaternion::Euler(rotation);
        rotInit = true;
    }
    return _QRotation;
}

MotorcicleHandsPositionController::BoneHandler::BoneHandler(const BoneHandler& other) { *this = other; }

// curState points into the handler's own states, so a memberwise copy would point into the other
// handler and dangle once that one is gone. The pointer is therefore matched by address and moved
// to the same state here; null stays null.
MotorcicleHandsPositionController::BoneHandler& MotorcicleHandsPositionController::BoneHandler::operator=(const BoneHandler& other) {
    // Without this check a self-assignment would clear curState below before comparing it.
    if (this == &other) return *this;
    bone = other.bone;
    TurnLeftState = other.TurnLeftState;
    MiddleState = other.MiddleState;
    TurnRightState = other.TurnRightState;
    curState = nullptr;
    if (other.curState == &other.TurnLeftState) curState = &TurnLeftState;
    if (other.curState == &other.TurnRightState) curState = &TurnRightState;
    if (other.curState == &other.MiddleState) curState = &MiddleState;
    return *this;
}

void MotorcicleHandsPositionController::BoneHandler::Pose(float t) {
    // At exactly 0 the right state is chosen, but with a blend of 0 the bone still takes the
    // middle pose.
    curState = t >= 0.0f ? &TurnRightState : &TurnLeftState;
    if (Engine::Transform* b = bone.Get()) b->SetLocalRotation(Quaternion::Lerp(MiddleState.QRotation(), curState->QRotation(), std::fabs(t)));
}

float MotorcicleHandsPositionController::SteeringAmount() const {
    const Engine::Transform* wheel = SteeringWheel.Get();
    // A zero range would divide by zero; it reads as no steering, like a missing wheel.
    if (!wheel || MaxSteeringAngle == 0.0f) return 0.0f;
    // Signed: a wheel turned 10 degrees left reads Z 350, which is -10 from the zero angle, not +350.
    const float turned = Engine::Mathf::DeltaAngle(ZeroSteeringAngle, wheel->localEulerAngles().z);
    // With a zero angle of 0 and a range of 30, that -10 gives about -0.33, a third of the way to
    // the left pose. Turns beyond the range hold the full pose.
    return std::clamp(turned / MaxSteeringAngle, -1.0f, 1.0f);
}

void MotorcicleHandsPositionController::Update() {
    const float t = SteeringAmount();
    for (Arm* arm : {&LeftArm, &RightArm}) {
        arm->Upperarm.Pose(t);
        arm->Forearm.Pose(t);
    }
    // The lean has no side: full left and full right both reach the same max pose.
    const float amount = std::fabs(t);
    Lean(spine.spineTransform.Get(), spine.zeroSpinePosition, spine.maxSpinePosition, amount);
    Lean(spine.chestTransform.Get(), spine.zeroChestPosition, spine.maxChestPosition, amount);
}

// Stores angles only and does not read the wheel. Missing bones are skipped and keep what was
// stored for them.
void MotorcicleHandsPositionController::Record(Pose pose) {
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        const Engine::Transform* b = handler->bone.Get();
        if (!b) continue;
        BoneState& state = pose == Pose::Left ? handler->TurnLeftState : pose == Pose::Right ? handler->TurnRightState : handler->MiddleState;
        state.rotation = b->localEulerAngles();
    }
    const bool middle = pose == Pose::Middle;
    // Left and right share the one max pose, so whichever of the two is recorded last sets the
    // lean for both.
    if (const Engine::Transform* s = spine.spineTransform.Get()) (middle ? spine.zeroSpinePosition : spine.maxSpinePosition) = s->localEulerAngles();
    if (const Engine::Transform* c = spine.chestTransform.Get()) (middle ? spine.zeroChestPosition : spine.maxChestPosition) = c->localEulerAngles();
}

void MotorcicleHandsPositionController::Apply(Pose pose) {
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        Engine::Transform* b = handler->bone.Get();
        if (!b) continue;
        const BoneState& state = pose == Pose::Left ? handler->TurnLeftState : pose == Pose::Right ? handler->TurnRightState : handler->MiddleState;
        b->SetLocalEulerAngles(state.rotation);
    }
    const float sign = pose == Pose::Left ? -1.0f : pose == Pose::Right ? 1.0f : 0.0f;
    // Puts the wheel where SteeringAmount reads -1, 0 or 1 for this pose, so a following Update
    // blends toward the same pose. With a zero angle of 0 and a range of 30, left sets Z to -30.
    if (Engine::Transform* wheel = SteeringWheel.Get()) wheel->SetLocalEulerAngles({0.0f, 0.0f, ZeroSteeringAngle + sign * MaxSteeringAngle});
    const bool middle = pose == Pose::Middle;
    if (Engine::Transform* s = spine.spineTransform.Get()) s->SetLocalEulerAngles(middle ? spine.zeroSpinePosition : spine.maxSpinePosition);
    if (Engine::Transform* c = spine.chestTransform.Get()) c->SetLocalEulerAngles(middle ? spine.zeroChestPosition : spine.maxChestPosition);
}

void MotorcicleHandsPositionController::SetMiddlePosition() { Record(Pose::Middle); }
void MotorcicleHandsPositionController::SetRightPosition() { Record(Pose::Right); }
void MotorcicleHandsPositionController::SetLeftPosition() { Record(Pose::Left); }
void MotorcicleHandsPositionController::SetCharacterMiddlePosition() { Apply(Pose::Middle); }
void MotorcicleHandsPositionController::SetCharacterRightPosition() { Apply(Pose::Right); }
void MotorcicleHandsPositionController::SetCharacterLeftPosition() { Apply(Pose::Left); }

void MotorcicleHandsPositionController::SetArms(Engine::Transform* leftUpperArm, Engine::Transform* leftForearm,
                                                Engine::Transform* rightUpperArm, Engine::Transform* rightForearm) {
    LeftArm.Upperarm.bone = leftUpperArm;
    LeftArm.Forearm.bone = leftForearm;
    RightArm.Upperarm.bone = rightUpperArm;
    RightArm.Forearm.bone = rightForearm;
}

}  // namespace Game::Character::CharacterController
