#pragma once
// The standard humanoid skeleton the game's characters share: bones named "mixamorig:Hips" …, their
// humanoid ids, the bind pose (T-pose, metres, +Z forward), and one body shape per bone so a
// character can be drawn with plain primitives instead of a skinned mesh.
#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Animator;
class Avatar;
class GameObject;
class Transform;

struct HumanoidBoneDef {
    std::string name;
    HumanBodyBones humanBone = HumanBodyBones::LastBone;  // LastBone: not a humanoid bone (end markers)
    int parent = -1;                                      // index in the list; -1: under the model root
    Vector3 localPosition;
    Quaternion localRotation;
};

enum class BodyShape { Box = 0, Capsule = 1, Sphere = 2 };

// One shape on one bone, in the bone's frame: what a renderer attaches to draw the segment.
struct BodySegment {
    int bone = 0;  // index into the bone list
    BodyShape shape = BodyShape::Box;
    Vector3 center;
    Vector3 size;  // box extents; capsule (diameter, height, diameter); sphere (diameter, …)
};

class HumanoidRig {
public:
    static constexpr const char* kPrefix = "mixamorig:";

    static const std::vector<HumanoidBoneDef>& StandardBones();
    static const std::vector<BodySegment>& StandardSegments();
    // Avatar naming the standard bones.
    static std::shared_ptr<Avatar> StandardAvatar();
    static int FindBone(const std::string& name);  // index in StandardBones, -1 when not there

    // Creates the bones as child objects of `model` (scaled by `scale`), in bind pose, and returns the
    // hips. When the model has an Animator without an avatar, it gets the standard one.
    static Transform* Build(GameObject& model, float scale = 1.0f);
    // Puts every standard bone found under `model` back into bind pose.
    static void ResetToBindPose(GameObject& model, float scale = 1.0f);
};

}  // namespace Engine
