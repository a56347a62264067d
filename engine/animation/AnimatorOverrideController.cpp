#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BlendTree.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

void Collect(const Motion* motion, std::vector<const AnimationClip*>& out) {
    if (!motion) return;
    if (auto* clip = AnimationClip::Of(motion)) {
        if (std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
        return;
    }
    if (auto* tree = BlendTree::Of(motion))
        for (const auto& c : tree->children) Collect(c.motion.get(), out);
}

}  // namespace

std::vector<const AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<const AnimationClip*> originals;
    if (const AnimatorController* c = controller())
        for (const auto& layer : c->layers())
            for (const auto& s : layer.states) Collect(s.motion.get(), originals);
    std::vector<const AnimationClip*> out;
    for (const AnimationClip* clip : originals) {
        const AnimationClip* resolved = ResolveClip(clip);
        if (resolved && std::find(out.begin(), out.end(), resolved) == out.end()) out.push_back(resolved);
    }
    return out;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base)
    : base_(std::move(base)) {}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base) {
    base_ = std::move(base);
    ++revision_;
}

void AnimatorOverrideController::Set(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip) {
    if (clip) overrides_[originalClipName] = std::move(clip);
    else overrides_.erase(originalClipName);
    ++revision_;
}

const AnimationClip* AnimatorOverrideController::Get(const std::string& originalClipName) const {
    auto it = overrides_.find(originalClipName);
    if (it != overrides_.end()) return it->second.get();
    if (!base_) return nullptr;
    for (const AnimationClip* clip : base_->animationClips())
        if (clip->name() == originalClipName) return clip;
    return nullptr;
}

int AnimatorOverrideController::overridesCount() const {
    return base_ ? static_cast<int>(base_->animationClips().size()) : 0;
}

std::vector<std::pair<const AnimationClip*, const AnimationClip*>> AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> out;
    if (!base_) return out;
    for (const AnimationClip* clip : base_->animationClips()) {
        auto it = overrides_.find(clip->name());
        out.emplace_back(clip, it != overrides_.end() ? it->second.get() : nullptr);
    }
    return out;
}

const AnimatorController* AnimatorOverrideController::controller() const {
    return base_ ? base_->controller() : nullptr;
}

const AnimationClip* AnimatorOverrideController::ResolveClip(const AnimationClip* original) const {
    // An override over an override applies the inner one first.
    const AnimationClip* clip = base_ ? base_->ResolveClip(original) : original;
    if (!original || overrides_.empty()) return clip;
    auto it = overrides_.find(original->name());
    return it != overrides_.end() ? it->second.get() : clip;
}

unsigned AnimatorOverrideController::revision() const { return revision_ + (base_ ? base_->revision() : 0u); }

}  // namespace Engine
