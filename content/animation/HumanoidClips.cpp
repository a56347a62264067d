/*
 * Loads humanoid clips and controllers from resources and keeps them in maps that live as long as
 * the process, keyed by resource name. Single clips, batches and controller loads share one clip
 * map, so a clip read by one route is reused by the others. Batch and controller loads gather new
 * clips in a local map and merge it only after the last read, so an exception leaves the shared
 * map as it was.
 */
#include "content/animation/HumanoidClips.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"

#include <map>

namespace Content::Animation {

namespace {

using ClipMap = std::map<std::string, std::shared_ptr<Engine::AnimationClip>, std::less<>>;

ClipMap& Cache() {
    static ClipMap clips;
    return clips;
}

}  // namespace

const std::vector<std::string>& HumanoidClips::LocomotionSet() {
    static const std::vector<std::string> names = {kIdle, kWalk, kRun, kSprint, kJumpStart, kAir, kLand, kFall};
    return names;
}

bool HumanoidClips::IsLoaded(std::string_view resource) { return Cache().find(resource) != Cache().end(); }

std::shared_ptr<Engine::AnimationClip> HumanoidClips::Get(std::string_view resource) {
    if (auto it = Cache().find(resource); it != Cache().end()) return it->second;
    auto clip = Engine::AnimationJson::LoadClipResource(resource);
    // Reached only when the load did not throw, so a failed name is not remembered and the next
    // call reads it again.
    Cache().emplace(std::string(resource), clip);
    return clip;
}

void HumanoidClips::LoadAll(const std::vector<std::string>& resources) {
    ClipMap fresh;
    // The second test keeps a name listed twice from being read twice, since new clips are not in
    // the cache yet.
    for (const auto& name : resources)
        if (!IsLoaded(name) && !fresh.count(name)) fresh.emplace(name, Engine::AnimationJson::LoadClipResource(name));
    Cache().merge(fresh);
}

std::shared_ptr<Engine::AnimatorController> HumanoidClips::LoadController(std::string_view resource) {
    // Clips read for this controller are kept only once the whole controller has loaded.
    ClipMap fresh;
    auto resolve = [&fresh](const std::string& name) -> std::shared_ptr<Engine::AnimationClip> {
        if (auto it = Cache().find(name); it != Cache().end()) return it->second;
        // Lets two motions of this controller that name the same clip share one object before the
        // merge.
        if (auto it = fresh.find(name); it != fresh.end()) return it->second;
        if (!Engine::Resources::IsValidName(name) || !Engine::Resources::Exists(name)) return nullptr;  // reported as missing
        auto clip = Engine::AnimationJson::LoadClipResource(name);
        fresh.emplace(name, clip);
        return clip;
    };
    auto controller = Engine::AnimationJson::LoadControllerResource(resource, resolve);
    Cache().merge(fresh);
    return controller;
}

// LoadController builds a new controller on each call; this one hands every caller the same
// object, so a change made through one pointer shows for all.
std::shared_ptr<Engine::AnimatorController> HumanoidClips::Shared(std::string_view resource) {
    static std::map<std::string, std::shared_ptr<Engine::AnimatorController>, std::less<>> controllers;
    if (auto it = controllers.find(resource); it != controllers.end()) return it->second;
    auto controller = LoadController(resource);
    controllers.emplace(std::string(resource), controller);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> HumanoidClips::Locomotion() { return Shared(kLocomotionController); }

std::shared_ptr<Engine::AnimatorController> HumanoidClips::Hero() { return Shared(kHeroController); }

}  // namespace Content::Animation
