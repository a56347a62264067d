/*
 * Creates the PlayerSkeleton, metarig and hips chain under a vehicle part and bends the standard
 * humanoid bones into a riding pose. The pose is a list of bone names with local Euler angles.
 * Each name is turned into a humanoid bone id, the id into the rig's own bone name, and that name
 * is searched for below the hips.
 */
#include "content/templates/vehicles/SeatSkeleton.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <utility>
#include <vector>

namespace Content::Vehicles {

namespace {

using Engine::Vector3;

// Local Euler angles of the humanoid bones (bind pose is identity): thighs forward, shins down, hands forward
// on a wheel or wide on handlebars.
std::vector<std::pair<const char*, Vector3>> PoseOf(SeatPose pose) {
    std::vector<std::pair<const char*, Vector3>> bones = {
        {"Spine", {5, 0, 0}},           {"LeftUpperLeg", {-90, 0, 0}}, {"LeftLowerLeg", {80, 0, 0}},
        {"RightUpperLeg", {-90, 0, 0}}, {"RightLowerLeg", {80, 0, 0}},
    };
    if (pose == SeatPose::Wheel) {
        bones.insert(bones.end(), {{"LeftUpperArm", {-55, 0, 70}}, {"LeftLowerArm", {0, 35, 0}},
                                   {"RightUpperArm", {-55, 0, -70}}, {"RightLowerArm", {0, -35, 0}}});
    } else {
        // Spine is already in the shared list at 5 degrees. Build applies the entries in order and
        // each one sets the rotation outright, so this later 25 wins and must stay behind the
        // first.
        bones.insert(bones.end(), {{"Spine", {25, 0, 0}}, {"LeftUpperArm", {-35, 0, 55}}, {"LeftLowerArm", {0, 25, 0}},
                                   {"RightUpperArm", {-35, 0, -55}}, {"RightLowerArm", {0, -25, 0}}});
    }
    return bones;
}

// Searches depth first and returns the first match, or null when nothing fits. The root's own name
// is not tested, so the hips themselves can't be posed this way.
Engine::Transform* FindBelow(Engine::Transform* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->name() == name) return child;
        if (Engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Engine::Transform* SeatSkeleton::Build(Engine::Transform* parent, const Vector3& hips, SeatPose pose) {
    Engine::GameObject* skeleton = Engine::GameObject::Create("PlayerSkeleton", parent);
    Engine::GameObject* metarig = Engine::GameObject::Create("metarig", skeleton->transform());
    Engine::Transform* seat = Engine::HumanoidRig::Build(*metarig);
    seat->gameObject()->SetName("hips");
    seat->SetLocalPosition(hips);
    for (const auto& [bone, euler] : PoseOf(pose)) {
        const int id = Engine::HumanTrait::BoneFromName(bone);
        for (const Engine::HumanoidBoneDef& def : Engine::HumanoidRig::StandardBones()) {
            if (static_cast<int>(def.humanBone) != id) continue;
            // A bone the rig did not create is skipped and keeps its bind rotation.
            if (Engine::Transform* t = FindBelow(seat, def.name)) t->SetLocalRotation(Engine::Quaternion::Euler(euler));
        }
    }
    return skeleton->transform();
}

}  // namespace Content::Vehicles
