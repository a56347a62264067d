/*
 * Builds one table of humanoid bones and their degrees of freedom, then answers lookups by muscle
 * number, muscle name or bone from it. Make fills the table through Builder, where the order of
 * the calls sets the muscle numbers. Get builds it on first use and keeps it for the rest of the
 * run, so the references, views and pointers handed out stay valid. The two Dof methods convert
 * between degrees and the -1…1 muscle scale, and the HumanTrait lookups check their arguments and
 * then read the same table.
 */
#include "engine/animation/HumanMuscles.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Mathf.h"

#include <string>

namespace Engine {

namespace HumanMuscles {

namespace {

using B = HumanBodyBones;

constexpr int kTwist = 0, kSwing1 = 1, kSwing2 = 2;

// names, boneOfMuscle and dofOfMuscle are indexed by muscle number, while bones is in build order.
// dofOfMuscle points into the storage of bones, so bones must not grow once it is filled, and a
// copied Table would still point into the one it was copied from.
struct Table {
    std::vector<BoneDofs> bones;
    std::vector<std::string> names;
    std::vector<int> boneOfMuscle;
    std::vector<const Dof*> dofOfMuscle;
};

// Mirrors an axis of rotation through the body's middle plane (x -> -x turns a rotation axis (x, y, z)
// into (x, -y, -z)), so a muscle means the same motion on both sides.
Vector3 Mirror(const Vector3& a) { return {a.x, -a.y, -a.z}; }

// Bone opens an entry and the Muscle calls after it add to that entry, so a Bone call must come
// before its muscles.
class Builder {
public:
    explicit Builder(Table& t) : t_(t) {}

