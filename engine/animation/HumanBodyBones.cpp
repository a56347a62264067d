/*
 * Holds the fixed facts about the humanoid skeleton: names, parents, required bones and body
 * parts, all keyed by bone number. The lookups keep no state. Most bones are handled by a switch,
 * while fingers are worked out from their place in the numbering, so the code relies on the finger
 * bones being consecutive, left hand before right, three joints to a finger.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

namespace Engine {

namespace {

using B = HumanBodyBones;

// The position in this table is the bone number: BoneName indexes it and BoneFromName returns the
// index. Reordering the names would break both.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine",
    "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm",
    "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw",
    "LeftThumbProximal", "LeftThumbIntermediate", "LeftThumbDistal", "LeftIndexProximal", "LeftIndexIntermediate",
    "LeftIndexDistal", "LeftMiddleProximal", "LeftMiddleIntermediate", "LeftMiddleDistal", "LeftRingProximal",
    "LeftRingIntermediate", "LeftRingDistal", "LeftLittleProximal", "LeftLittleIntermediate", "LeftLittleDistal",
    "RightThumbProximal", "RightThumbIntermediate", "RightThumbDistal", "RightIndexProximal",
    "RightIndexIntermediate", "RightIndexDistal", "RightMiddleProximal", "RightMiddleIntermediate",
    "RightMiddleDistal", "RightRingProximal", "RightRingIntermediate", "RightRingDistal", "RightLittleProximal",
    "RightLittleIntermediate", "RightLittleDistal", "UpperChest",
};

// Gives the parent in the full skeleton, even where that parent is not a required bone. Neck
// answers UpperChest, so a caller whose rig lacks that bone has to ask again for its parent,
// Chest.
int ParentOf(int bone) {
    switch (static_cast<B>(bone)) {
        case B::Hips: return -1;
        case B::LeftUpperLeg: case B::RightUpperLeg: case B::Spine: return static_cast<int>(B::Hips);
        case B::LeftLowerLeg: return static_cast<int>(B::LeftUpperLeg);
        case B::RightLowerLeg: return static_cast<int>(B::RightUpperLeg);
        case B::LeftFoot: return static_cast<int>(B::LeftLowerLeg);
        case B::RightFoot: return static_cast<int>(B::RightLowerLeg);
        case B::LeftToes: return static_cast<int>(B::LeftFoot);
        case B::RightToes: return static_cast<int>(B::RightFoot);
        case B::Chest: return static_cast<int>(B::Spine);
        case B::UpperChest: return static_cast<int>(B::Chest);
        case B::Neck: case B::LeftShoulder: case B::RightShoulder: return static_cast<int>(B::UpperChest);
        case B::Head: return static_cast<int>(B::Neck);
        case B::LeftEye: case B::RightEye: case B::Jaw: return static_cast<int>(B::Head);
        case B::LeftUpperArm: return static_cast<int>(B::LeftShoulder);
        case B::RightUpperArm: return static_cast<int>(B::RightShoulder);
        case B::LeftLowerArm: return static_cast<int>(B::LeftUpperArm);
        case B::RightLowerArm: return static_cast<int>(B::RightUpperArm);
        case B::LeftHand: return static_cast<int>(B::LeftLowerArm);
        case B::RightHand: return static_cast<int>(B::RightLowerArm);
        default: break;
    }
    // Fingers: proximal under the hand, the others under the previous joint.
    if (bone >= static_cast<int>(B::LeftThumbProximal) && bone <= static_cast<int>(B::RightLittleDistal)) {
        // LeftIndexDistal lies 5 past LeftThumbProximal; 5 % 3 = 2, so its parent is the bone just
        // before it, LeftIndexIntermediate. LeftIndexProximal lies 3 past, which leaves 0 and
        // leads to the hand.
        const int local = (bone - static_cast<int>(B::LeftThumbProximal)) % 3;
        if (local > 0) return bone - 1;
        return bone < static_cast<int>(B::RightThumbProximal) ? static_cast<int>(B::LeftHand)
                                                              : static_cast<int>(B::RightHand);
    }
    return -1;
}

}  // namespace

std::string_view HumanTrait::BoneName(int bone) {
    // The check on the signed number comes before the cast, since a negative value would become a
    // huge index.
    if (bone < 0 || bone >= kHumanBoneCount) return {};
    return kNames[static_cast<std::size_t>(bone)];
}

int HumanTrait::BoneFromName(std::string_view name) {
    // The match is exact, including case. An unknown name gives -1, which BoneName in turn answers
    // with an empty view.
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

int HumanTrait::GetParentBone(int bone) {
    // -1 stands both for a number outside the range and for Hips, which has no parent, so a walk
    // up the skeleton can stop at -1.
    if (bone < 0 || bone >= kHumanBoneCount) return -1;
    return ParentOf(bone);
}

bool HumanTrait::RequiredBone(int bone) {
    switch (static_cast<B>(bone)) {
        case B::Hips: case B::LeftUpperLeg: case B::RightUpperLeg: case B::LeftLowerLeg: case B::RightLowerLeg:
        case B::LeftFoot: case B::RightFoot: case B::Spine: case B::Head: case B::LeftUpperArm:
        case B::RightUpperArm: case B::LeftLowerArm: case B::RightLowerArm: case B::LeftHand: case B::RightHand:
            return true;
        // Chest, UpperChest, Neck, shoulders, toes, eyes, jaw and fingers end up here as optional,
        // as does any number that is no bone.
        default: return false;
    }
}

AvatarMaskBodyPart HumanTrait::BodyPartOf(int bone) {
    using P = AvatarMaskBodyPart;
    switch (static_cast<B>(bone)) {
        case B::Hips: case B::Spine: case B::Chest: case B::UpperChest: return P::Body;
        case B::Neck: case B::Head: case B::LeftEye: case B::RightEye: case B::Jaw: return P::Head;
        case B::LeftUpperLeg: case B::LeftLowerLeg: case B::LeftFoot: case B::LeftToes: return P::LeftLeg;
        case B::RightUpperLeg: case B::RightLowerLeg: case B::RightFoot: case B::RightToes: return P::RightLeg;
        case B::LeftShoulder: case B::LeftUpperArm: case B::LeftLowerArm: case B::LeftHand: return P::LeftArm;
        case B::RightShoulder: case B::RightUpperArm: case B::RightLowerArm: case B::RightHand: return P::RightArm;
        default: break;
    }
    // The left fingers end where RightThumbProximal begins, hence the exclusive bound. UpperChest
    // comes after the last finger in the numbering and is already settled in the switch.
    if (bone >= static_cast<int>(B::LeftThumbProximal) && bone < static_cast<int>(B::RightThumbProximal))
        return P::LeftFingers;
    if (bone >= static_cast<int>(B::RightThumbProximal) && bone <= static_cast<int>(B::RightLittleDistal))
        return P::RightFingers;
    // Means that no body part applies; AvatarMask::AllowsHumanBone lets such numbers through.
    return P::LastBodyPart;
}

}  // namespace Engine
