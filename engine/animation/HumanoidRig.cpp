/*
 * Defines the standard humanoid skeleton and its body shapes in code, and builds or resets that
 * skeleton under a model. MakeBones lists the joints, and the segments, the avatar, Build and
 * ResetToBindPose all derive from that one list. Joints refer to their parent by index, so parents
 * come first and the hips lead. Bones are matched by their full prefixed name, which ties the
 * avatar and the created objects together.
 */
#include "engine/animation/HumanoidRig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

using B = HumanBodyBones;

// Positions are offsets from the parent and rotations are all identity, so they simply add up
// along a chain.
std::vector<HumanoidBoneDef> MakeBones() {
    std::vector<HumanoidBoneDef> bones;
    // Returns the new bone's index for its children to use as parent, so a child can only be added
    // after its parent.
    auto add = [&](const char* name, B bone, int parent, Vector3 pos) {
        bones.push_back({std::string(HumanoidRig::kPrefix) + name, bone, parent, pos, Quaternion::identity});
        return static_cast<int>(bones.size()) - 1;
    };
    // Left is -X (left-handed, +Z forward). The feet reach the ground with the model at y = 0.
    const int hips = add("Hips", B::Hips, -1, {0.0f, 0.97f, 0.0f});
    const int spine = add("Spine", B::Spine, hips, {0.0f, 0.10f, 0.0f});
    const int spine1 = add("Spine1", B::Chest, spine, {0.0f, 0.12f, 0.0f});
    const int spine2 = add("Spine2", B::UpperChest, spine1, {0.0f, 0.14f, 0.0f});
    const int neck = add("Neck", B::Neck, spine2, {0.0f, 0.14f, 0.0f});
    const int head = add("Head", B::Head, neck, {0.0f, 0.10f, 0.0f});
    // Marks the top of the head and has no humanoid id; LastBone keeps it out of the avatar.
    add("HeadTop_End", B::LastBone, head, {0.0f, 0.20f, 0.0f});
    add("LeftEye", B::LeftEye, head, {-0.03f, 0.07f, 0.09f});
    add("RightEye", B::RightEye, head, {0.03f, 0.07f, 0.09f});
    for (int side = 0; side < 2; ++side) {
        // Mirrors the x offsets: -1 puts the left side on -X.
        const float s = side == 0 ? -1.0f : 1.0f;
        const char* p = side == 0 ? "Left" : "Right";
        const int shoulder = add((std::string(p) + "Shoulder").c_str(), side == 0 ? B::LeftShoulder : B::RightShoulder,
                                 spine2, {0.06f * s, 0.10f, 0.0f});
        const int arm = add((std::string(p) + "Arm").c_str(), side == 0 ? B::LeftUpperArm : B::RightUpperArm, shoulder,
                            {0.12f * s, 0.0f, 0.0f});
        const int fore = add((std::string(p) + "ForeArm").c_str(), side == 0 ? B::LeftLowerArm : B::RightLowerArm, arm,
                             {0.28f * s, 0.0f, 0.0f});
        add((std::string(p) + "Hand").c_str(), side == 0 ? B::LeftHand : B::RightHand, fore, {0.26f * s, 0.0f, 0.0f});
    }
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        const char* p = side == 0 ? "Left" : "Right";
        // Heights down the leg: 0.97 - 0.05 - 0.42 - 0.42 leaves the ankle at 0.08, and the toe
        // joint 0.08 lower is at 0. Changing one length means adjusting the hips too.
        const int up = add((std::string(p) + "UpLeg").c_str(), side == 0 ? B::LeftUpperLeg : B::RightUpperLeg, hips,
                           {0.10f * s, -0.05f, 0.0f});
        const int leg = add((std::string(p) + "Leg").c_str(), side == 0 ? B::LeftLowerLeg : B::RightLowerLeg, up,
                            {0.0f, -0.42f, 0.0f});
        const int foot = add((std::string(p) + "Foot").c_str(), side == 0 ? B::LeftFoot : B::RightFoot, leg,
                             {0.0f, -0.42f, 0.0f});
        add((std::string(p) + "ToeBase").c_str(), side == 0 ? B::LeftToes : B::RightToes, foot, {0.0f, -0.08f, 0.12f});
    }
    return bones;
}

