/*
 * Reads a figure's pose into body placement plus muscle values and writes such a pose back onto a
 * figure. The constructor finds the avatar's bones under the root, pairs them with the standard
 * rig's T-pose rotations and measures the legs for the scale. GetHumanPose splits each joint's
 * turn from the T-pose into twist and swing and projects them onto the muscle axes; SetHumanPose
 * rebuilds the turn in the reverse order. The two must keep the same split order, axes and scale,
 * or a pose would change when read and written back.
 */
#include "engine/animation/HumanPoseHandler.h"

#include "engine/animation/Avatar.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/HumanMuscles.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

namespace {

using B = HumanBodyBones;

// Depth-first search in hierarchy order: children are pushed last to first so that the first child
// is visited first. With duplicate names the first match wins, and the root itself never matches.
Transform* FindUnder(Transform* root, const std::string& name) {
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t != root && t->gameObject()->name() == name) return t;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// The T-pose of the standard rig: each humanoid bone's local rotation and its rotation in the model's space.
struct Reference {
    std::array<Quaternion, kHumanBoneCount> local{};
    std::array<Quaternion, kHumanBoneCount> model{};
    float legLength = 1.0f;
};

const Reference& StandardReference() {
    static const Reference ref = [] {
        Reference r;
        // Bones the standard rig does not define, such as the jaw and fingers, keep identity as
        // their reference.
        r.local.fill(Quaternion::identity);
        r.model.fill(Quaternion::identity);
        const auto& defs = HumanoidRig::StandardBones();
        std::vector<Quaternion> model(defs.size(), Quaternion::identity);
        for (std::size_t i = 0; i < defs.size(); ++i) {
            // Reads the parent's finished rotation, so the standard bones must list each parent
            // before its children.
            const Quaternion parent = defs[i].parent < 0 ? Quaternion::identity : model[static_cast<std::size_t>(defs[i].parent)];
            model[i] = parent * defs[i].localRotation;
            // LastBone marks a helper joint with no humanoid id. Its model rotation is still
            // stored for any children, but it must not be used as an index into the arrays.
            if (defs[i].humanBone == B::LastBone) continue;
            const auto b = static_cast<std::size_t>(defs[i].humanBone);
            r.local[b] = defs[i].localRotation;
            r.model[b] = model[i];
        }
        auto length = [&](B bone) {
            for (const auto& d : defs)
                if (d.humanBone == bone) return d.localPosition.magnitude();
            return 0.0f;
        };
        // A bone's local position is its offset from its parent, so the lower leg's length is the
        // thigh and the foot's is the shin: 0.42 + 0.42 = 0.84.
        r.legLength = length(B::LeftLowerLeg) + length(B::LeftFoot);
        return r;
    }();
    return ref;
}

// Rotation vector (axis times angle in degrees) of a rotation, taking the short way round.
Vector3 RotationVector(Quaternion q) {
    // q and -q are the same rotation; choosing w >= 0 keeps the angle at 180 degrees or less.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const Vector3 v{q.x, q.y, q.z};
    const float s = v.magnitude();
    if (s < 1e-9f) return Vector3::zero;
    // s is the sine of half the angle and w its cosine. For 90 degrees about X both are about
    // 0.707, atan2 gives 45 degrees, and doubling gives (90, 0, 0). Dividing by s makes the axis
    // unit length.
    return v * (2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg / s);
}

// Inverse of RotationVector. A tiny vector has no usable direction to divide out, so it becomes
// identity.
Quaternion FromRotationVector(const Vector3& r) {
    const float angle = r.magnitude();
    return angle < 1e-6f ? Quaternion::identity : Quaternion::AngleAxis(angle, r / angle);
}

}  // namespace

