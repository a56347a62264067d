#pragma once
// Leg angles of the standard rig that put an ankle where a pose wants it: the two-bone solution in the
// leg's side plane (thigh and shin turn about the hip's X axis, the knee bends forward). The authoring of
// clips with planted feet uses it; it works in the model's own space (metres, +Z forward, Y up).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Content::Animation {

// Local Euler X angles in degrees: + swings a limb backwards (and turns the toe down).
struct LegAngles {
    float thigh = 0.0f;
    float knee = 0.0f;
    float foot = 0.0f;
};

enum class Side { Left = 0, Right = 1 };

class LegPose {
public:
    // Thigh plus shin; an ankle farther from the hip joint than this cannot be reached.
    static float Reach();
    // Height of the ankle above the ground with the sole flat.
    static float AnkleHeight();
    // Where the hip joint is for hips at `hips` pitched by `hipsPitch` degrees.
    static Engine::Vector3 HipJoint(const Engine::Vector3& hips, float hipsPitch, Side side);
    // Angles that put the ankle at `ankle` with the sole pitched by `footPitch` degrees (+ toe down);
    // `ankle` must lie in the leg's plane (the hip joint's x) within reach.
    static LegAngles Solve(const Engine::Vector3& hips, float hipsPitch, const Engine::Vector3& ankle, float footPitch,
                           Side side);
};

}  // namespace Content::Animation
