#pragma once
// The editor tool that wrote the locomotion clips of content/resources/Animation/Locomotion. Each gait is
// described by a few numbers (period, speed, how long a foot stays down, how high it swings, how the
// arms and spine go); the tool places the feet where they must be at every key (planted feet stay put
// on the ground while the root moves at the gait's speed), solves the legs for them and writes the key
// poses in the clip text format. The shipped text is its output; a test keeps the two in step.
#include <string>
#include <string_view>

namespace Content::Animation {

class LocomotionAuthoring {
public:
    // Clip text of one member of the locomotion set, by resource name (HumanoidClips::kWalk …).
    static std::string ClipText(std::string_view resource);
};

}  // namespace Content::Animation