HumanPoseHandler::HumanPoseHandler(std::shared_ptr<const Avatar> avatar, Transform* root)
    : avatar_(std::move(avatar)), root_(root) {
    if (!avatar_) throw Error("HumanPoseHandler: no avatar");
    if (!root) throw Error("HumanPoseHandler: no root transform");
    if (!avatar_->isHuman()) throw Error("HumanPoseHandler: avatar \"" + avatar_->name() + "\" is not humanoid");
    const Reference& ref = StandardReference();
    bones_.resize(kHumanBoneCount);
    for (int b = 0; b < kHumanBoneCount; ++b) {
        Bone& bone = bones_[static_cast<std::size_t>(b)];
        bone.referenceLocal = ref.local[static_cast<std::size_t>(b)];
        bone.referenceModel = ref.model[static_cast<std::size_t>(b)];
        const std::string& name = avatar_->GetHumanBoneName(b);
        Transform* t = name.empty() ? nullptr : FindUnder(root, name);
        // An optional bone that is unnamed or not found keeps a null transform, and the pose
        // methods skip it.
        if (!t && HumanTrait::RequiredBone(b))
            throw Error(fmt::format("HumanPoseHandler: bone {} (\"{}\") of avatar \"{}\" is not under \"{}\"",
                                    HumanTrait::BoneName(b), name, avatar_->name(), root->gameObject()->name()));
        bone.transform = t;
    }
    // Lengths do not change with the pose: the legs tell the figure's size.
    auto at = [&](B b) { return root->InverseTransformPoint(bones_[static_cast<std::size_t>(b)].transform->position()); };
    // Measured in the root's space so that the root's own position and scale drop out. The six leg
    // bones are used without a null test, so RequiredBone has to hold for them.
    const float legs = Vector3::Distance(at(B::LeftUpperLeg), at(B::LeftLowerLeg)) +
                       Vector3::Distance(at(B::LeftLowerLeg), at(B::LeftFoot)) +
                       Vector3::Distance(at(B::RightUpperLeg), at(B::RightLowerLeg)) +
                       Vector3::Distance(at(B::RightLowerLeg), at(B::RightFoot));
    // Averages both legs against the standard one: two legs of 0.63 give 0.5 * 1.26 / 0.84 = 0.75.
    // Legs of no length fall back to 1, as positions are later divided by this.
    scale_ = legs > 1e-6f ? 0.5f * legs / ref.legLength : 1.0f;
}

Transform& HumanPoseHandler::Root() const {
    Transform* root = root_.Get();
    if (!root) throw Error("HumanPoseHandler: the figure's root was destroyed");
    return *root;
}

// Throws if the root is gone. If the hips are gone, the body position and rotation in pose keep
// their former values, while the muscles are still reset and read.
void HumanPoseHandler::GetHumanPose(HumanPose& pose) const {
    Transform& root = Root();
    pose.muscles.assign(HumanTrait::MuscleCount, 0.0f);
    const Bone& hips = bones_[static_cast<std::size_t>(B::Hips)];
    if (Transform* t = hips.transform.Get()) {
        pose.bodyPosition = root.InverseTransformPoint(t->position()) / scale_;
        // Taking off the T-pose rotation on the right leaves identity for a figure standing in its
        // T-pose.
        pose.bodyRotation = Quaternion::Inverse(root.rotation()) * t->rotation() * Quaternion::Inverse(hips.referenceModel);
    }
    for (const HumanMuscles::BoneDofs& dofs : HumanMuscles::Bones()) {
        const Bone& bone = bones_[static_cast<std::size_t>(dofs.bone)];
        Transform* t = bone.transform.Get();
        if (!t) continue;
        // The turn from the T-pose, split into a twist about the bone's axis and the swing that follows it.
        const Quaternion toBone = Quaternion::Inverse(bone.referenceModel);
        // Comparing local rotations makes the result independent of how the parent bones are
        // turned.
        const Quaternion d = Quaternion::Normalize(Quaternion::Inverse(bone.referenceLocal) * t->localRotation());
        // Muscle axes are given in model space, while d is in the bone's own T-pose frame, so they
        // are brought into that frame first.
        const Vector3 axis = toBone * dofs.twistAxis;
        const float along = Vector3::Dot({d.x, d.y, d.z}, axis);
        // Keeps only the part of the rotation's vector that lies along the axis; normalised
        // together with w, this is the twist.
        Quaternion twist{axis.x * along, axis.y * along, axis.z * along, d.w};
        const float n = std::sqrt(Quaternion::Dot(twist, twist));
        // The length nears zero for a half turn about an axis square to the twist axis. The twist
        // is then undefined and taken as none.
        twist = n < 1e-6f ? Quaternion::identity : Quaternion{twist.x / n, twist.y / n, twist.z / n, twist.w / n};
        const Vector3 twistVector = RotationVector(twist);
        // d equals swing * twist, so removing the twist on the right leaves the swing.
        const Vector3 swingVector = RotationVector(d * Quaternion::Inverse(twist));
        for (std::size_t k = 0; k < 3; ++k) {
            const HumanMuscles::Dof& dof = dofs.dofs[k];
            if (dof.muscle < 0) continue;
            // The dot product gives the signed degrees about the muscle's axis. It also settles
            // direction: the left leg's twist axis is +Y but its muscle turns about -Y, so the
            // sign flips.
            const float degrees = Vector3::Dot(k == 0 ? twistVector : swingVector, toBone * dof.axis);
            pose.muscles[static_cast<std::size_t>(dof.muscle)] = dof.MuscleOf(degrees);
        }
    }
}

