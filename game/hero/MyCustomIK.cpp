/*
 * Solves two-bone limbs with a chain of helper objects whose forward axes run along the bones, so
 * the bones' own axes may point anywhere. Start records each limb's rest rotations and builds its
 * helpers; LateUpdate then solves the enabled limbs that NeedToRecalculate picks. A solve hangs
 * the bones under the helpers, turns the helpers, and returns the bones to their own parents with
 * the new rotations. The target and hint poses stored at its end are what the next frame is
 * compared with.
 */
#include "game/hero/MyCustomIK.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::CharacterController {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

Transform* AxisObject(const std::string& name, Transform* parent) {
    return Engine::GameObject::Create(name, parent)->transform();
}

// Euler angles each in [0, 360).
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Disabled limbs are prepared as well, so they can be enabled later. A limb without its helpers is
// skipped by CalculateIK.
void MyCustomIK::Start() {
    for (Limb& limb : Limbs) limb.Initialialization(*this);
}

void MyCustomIK::LateUpdate() {
    for (Limb& limb : Limbs)
        if (limb.IsEnabled && limb.NeedToRecalculate()) limb.CalculateIK();
}

// Rotations are taken in world space and are the pose every later solve starts from, so the limb
// should be at rest when this runs.
void MyCustomIK::Limb::Initialialization(MyCustomIK& owner) {
    Transform* upper = upperArm.Get();
    if (upper) upperArmStartRotation = upper->rotation();
    if (Transform* fore = forearm.Get()) forearmStartRotation = fore->rotation();
    if (Transform* h = hand.Get()) handStartRotation = h->rotation();
    if (Transform* elbow = elbowTarget.Get(); elbow && upper) elbowTargetRelativeStartPosition = elbow->position() - upper->position();
    // The helpers are nested root, upper arm, forearm, hand, so turning an outer one carries the
    // inner ones along.
    Transform* root = AxisObject("IK_" + LimbName, owner.transform());
    parentForAxis = root->gameObject();
    Transform* upperAxis = AxisObject("upperArmAxisCorrection_" + LimbName, root);
    upperArmAxisCorrection = upperAxis->gameObject();
    Transform* foreAxis = AxisObject("forearmAxisCorrection_" + LimbName, upperAxis);
    forearmAxisCorrection = foreAxis->gameObject();
    handAxisCorrection = AxisObject("handAxisCorrection_" + LimbName, foreAxis)->gameObject();
    LastFrameTargetPosition = Vector3::zero;
    LastFrameElbowTargetPosition = Vector3::zero;
}

bool MyCustomIK::Limb::NeedToRecalculate() const {
    const Transform* t = target.Get();
    const Transform* e = elbowTarget.Get();
    // No target: the solve resets the start offset.
    if (!t) return true;
    if ((t->position() - LastFrameTargetPosition).sqrMagnitude() >= MovedSqr) return true;
    if (e && (e->position() - LastFrameElbowTargetPosition).sqrMagnitude() >= MovedSqr) return true;
    // The dot is the cosine of half the angle between the two rotations, so a turn of about 0.16
    // degrees is enough. A quaternion and its negative are the same rotation but give -1, which
    // costs just one more solve.
    if (Quaternion::Dot(t->rotation(), LastFrameTargetRotation) <= TurnedDot) return true;
    return e && Quaternion::Dot(e->rotation(), LastFrameElbowTargetRotation) <= TurnedDot;
}

