#pragma once
// Humanoid bone ids, numbered as the game stores them (hips 0 … upper chest 54, 55 ends the list).
#include <string_view>

namespace Engine {

enum class HumanBodyBones {
    Hips = 0, LeftUpperLeg = 1, RightUpperLeg = 2, LeftLowerLeg = 3, RightLowerLeg = 4, LeftFoot = 5, RightFoot = 6,
    Spine = 7, Chest = 8, Neck = 9, Head = 10, LeftShoulder = 11, RightShoulder = 12, LeftUpperArm = 13,
    RightUpperArm = 14, LeftLowerArm = 15, RightLowerArm = 16, LeftHand = 17, RightHand = 18, LeftToes = 19,
    RightToes = 20, LeftEye = 21, RightEye = 22, Jaw = 23,
    LeftThumbProximal = 24, LeftThumbIntermediate = 25, LeftThumbDistal = 26,
    LeftIndexProximal = 27, LeftIndexIntermediate = 28, LeftIndexDistal = 29,
    LeftMiddleProximal = 30, LeftMiddleIntermediate = 31, LeftMiddleDistal = 32,
    LeftRingProximal = 33, LeftRingIntermediate = 34, LeftRingDistal = 35,
    LeftLittleProximal = 36, LeftLittleIntermediate = 37, LeftLittleDistal = 38,
    RightThumbProximal = 39, RightThumbIntermediate = 40, RightThumbDistal = 41,
    RightIndexProximal = 42, RightIndexIntermediate = 43, RightIndexDistal = 44,
    RightMiddleProximal = 45, RightMiddleIntermediate = 46, RightMiddleDistal = 47,
    RightRingProximal = 48, RightRingIntermediate = 49, RightRingDistal = 50,
    RightLittleProximal = 51, RightLittleIntermediate = 52, RightLittleDistal = 53,
    UpperChest = 54,
    LastBone = 55,
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

// Humanoid goals and hints of the IK pass, as the engine numbers them.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

// Body parts a layer mask can switch on and off.
enum class AvatarMaskBodyPart {
    Root = 0, Body = 1, Head = 2, LeftLeg = 3, RightLeg = 4, LeftArm = 5, RightArm = 6, LeftFingers = 7,
    RightFingers = 8, LeftFootIK = 9, RightFootIK = 10, LeftHandIK = 11, RightHandIK = 12, LastBodyPart = 13,
};

class HumanTrait {
public:
    static constexpr int BoneCount = kHumanBoneCount;
    // "Hips", "LeftUpperLeg" …; empty for ids out of range.
    static std::string_view BoneName(int bone);
    static int BoneFromName(std::string_view name);  // -1 when unknown
    static int GetParentBone(int bone);              // humanoid parent, -1 for the hips
    static bool RequiredBone(int bone);
    static AvatarMaskBodyPart BodyPartOf(int bone);

    // Muscles: one per degree of freedom of the humanoid body ("Spine Front-Back" 0 … the fingers), each
    // -1…1 over its limits; +1 is the motion the name ends with ("Back" of "Front-Back", stretched for
    // "Stretch", closed for "Close"). See HumanPoseHandler.h.
    static constexpr int MuscleCount = 95;
    static std::string_view MuscleName(int muscle);  // empty out of range
    static int MuscleFromName(std::string_view name);  // -1 when unknown
    static int BoneFromMuscle(int muscle);             // -1 out of range
    // Muscle of a bone's degree of freedom (0 twist, 1 and 2 the two swings), -1 when it has none.
    static int MuscleFromBone(int bone, int dof);
    // Angles in degrees at -1 and +1.
    static float GetMuscleDefaultMin(int muscle);
    static float GetMuscleDefaultMax(int muscle);
};

}  // namespace Engine
