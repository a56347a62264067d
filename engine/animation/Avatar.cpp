/*
 * Maps humanoid bones to transform names; one in-range SetHumanBone call makes the avatar human,
 * but it is valid only while every required bone has a non-empty name.
 */
#include "engine/animation/Avatar.h"

namespace Engine {

bool Avatar::isValid() const {
    if (!human_) return false;
    for (int b = 0; b < kHumanBoneCount; ++b)
        if (HumanTrait::RequiredBone(b) && bones_[static_cast<std::size_t>(b)].empty()) return false;
    return true;
}

void Avatar::SetHumanBone(HumanBodyBones bone, std::string transformName) {
    const int b = static_cast<int>(bone);
    if (b < 0 || b >= kHumanBoneCount) return;
    bones_[static_cast<std::size_t>(b)] = std::move(transformName);
    human_ = true;
}

const std::string& Avatar::GetHumanBoneName(int bone) const {
    // Static, so the reference returned for an out-of-range bone outlives the call.
    static const std::string none;
    if (bone < 0 || bone >= kHumanBoneCount) return none;
    return bones_[static_cast<std::size_t>(bone)];
}

}  // namespace Engine
