/*
 * Answers whether an animation layer may write a bone, from one flag per body part and a list of
 * path entries. AllowsHumanBone reaches its flag through HumanTrait::BodyPartOf; AllowsTransform
 * searches the list.
 */
#include "engine/animation/AvatarMask.h"

namespace Engine {

// The flags start out false as members, so a new mask would block every part without this fill.
AvatarMask::AvatarMask() { parts_.fill(true); }

bool AvatarMask::GetHumanoidBodyPartActive(AvatarMaskBodyPart part) const {
    const int i = static_cast<int>(part);
    return i >= 0 && i < static_cast<int>(parts_.size()) && parts_[static_cast<std::size_t>(i)];
}

void AvatarMask::SetHumanoidBodyPartActive(AvatarMaskBodyPart part, bool active) {
    const int i = static_cast<int>(part);
    if (i >= 0 && i < static_cast<int>(parts_.size())) parts_[static_cast<std::size_t>(i)] = active;
}

void AvatarMask::AddTransformPath(const std::string& path, bool active) {
    for (auto& entry : transforms_)
        if (entry.first == path) { entry.second = active; return; }
    transforms_.emplace_back(path, active);
}

bool AvatarMask::AllowsHumanBone(int bone) const {
    const AvatarMaskBodyPart part = HumanTrait::BodyPartOf(bone);
    // Must come before the flag lookup, which answers false for LastBodyPart and would block bones
    // that have no part.
    if (part == AvatarMaskBodyPart::LastBodyPart) return true;
    return GetHumanoidBodyPartActive(part);
}

bool AvatarMask::AllowsTransform(const std::string& pathOrName) const {
    if (transforms_.empty()) return true;
    for (const auto& entry : transforms_) {
        // The first match in insertion order decides, whether it matches by full path or by last
        // element.
        if (entry.first == pathOrName) return entry.second;
        // A listed path also matches by its last element, so bone names work as entries.
        const auto slash = entry.first.rfind('/');
        if (slash != std::string::npos && entry.first.compare(slash + 1, std::string::npos, pathOrName) == 0)
            return entry.second;
    }
    return false;
}

}  // namespace Engine