// The checks and the root lookup come before the first write, so a pose rejected by them leaves
// the figure as it was.
void HumanPoseHandler::SetHumanPose(const HumanPose& pose) {
    if (pose.muscles.size() != static_cast<std::size_t>(HumanTrait::MuscleCount))
        throw Error(fmt::format("HumanPoseHandler: a pose has {} muscles, not {}", pose.muscles.size(),
                                HumanTrait::MuscleCount));
    for (int m = 0; m < HumanTrait::MuscleCount; ++m)
        if (!std::isfinite(pose.muscles[static_cast<std::size_t>(m)]))
            throw Error(fmt::format("HumanPoseHandler: muscle {} (\"{}\") is not a number", m, HumanTrait::MuscleName(m)));
    const Vector3& p = pose.bodyPosition;
    const Quaternion& q = pose.bodyRotation;
    // A near-zero quaternion is refused too, since it cannot be normalised into a rotation below.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(q.x) ||
        !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w) || Quaternion::Dot(q, q) < 1e-12f)
        throw Error("HumanPoseHandler: the body position or rotation is not finite");
    Transform& root = Root();

    const Bone& hips = bones_[static_cast<std::size_t>(B::Hips)];
    // The hips have no muscles, so the loop below does not overwrite this placement.
    if (Transform* t = hips.transform.Get())
        t->SetPositionAndRotation(root.TransformPoint(p * scale_),
                                  root.rotation() * Quaternion::Normalize(q) * hips.referenceModel);
    for (const HumanMuscles::BoneDofs& dofs : HumanMuscles::Bones()) {
        const Bone& bone = bones_[static_cast<std::size_t>(dofs.bone)];
        Transform* t = bone.transform.Get();
        if (!t) continue;
        const Quaternion toBone = Quaternion::Inverse(bone.referenceModel);
        Vector3 twistVector = Vector3::zero, swingVector = Vector3::zero;
        for (std::size_t k = 0; k < 3; ++k) {
            const HumanMuscles::Dof& dof = dofs.dofs[k];
            if (dof.muscle < 0) continue;
            // Both swings are summed into one rotation vector instead of being applied in turn,
            // which matches the projection in GetHumanPose. DegreesOf clamps the value, and a
            // muscle of 0 means mid-range, not the T-pose: a forearm goes to -80 degrees.
            const Vector3 r = toBone * dof.axis * dof.DegreesOf(pose.muscles[static_cast<std::size_t>(dof.muscle)]);
            (k == 0 ? twistVector : swingVector) += r;
        }
        // The twist is applied first and the swing after it, the same order GetHumanPose takes
        // apart.
        t->SetLocalRotation(bone.referenceLocal * FromRotationVector(swingVector) * FromRotationVector(twistVector));
    }
}

// Usable after the root was destroyed, as it reads the reference directly instead of calling Root,
// which throws.
std::string HumanPoseHandler::ToString() const {
    const Transform* root = root_.Get();
    return fmt::format("HumanPoseHandler (avatar \"{}\", root \"{}\", scale {:.3f})", avatar_->name(),
                       root ? root->gameObject()->name() : std::string("destroyed"), scale_);
}

}  // namespace Engine
