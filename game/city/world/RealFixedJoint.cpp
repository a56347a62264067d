/*
 * Solves a two-bone reach with a pair of helper transforms. Start creates the helpers and measures
 * the bone lengths once; each LateUpdate then aims the upper bone, bends it by the law of cosines,
 * aims the forearm, twists the limb, blends with the animated pose and adds fixed offsets. The
 * root is turned for the duration of the solve and has to be given back on each way out after
 * that.
 */
#include "game/city/world/RealFixedJoint.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Game::World {

void RealFixedJoint::Start() {
    armIK = Engine::GameObject::Create("JointStart")->transform();
    armRotation = Engine::GameObject::Create("JointEnd")->transform();
    armRotation->SetParent(armIK.Get());
    Engine::Transform* forearm = Forearm.Get();
    Engine::Transform* hand = Hand.Get();
    if (!forearm || !hand) return;
    // Measured only here, so Forearm and Hand must be assigned before Start; otherwise the lengths
    // stay zero.
    upperArmLength = Engine::Vector3::Distance(transform()->position(), forearm->position());
    forearmLength = Engine::Vector3::Distance(forearm->position(), hand->position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnDestroy() {
    // The helpers go with the limb (the end is a child of the start).
    if (Engine::Transform* helper = armIK.Get()) Engine::Destroy(helper->gameObject());
}

void RealFixedJoint::LateUpdate() {
    Engine::Transform* bone = transform();
    Engine::Transform* forearm = Forearm.Get();
    Engine::Transform* hand = Hand.Get();
    Engine::Transform* target = Target.Get();
    Engine::Transform* root = RooTransform.Get();
    Engine::Transform* ik = armIK.Get();
    Engine::Transform* turn = armRotation.Get();
    if (!forearm || !hand || !target || !root || !ik || !turn) return;

    // Read before the root is turned, as that would turn a limb below it too.
    const Engine::Quaternion boneAnimated = bone->rotation();
    const Engine::Quaternion forearmAnimated = forearm->rotation();
    const Engine::Quaternion rootSaved = root->rotation();
    root->SetRotation(Engine::Quaternion::identity);
    root->SetEulerAngles(OfsetRotation);

    // Aim the upper bone: the helper pair turns from the forearm's direction to the target's, carrying the
    // bone's rotation with it.
    ik->SetPosition(bone->position());
    ik->LookAt(forearm->position());
    turn->SetPosition(bone->position());
    // The end helper is a child of the start helper, so once it has taken the bone's rotation, the
    // next LookAt carries it along by the same turn.
    turn->SetRotation(bone->rotation());
    ik->LookAt(target->position());
    bone->SetRotation(turn->rotation());

    // Capped just short of full stretch, so a target out of reach still gives a solvable triangle:
    // with lengths 3 and 4, a target 10 away counts as 6.9.
    const float d = std::min(Engine::Vector3::Distance(bone->position(), target->position()), armLength - 0.1f);
    // Angle at the shoulder between the upper bone and the line to the target, in degrees. Lengths
    // 3 and 4 with d = 5 give (9 - 16 + 25) / 10 / 3 = 0.6, about 53 degrees.
    const float angle = std::acos((upperArmLength * upperArmLength - forearmLength * forearmLength + d * d) / (2.0f * d) /
                                  upperArmLength) * 57.29578f;
    // A target nearer than the difference of the bone lengths has no triangle: lengths 3 and 4
    // with d = 0.5 give -2.25, outside the range of acos.
    if (std::isnan(angle)) {
        root->SetRotation(rootSaved);
        return;
    }
    bone->RotateAround(bone->position(), bone->forward(), -angle);

    // The same helper steps as for the upper bone, now from where the forearm stands after the
    // bend.
    ik->SetPosition(forearm->position());
    ik->LookAt(hand->position());
    turn->SetPosition(forearm->position());
    turn->SetRotation(forearm->rotation());
    ik->LookAt(target->position());
    forearm->SetRotation(turn->rotation());

    // Swings the elbow round the line from shoulder to target; a hand already on that line keeps
    // its place.
    bone->RotateAround(bone->position(), target->position() - bone->position(), elbowAngle);

    Transition = Engine::Mathf::Clamp01(Transition);
    bone->SetRotation(Engine::Quaternion::Slerp(boneAnimated, bone->rotation(), Transition));
    forearm->SetRotation(Engine::Quaternion::Slerp(forearmAnimated, forearm->rotation(), Transition));

    // Added after the blend, so the offsets apply in full whatever Transition is.
    // HandOfsetRotation goes to the upper bone.
    forearm->SetEulerAngles(forearm->eulerAngles() + ForearmOfsetRotation);
    bone->SetEulerAngles(bone->eulerAngles() + HandOfsetRotation);
    root->SetRotation(rootSaved);
}

}  // namespace Game::World
