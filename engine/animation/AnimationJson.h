#pragma once
// Clips and controllers written as JSON (text resources under content/resources/Animation). Every fault is
// an AnimationError that names the asset and the place; a clip's errors also name the clip and the line.
// A load either returns the whole asset or throws: nothing is half-loaded.
//
// A clip is one object:
//   "name"       required
//   "loop"       true for a cycle (default false)
//   "length"     seconds (default: the last key, pose or event)
//   "frameRate"  rate at which pose curves are sampled (default 30, at most 1000)
//   "tangents"   how pose curves pass their keys, unless a pose says otherwise: "smooth" (the default;
//                no corner at the key), "linear", "flat" (eases out and in), "step" (holds until the next)
//   "poses"      key poses, in time order:
//                  {"time": 0.25, "tangent": "flat",
//                   "rotation": {"LeftUpperLeg": [-20, 0, 0], "LeftLowerLeg": [35, 0, 0]},
//                   "position": {"Hips": [0, 0.93, 0]}}
//                bones by humanoid name (HumanTrait: "Hips", "Spine", "Chest", "UpperChest", "LeftUpperArm" …);
//                rotations are local Euler angles in degrees (as Quaternion::Euler), positions local metres.
//                A bone's curve runs through the poses that name it; in a looping clip it wraps round, and
//                a pose at the clip's length must repeat the pose at 0.
//   "root"       root motion, relative to the clip's start: {"position": [[t, x, y, z] …], "euler": [[t, x, y, z] …]}
//   "events"     [{"time": 0.4, "function": "LeftFootStepEvent"}] with an optional "string", "float" or "int"
//   "bones"      raw tracks, linear between keys: [{"bone": "Head" | "path": "mixamorig:Hips/Cape",
//                "rotation": [[t, x, y, z, w] …] | "euler": [[t, x, y, z] …], "position": [[t, x, y, z] …]}]
//   "curves"     component fields: [{"path": "", "component": "Door", "property": "open", "keys": [[t, v] …]}]
// A controller's states may set "footIK": true (AnimatorState::iKOnFeet): their clips' feet are placed on the
// mix of where each clip puts them, and feet on the ground stay put (engine/animation/FootPlacement.h).
// Times are seconds from 0, increasing within each list. Unknown fields of a clip or a pose are errors (a
// misspelt "tangents" would otherwise change nothing).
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

    // `asset` names the text in error messages (a file or resource name).
    static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, std::string_view asset = {});
    // Clips listed under "clips" in the controller come first, then the resolver.
    static std::shared_ptr<AnimatorController> ParseController(std::string_view text, const ClipResolver& clips = {},
                                                               std::string_view asset = {});

    static std::shared_ptr<AnimationClip> LoadClipFile(const std::string& path);
    static std::shared_ptr<AnimatorController> LoadControllerFile(const std::string& path,
                                                                  const ClipResolver& clips = {});
    // Named text resources ("Animation/Locomotion/Walk"); a missing one is an AnimationError too.
    static std::shared_ptr<AnimationClip> LoadClipResource(std::string_view name);
    static std::shared_ptr<AnimatorController> LoadControllerResource(std::string_view name,
                                                                      const ClipResolver& clips = {});
};

}  // namespace Engine
