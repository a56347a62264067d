#pragma once
// Which bones a layer animates: humanoid body parts, plus bones named by transform path.
#include "engine/animation/HumanBodyBones.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class AvatarMask {
public:
    AvatarMask();  // every body part on, no transform entries (a transform not listed counts as on)

    std::string name;

    bool GetHumanoidBodyPartActive(AvatarMaskBodyPart part) const;
    void SetHumanoidBodyPartActive(AvatarMaskBodyPart part, bool active);
    // Transform entries: once any is listed, only transforms listed as active pass.
    void AddTransformPath(const std::string& path, bool active = true);
    int transformCount() const { return static_cast<int>(transforms_.size()); }

    // Does the mask let a layer write this humanoid bone?
    bool AllowsHumanBone(int bone) const;
    // Does it let a layer write the transform at this path (or with this name)?
    bool AllowsTransform(const std::string& pathOrName) const;
    bool AllowsRoot() const { return GetHumanoidBodyPartActive(AvatarMaskBodyPart::Root); }

private:
    std::array<bool, static_cast<int>(AvatarMaskBodyPart::LastBodyPart)> parts_{};
    std::vector<std::pair<std::string, bool>> transforms_;
};

}  // namespace Engine