    void Bone(B bone, const Vector3& twistAxis) {
        t_.bones.push_back(BoneDofs{static_cast<int>(bone), twistAxis, {}});
    }
    // The new muscle's number is the count of names so far, so inserting, removing or reordering a
    // call renumbers the muscles after it and changes what stored poses mean. The slot only says
    // where the Dof sits in its bone and does not affect the number.
    void Muscle(const std::string& name, int slot, const Vector3& axis, float min, float max) {
        Dof& d = t_.bones.back().dofs[static_cast<std::size_t>(slot)];
        d = Dof{static_cast<int>(t_.names.size()), axis, min, max};
        t_.names.push_back(name);
        t_.boneOfMuscle.push_back(t_.bones.back().bone);
    }

private:
    Table& t_;
};

const Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

Table Make() {
    Table t;
    Builder b(t);
    // Trunk, neck and head point up: back is about -X, right tilt about -Z, a turn to the right about +Y.
    const std::pair<B, const char*> trunk[] = {{B::Spine, "Spine"}, {B::Chest, "Chest"}, {B::UpperChest, "UpperChest"}};
    for (const auto& [bone, name] : trunk) {
        const float limit = bone == B::UpperChest ? 20.0f : 40.0f;
        b.Bone(bone, kY);
        // Numbers follow call order, not slot order: for the spine, Front-Back is muscle 0 in slot
        // 1, Left-Right is 1 in slot 2 and the twist is 2 in slot 0.
        b.Muscle(std::string(name) + " Front-Back", kSwing1, -kX, -limit, limit);
        b.Muscle(std::string(name) + " Left-Right", kSwing2, -kZ, -limit, limit);
        b.Muscle(std::string(name) + " Twist Left-Right", kTwist, kY, -limit, limit);
    }
    for (const auto& [bone, name] : {std::pair{B::Neck, "Neck"}, std::pair{B::Head, "Head"}}) {
        b.Bone(bone, kY);
        b.Muscle(std::string(name) + " Nod Down-Up", kSwing1, -kX, -40.0f, 40.0f);
        b.Muscle(std::string(name) + " Tilt Left-Right", kSwing2, -kZ, -40.0f, 40.0f);
        b.Muscle(std::string(name) + " Turn Left-Right", kTwist, kY, -40.0f, 40.0f);
    }
    // Eyes look along +Z; out is away from the nose.
    for (int side = 0; side < 2; ++side) {
        const std::string p = side == 0 ? "Left" : "Right";
        // Axes are written for the left side and mirrored for the right: -Z becomes +Z and -Y
        // becomes +Y, while an X axis stays as it is.
        auto m = [&](const Vector3& a) { return side == 0 ? a : Mirror(a); };
        b.Bone(side == 0 ? B::LeftEye : B::RightEye, kZ);
        b.Muscle(p + " Eye Down-Up", kSwing1, -kX, -10.0f, 15.0f);
        b.Muscle(p + " Eye In-Out", kSwing2, m(-kY), -20.0f, 20.0f);
    }
    b.Bone(B::Jaw, kZ);
    b.Muscle("Jaw Close", kSwing1, -kX, -10.0f, 10.0f);
    b.Muscle("Jaw Left-Right", kSwing2, kY, -10.0f, 10.0f);
    // Legs hang along -Y from the hips; the left leg is on the -X side.
    for (int side = 0; side < 2; ++side) {
        const std::string p = side == 0 ? "Left" : "Right";
        auto m = [&](const Vector3& a) { return side == 0 ? a : Mirror(a); };
        b.Bone(side == 0 ? B::LeftUpperLeg : B::RightUpperLeg, kY);
        // Limits need not be even around the T-pose. Here muscle 0 is the middle of -90…50, which
        // is -20 degrees, and the T-pose itself reads 2 * 90 / 140 - 1, about 0.29.
        b.Muscle(p + " Upper Leg Front-Back", kSwing1, kX, -90.0f, 50.0f);
        b.Muscle(p + " Upper Leg In-Out", kSwing2, m(-kZ), -60.0f, 60.0f);
        b.Muscle(p + " Upper Leg Twist In-Out", kTwist, m(-kY), -60.0f, 60.0f);
        b.Bone(side == 0 ? B::LeftLowerLeg : B::RightLowerLeg, kY);
        // The upper limit is the straight leg, so the T-pose reads +1 and a knee bent by 150
        // degrees reads -1.
        b.Muscle(p + " Lower Leg Stretch", kSwing1, -kX, -150.0f, 0.0f);
        b.Muscle(p + " Lower Leg Twist In-Out", kTwist, m(-kY), -90.0f, 90.0f);
        b.Bone(side == 0 ? B::LeftFoot : B::RightFoot, kY);
        b.Muscle(p + " Foot Up-Down", kSwing1, kX, -50.0f, 50.0f);
        b.Muscle(p + " Foot Twist In-Out", kTwist, m(-kY), -30.0f, 30.0f);
        b.Bone(side == 0 ? B::LeftToes : B::RightToes, kZ);
        b.Muscle(p + " Toes Up-Down", kSwing1, kX, -50.0f, 50.0f);
    }
    // Arms stretch out along -X (left) in the T-pose: up is about -Z, back about -Y, twist about -X.
    for (int side = 0; side < 2; ++side) {
        const std::string p = side == 0 ? "Left" : "Right";
        auto m = [&](const Vector3& a) { return side == 0 ? a : Mirror(a); };
        b.Bone(side == 0 ? B::LeftShoulder : B::RightShoulder, m(-kX));
        b.Muscle(p + " Shoulder Down-Up", kSwing1, m(-kZ), -15.0f, 30.0f);
        b.Muscle(p + " Shoulder Front-Back", kSwing2, m(-kY), -15.0f, 15.0f);
        b.Bone(side == 0 ? B::LeftUpperArm : B::RightUpperArm, m(-kX));
        b.Muscle(p + " Arm Down-Up", kSwing1, m(-kZ), -100.0f, 100.0f);
        b.Muscle(p + " Arm Front-Back", kSwing2, m(-kY), -100.0f, 40.0f);
        b.Muscle(p + " Arm Twist In-Out", kTwist, m(-kX), -90.0f, 90.0f);
        b.Bone(side == 0 ? B::LeftLowerArm : B::RightLowerArm, m(-kX));
        b.Muscle(p + " Forearm Stretch", kSwing1, m(-kY), -160.0f, 0.0f);
        b.Muscle(p + " Forearm Twist In-Out", kTwist, m(-kX), -90.0f, 90.0f);
        b.Bone(side == 0 ? B::LeftHand : B::RightHand, m(-kX));
        b.Muscle(p + " Hand Down-Up", kSwing1, m(-kZ), -80.0f, 80.0f);
        b.Muscle(p + " Hand In-Out", kSwing2, m(-kY), -40.0f, 40.0f);
    }
    // Fingers curl about -Z (left hand; stretched is +1) and spread about -Y.
    const char* fingers[] = {"Thumb", "Index", "Middle", "Ring", "Little"};
    for (int side = 0; side < 2; ++side) {
        const std::string p = side == 0 ? "LeftHand." : "RightHand.";
        auto m = [&](const Vector3& a) { return side == 0 ? a : Mirror(a); };
        const int first = static_cast<int>(side == 0 ? B::LeftThumbProximal : B::RightThumbProximal);
        for (int f = 0; f < 5; ++f) {
            const std::string n = p + fingers[f];
            // Relies on the bone ids running thumb to little with three joints each: the right
            // middle finger starts at 39 + 3 * 2 = 45.
            const int proximal = first + 3 * f;
            b.Bone(static_cast<B>(proximal), m(-kX));
            b.Muscle(n + ".1 Stretched", kSwing1, m(-kZ), -80.0f, 10.0f);
            b.Muscle(n + ".Spread", kSwing2, m(-kY), -20.0f, 20.0f);
            // The outer two joints only stretch; the spread belongs to the first joint. That makes
            // four muscles per finger and twenty per hand.
            for (int joint = 1; joint < 3; ++joint) {
                b.Bone(static_cast<B>(proximal + joint), m(-kX));
                b.Muscle(n + "." + std::to_string(joint + 1) + " Stretched", kSwing1, m(-kZ), -80.0f, 10.0f);
            }
        }
    }
    // Pointers are taken only now because each push_back into bones may have moved the earlier
    // entries. Returning the table by value keeps them good, as a moved vector hands over its
    // storage.
    t.dofOfMuscle.resize(t.names.size());
    for (const BoneDofs& bone : t.bones)
        for (const Dof& d : bone.dofs)
            if (d.muscle >= 0) t.dofOfMuscle[static_cast<std::size_t>(d.muscle)] = &d;
    return t;
}

// The static is initialised once, on the first call, even when several threads arrive together.
const Table& Get() {
    static const Table table = Make();
    return table;
}

}  // namespace

// Maps minDegrees to -1 and maxDegrees to +1 in a straight line: with limits -160…0, -80 degrees
// gives 0. The span must not be zero, and an unused Dof has both limits at 0, so test muscle >= 0
// before calling.
float Dof::MuscleOf(float degrees) const {
    const float span = maxDegrees - minDegrees;
    return Mathf::Clamp(2.0f * (degrees - minDegrees) / span - 1.0f, -1.0f, 1.0f);
}

// Inverse of MuscleOf inside the limits. The muscle is clamped first, so 1.5 gives the same angle
// as 1.
float Dof::DegreesOf(float muscle) const {
    return minDegrees + (Mathf::Clamp(muscle, -1.0f, 1.0f) + 1.0f) * 0.5f * (maxDegrees - minDegrees);
}

const std::vector<BoneDofs>& Bones() { return Get().bones; }

}  // namespace HumanMuscles

namespace {
// The bound is the declared MuscleCount, not the table's size, so the two must agree: trunk 9,
// neck and head 6, eyes 4, jaw 2, legs 16, arms 18 and fingers 40 make 95.
bool ValidMuscle(int m) { return m >= 0 && m < HumanTrait::MuscleCount; }
}  // namespace

std::string_view HumanTrait::MuscleName(int muscle) {
    return ValidMuscle(muscle) ? std::string_view(HumanMuscles::Get().names[static_cast<std::size_t>(muscle)])
                               : std::string_view();
}

// Linear search for the exact spelling, including case and spaces.
int HumanTrait::MuscleFromName(std::string_view name) {
    const auto& names = HumanMuscles::Get().names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int HumanTrait::BoneFromMuscle(int muscle) {
    return ValidMuscle(muscle) ? HumanMuscles::Get().boneOfMuscle[static_cast<std::size_t>(muscle)] : -1;
}

// Bones without muscles, such as the hips, have no entry and fall through to -1. A bone that lacks
// just this rotation also gives -1, from the default value of its unused Dof.
int HumanTrait::MuscleFromBone(int bone, int dof) {
    if (dof < 0 || dof > 2) return -1;
    for (const HumanMuscles::BoneDofs& b : HumanMuscles::Bones())
        if (b.bone == bone) return b.dofs[static_cast<std::size_t>(dof)].muscle;
    return -1;
}

// An out-of-range muscle gives 0, which is also a real limit for some muscles, so the result alone
// does not show a bad index.
float HumanTrait::GetMuscleDefaultMin(int muscle) {
    return ValidMuscle(muscle) ? HumanMuscles::Get().dofOfMuscle[static_cast<std::size_t>(muscle)]->minDegrees : 0.0f;
}

float HumanTrait::GetMuscleDefaultMax(int muscle) {
    return ValidMuscle(muscle) ? HumanMuscles::Get().dofOfMuscle[static_cast<std::size_t>(muscle)]->maxDegrees : 0.0f;
}

}  // namespace Engine
