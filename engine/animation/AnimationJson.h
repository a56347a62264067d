#pragma once
// Clips and controllers written as JSON (content/animation). Every fault is an AnimationError that
// names the asset and the place: bad JSON, a missing field, a clip, parameter or state that is not
// there, keys out of order, numbers that are not finite.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimationClip;
class AnimatorController;

class AnimationJson {
public:
    // Finds a clip named by a state; returns null when there is none.
    using ClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string& name)>;

    static std::shared_ptr<AnimationClip> ParseClip(std::string_view text);
    // Clips listed under "clips" in the controller come first, then the resolver.
    static std::shared_ptr<AnimatorController> ParseController(std::string_view text, const ClipResolver& clips = {});

    static std::shared_ptr<AnimationClip> LoadClipFile(const std::string& path);
    static std::shared_ptr<AnimatorController> LoadControllerFile(const std::string& path,
                                                                  const ClipResolver& clips = {});
};

}  // namespace Engine