void MyCustomIK::Limb::CalculateIK() {
    Transform* goal = target.Get();
    if (!goal) {
        // Clearing the offset makes the next target record its own on its first solve.
        targetRelativeStartPosition = Vector3::zero;
        return;
    }
    Transform* upper = upperArm.Get();
    Transform* fore = forearm.Get();
    Transform* h = hand.Get();
    Transform* elbow = elbowTarget.Get();
    Transform* axisRoot = parentForAxis.Get() ? parentForAxis->transform() : nullptr;
    Transform* upperAxis = upperArmAxisCorrection.Get() ? upperArmAxisCorrection->transform() : nullptr;
    Transform* foreAxis = forearmAxisCorrection.Get() ? forearmAxisCorrection->transform() : nullptr;
    Transform* handAxis = handAxisCorrection.Get() ? handAxisCorrection->transform() : nullptr;
    if (!upper || !fore || !h || !axisRoot || !upperAxis || !foreAxis || !handAxis) return;
    if (targetRelativeStartPosition.sqrMagnitude() < MovedSqr) targetRelativeStartPosition = goal->position() - upper->position();

    const float l1 = Vector3::Distance(upper->position(), fore->position());
    const float l2 = Vector3::Distance(fore->position(), h->position());
    // A target out of reach is treated as just within it, so the limb points at it almost
    // straight.
    const float d = std::min(Vector3::Distance(upper->position(), goal->position()), l1 + l2 - ReachMargin);
    // A target on the shoulder (or a limb without length) gives no bend to solve for.
    if (d <= 0.0f || l1 <= 0.0f) return;
    // Law of cosines for the angle at the shoulder between the upper arm and the line to the
    // target. With both bones 0.3 long and the target 0.3 away the cosine is 0.5, a bend of 60
    // degrees. The clamp covers targets too close for the two lengths: 0.4, 0.2 and a distance of
    // 0.1 would give 1.625, for which acos has no result.
    const float cosine = std::clamp(((l1 * l1 - l2 * l2 + d * d) / (2.0f * d)) / l1, -1.0f, 1.0f);
    const float bend = std::acos(cosine);

    // The real positions, parents, scales and local positions are saved before anything moves; the
    // steps below displace the target and hint and reparent the bones.
    const Vector3 goalAt = goal->position();
    // Without a hint the elbow bends upward.
    const Vector3 elbowAt = elbow ? elbow->position() : upper->position() + Vector3::up;
    Transform* parents[3] = {upper->parent(), fore->parent(), h->parent()};
    const Vector3 scales[3] = {upper->localScale(), fore->localScale(), h->localScale()};
    const Vector3 locals[3] = {upper->localPosition(), fore->localPosition(), h->localPosition()};

    goal->SetPosition(targetRelativeStartPosition + upper->position());
    if (elbow) elbow->SetPosition(elbowTargetRelativeStartPosition + upper->position());
    // Going back to the rest pose gives each solve the same offsets between bones and helpers
    // instead of building on the last result. The order runs outward because turning a parent bone
    // also turns the bones below it.
    upper->SetRotation(upperArmStartRotation);
    fore->SetRotation(forearmStartRotation);
    h->SetRotation(handStartRotation);

    axisRoot->SetPosition(upper->position());
    // The root's forward now points at the target and its up leans toward the hint, which sets the
    // plane the elbow bends in. Its position must be set first, as the up direction is measured
    // from it.
    axisRoot->LookAt(goalAt, elbowAt - axisRoot->position());
    upperAxis->SetPosition(upper->position());
    upperAxis->LookAt(fore->position(), Vector3::up);
    // Keeping the world pose stores the bone's own axis offset under the helper, which has just
    // been aimed along the bone.
    upper->SetParent(upperAxis, true);
    foreAxis->SetPosition(fore->position());
    foreAxis->LookAt(h->position(), Vector3::up);
    fore->SetParent(foreAxis, true);
    handAxis->SetPosition(h->position());
    h->SetParent(handAxis, true);

    goal->SetPosition(goalAt);
    if (elbow) elbow->SetPosition(elbowAt);

    upperAxis->LookAt(goal, Vector3::up);
    const Vector3 euler = upperAxis->localEulerAngles();
    // The helper aims at the target, then pitches away from that line by the bend, toward the
    // root's up and so toward the hint.
    upperAxis->SetLocalRotation(Quaternion::Euler(Wrap360(euler.x) - bend * Engine::Mathf::Rad2Deg, Wrap360(euler.y), Wrap360(euler.z)));
    // The direction stays the same, but the roll returns to world up, as it was when the bone was
    // attached; otherwise the bone would come out twisted.
    upperAxis->LookAt(foreAxis, Vector3::up);
    foreAxis->LookAt(goal, Vector3::up);
    handAxis->SetRotation(goal->rotation());
    upperAxis->LookAt(foreAxis, Vector3::up);

    Weight = std::clamp(Weight, 0.0f, 1.0f);
    Transform* bones[3] = {upper, fore, h};
    // Reparenting keeps the world rotations just solved, while the saved scales and local
    // positions keep the bones from drifting or stretching over many solves. Going outward puts
    // each parent in place before its child.
    for (int i = 0; i < 3; ++i) {
        bones[i]->SetParent(parents[i], true);
        bones[i]->SetLocalScale(scales[i]);
        bones[i]->SetLocalPosition(locals[i]);
    }
    // Under its helper the hand kept its own offset, so it is turned once more to match the target
    // exactly.
    h->SetRotation(goal->rotation());

    // Stored only after a full solve, so a solve given up early does not count the target as
    // handled.
    LastFrameTargetPosition = goal->position();
    LastFrameTargetRotation = goal->rotation();
    if (elbow) {
        LastFrameElbowTargetPosition = elbow->position();
        LastFrameElbowTargetRotation = elbow->rotation();
    }
}

}  // namespace Game::Character::CharacterController
