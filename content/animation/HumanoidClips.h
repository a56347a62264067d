#pragma once
// The humanoid clips of the game, read from text resources under content/resources/Animation (the format
// is documented in engine/animation/AnimationJson.h) and shared by every animator that plays them.
//
// To add clips: write each as a JSON clip file, e.g. content/resources/Animation/Combat/Punch.json, with its
// key poses on the humanoid bones; name it in a controller by its resource name ("Animation/Combat/Punch")
// and load the controller with LoadController. A clip is loaded once per process, on first use.
#include "engine/animation/AnimationJson.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
}  // namespace Engine

namespace Content::Animation {

class HumanoidClips {
public:
    // The locomotion set every humanoid shares.
    static constexpr const char* kIdle = "Animation/Locomotion/Idle";
    static constexpr const char* kWalk = "Animation/Locomotion/Walk";
    static constexpr const char* kRun = "Animation/Locomotion/Run";
    static constexpr const char* kSprint = "Animation/Locomotion/Sprint";
    static constexpr const char* kJumpStart = "Animation/Locomotion/JumpStart";
    static constexpr const char* kAir = "Animation/Locomotion/Air";
    static constexpr const char* kLand = "Animation/Locomotion/Land";
    static constexpr const char* kFall = "Animation/Locomotion/Fall";
    // Grounded (a blend tree over "Forward": idle, walk, run, sprint), the jump and the fall, with the
    // parameters "Forward", "OnGround" and "Jump" (vertical speed) the game's animator feed writes.
    static constexpr const char* kLocomotionController = "Animation/HumanoidLocomotion";

    // The hero's controller: the locomotion set with a crouch, a swim, the air, a punch, a smash and death on
    // its base layer, an upper-body aim, and the power-up combo and driving layers (weight 0); every parameter
    // the hero's animator feed writes. Its own clips are under Animation/Hero.
    static constexpr const char* kHeroController = "Animation/HeroController";

    static const std::vector<std::string>& LocomotionSet();

    // The clip of a resource, loaded on first use; AnimationError when it is missing or malformed.
    static std::shared_ptr<Engine::AnimationClip> Get(std::string_view resource);
    static bool IsLoaded(std::string_view resource);
    // Loads every named clip, or none: after an error nothing of the set is kept and the error goes on.
    static void LoadAll(const std::vector<std::string>& resources);

    // A controller resource whose motions name clip resources; its clips are loaded (all or none) first.
    static std::shared_ptr<Engine::AnimatorController> LoadController(std::string_view resource);
    // A controller resource loaded once and shared.
    static std::shared_ptr<Engine::AnimatorController> Shared(std::string_view resource);
    // The shared locomotion controller.
    static std::shared_ptr<Engine::AnimatorController> Locomotion();
    // The hero's controller.
    static std::shared_ptr<Engine::AnimatorController> Hero();
};

}  // namespace Content::Animation