std::vector<BodySegment> MakeSegments() {
    const auto& bones = HumanoidRig::StandardBones();
    std::vector<BodySegment> segments;
    // FindBone gives -1 for an unknown name, and limb uses the result as an index, so the names
    // below must match those in MakeBones without the prefix.
    auto index = [&](const char* name) { return HumanoidRig::FindBone(std::string(HumanoidRig::kPrefix) + name); };
    auto box = [&](const char* name, Vector3 center, Vector3 size) {
        segments.push_back({index(name), BodyShape::Box, center, size});
    };
    // Limbs: a capsule from the bone to its child.
    auto limb = [&](const char* name, const char* child, float thickness) {
        const int b = index(name), c = index(child);
        const Vector3 to = bones[static_cast<std::size_t>(c)].localPosition;
        // The length goes in y whichever way the limb points, and the centre carries the
        // direction. Adding the thickness lets the round ends reach half a thickness past each
        // joint: a thigh is 0.42 + 0.14 = 0.56 long.
        segments.push_back({b, BodyShape::Capsule, to * 0.5f, Vector3(thickness, to.magnitude() + thickness, thickness)});
    };
    box("Hips", {0.0f, 0.0f, 0.0f}, {0.30f, 0.16f, 0.20f});
    box("Spine", {0.0f, 0.06f, 0.0f}, {0.28f, 0.12f, 0.18f});
    box("Spine1", {0.0f, 0.07f, 0.0f}, {0.30f, 0.14f, 0.19f});
    box("Spine2", {0.0f, 0.07f, 0.0f}, {0.34f, 0.14f, 0.20f});
    limb("Neck", "Head", 0.08f);
    segments.push_back({index("Head"), BodyShape::Sphere, {0.0f, 0.10f, 0.02f}, {0.22f, 0.22f, 0.22f}});
    for (const char* side : {"Left", "Right"}) {
        const std::string s = side;
        limb((s + "Arm").c_str(), (s + "ForeArm").c_str(), 0.09f);
        limb((s + "ForeArm").c_str(), (s + "Hand").c_str(), 0.08f);
        // Moves the box outward by half its width, so it starts at the wrist and covers 0.10
        // beyond it.
        const float x = s == "Left" ? -0.05f : 0.05f;
        box((s + "Hand").c_str(), {x, 0.0f, 0.0f}, {0.10f, 0.03f, 0.08f});
        limb((s + "UpLeg").c_str(), (s + "Leg").c_str(), 0.14f);
        limb((s + "Leg").c_str(), (s + "Foot").c_str(), 0.11f);
        box((s + "Foot").c_str(), {0.0f, -0.05f, 0.05f}, {0.10f, 0.08f, 0.22f});
    }
    return segments;
}

}  // namespace

// Built on the first call and shared afterwards. MakeBones must not call this function, or the
// static would depend on itself while being initialised.
const std::vector<HumanoidBoneDef>& HumanoidRig::StandardBones() {
    static const std::vector<HumanoidBoneDef> bones = MakeBones();
    return bones;
}

// Building the segments builds the bone list first, through MakeSegments. Bone indices in the
// segments refer to StandardBones.
const std::vector<BodySegment>& HumanoidRig::StandardSegments() {
    static const std::vector<BodySegment> segments = MakeSegments();
    return segments;
}

// Linear search for the exact name, prefix included; -1 when there is none.
int HumanoidRig::FindBone(const std::string& name) {
    const auto& bones = StandardBones();
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// Makes a new avatar on each call, so changing one does not affect another. Humanoid bones missing
// from the rig, such as the fingers and jaw, are not set.
std::shared_ptr<Avatar> HumanoidRig::StandardAvatar() {
    auto avatar = std::make_shared<Avatar>("StandardHumanoid");
    for (const auto& b : StandardBones())
        if (b.humanBone != HumanBodyBones::LastBone) avatar->SetHumanBone(b.humanBone, b.name);
    return avatar;
}

// Creates one object per bone and returns the hips, the first in the list. Scale multiplies the
// offsets, not the transforms' own scale: at 2 the hips sit at 1.94.
Transform* HumanoidRig::Build(GameObject& model, float scale) {
    const auto& bones = StandardBones();
    std::vector<Transform*> made;
    made.reserve(bones.size());
    for (const auto& b : bones) {
        // made runs parallel to bones, so a parent's index finds the transform already created for
        // it. A bone without a parent hangs from the model.
        Transform* parent = b.parent < 0 ? model.transform() : made[static_cast<std::size_t>(b.parent)];
        GameObject* go = GameObject::Create(b.name, parent);
        go->SetLayer(model.layer());
        go->transform()->SetLocalPositionAndRotation(b.localPosition * scale, b.localRotation);
        made.push_back(go->transform());
    }
    if (Animator* animator = model.GetComponent<Animator>())
        if (!animator->avatar()) animator->SetAvatar(StandardAvatar());
    return made.front();
}

// Pass the scale the skeleton was built with, or the limbs change length. Every descendant with a
// standard name is reset, duplicates included; other objects keep their local placement.
void HumanoidRig::ResetToBindPose(GameObject& model, float scale) {
    // Bones sit at any depth under the model, so walk it once and match by name.
    std::vector<Transform*> stack{model.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // The model itself is skipped even if it bears a bone's name, so its place in the scene is
        // kept.
        if (t != model.transform()) {
            const int i = FindBone(t->gameObject()->name());
            if (i >= 0) {
                const auto& b = StandardBones()[static_cast<std::size_t>(i)];
                t->SetLocalPositionAndRotation(b.localPosition * scale, b.localRotation);
            }
        }
        // Children are walked even when the object is not a bone, so bones below extra objects are
        // found as well.
        for (Transform* child : t->children()) stack.push_back(child);
    }
}

}  // namespace Engine
