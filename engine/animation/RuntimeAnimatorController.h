#pragma once
// What an animator plays: a controller asset, or an override of one that swaps named clips.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The controller asset underneath (itself, or the base of an override); null when there is none.
    virtual const AnimatorController* controller() const = 0;
    // The clip that plays where the controller names `original`.
    virtual const AnimationClip* ResolveClip(const AnimationClip* original) const { return original; }
    // Bumped whenever what ResolveClip answers changes, so animators rebind.
    virtual unsigned revision() const { return 0; }
    // Every clip the controller can play, after overrides, without duplicates.
    std::vector<const AnimationClip*> animationClips() const;

protected:
    RuntimeAnimatorController() = default;

private:
    std::string name_;
};

}  // namespace Engine
