#pragma once
// Tween shortcuts for transforms: moves, rotations, look-at, scales, shakes and punches. Each takes the
// transform first, returns the tween with the transform as its target, and dies quietly with the
// transform. A null transform logs a warning and returns an empty handle.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

enum class RotateMode {
    Fast = 0,           // the shortest way to the end rotation
    FastBeyond360 = 1,  // Euler angles blended as given, so more than a turn is possible
    WorldAxisAdd = 2,   // turns by the given angles about world axes, on top of other changes
    LocalAxisAdd = 3,   // the same about the object's own axes
};

enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };

Tween DOMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
// Arcs to endValue with numJumps hops of jumpPower height.
Tween DOJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration);

// endValue is Euler angles in degrees.
Tween DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration);
// Turns to look at a world point (read when the tween starts); axisConstraint keeps it turning about one
// axis only.
Tween DOLookAt(Transform* t, const Vector3& towards, float duration, AxisConstraint axisConstraint = AxisConstraint::None,
               const Vector3& up = Vector3::up);

Tween DOScale(Transform* t, const Vector3& endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);
Tween DOScaleZ(Transform* t, float endValue, float duration);

// Random shakes around where the transform is when the tween starts, ending back there. vibrato: shakes
// per second; randomness: 0-180 degrees of turn between shakes; fadeOut: the strength falls to 0.
Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
// Springs out by punch and back, vibrato times, each swing `elasticity` (0-1) of the last.
Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Kills the tweens of this transform; the number killed.
int DOKill(Transform* t, bool complete = false);
int DOComplete(Transform* t);
int DOPause(Transform* t);
int DOPlay(Transform* t);

}  // namespace Engine
