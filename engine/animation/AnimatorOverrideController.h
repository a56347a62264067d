#pragma once
// A controller that plays another controller's states with some of its clips replaced, by clip name.
#include "engine/animation/RuntimeAnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base);

    // Plays `clip` wherever the base controller plays its clip named `originalClipName`;
    // a null clip removes the override. Names that the base does not use are kept and ignored.
    void Set(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip);
    // The override for that slot, or the original clip when none is set (null for an unknown name).
    const AnimationClip* Get(const std::string& originalClipName) const;
    int overridesCount() const;
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> GetOverrides() const;

    const AnimatorController* controller() const override;
    const AnimationClip* ResolveClip(const AnimationClip* original) const override;
    unsigned revision() const override;

private:
    std::shared_ptr<RuntimeAnimatorController> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
    unsigned revision_ = 1;
};

}  // namespace Engine
