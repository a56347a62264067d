/*
 * Finds thigh, knee and foot angles for a wanted ankle position with the law of cosines. Bone
 * lengths and hip offsets are read once from the standard rig and shared by all the methods. Solve
 * places the hip joint, measures the ankle from it in the Y-Z plane, and turns the triangle's
 * angles into local ones.
 */
#include "content/animation/LegPose.h"

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Error.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace Content::Animation {

namespace {

struct LegBones {
    Engine::Vector3 hip[2];  // hip joint relative to the hips bone
    float thigh = 0.0f, shin = 0.0f, ankle = 0.0f;
};

const LegBones& Bones() {
    static const LegBones bones = [] {
        auto local = [](const char* name) {
            const int i = Engine::HumanoidRig::FindBone(std::string(Engine::HumanoidRig::kPrefix) + name);
            return Engine::HumanoidRig::StandardBones()[static_cast<std::size_t>(i)].localPosition;
        };
        LegBones b;
        // Indexed by Side, so left must stay at 0 and right at 1.
        b.hip[0] = local("LeftUpLeg");
        b.hip[1] = local("RightUpLeg");
        // A bone's local position is its offset from its parent, so its length is that of the bone
        // above; the left leg's lengths serve both sides.
        b.thigh = local("LeftLeg").magnitude();
        b.shin = local("LeftFoot").magnitude();
        // The toe bone sits on the ground below and ahead of the ankle.
        b.ankle = -local("LeftToeBase").y;
        return b;
    }();
    return bones;
}

}  // namespace

float LegPose::Reach() { return Bones().thigh + Bones().shin; }

float LegPose::AnkleHeight() { return Bones().ankle; }

Engine::Vector3 LegPose::HipJoint(const Engine::Vector3& hips, float hipsPitch, Side side) {
    return hips + Engine::Quaternion::Euler(hipsPitch, 0.0f, 0.0f) * Bones().hip[static_cast<int>(side)];
}

LegAngles LegPose::Solve(const Engine::Vector3& hips, float hipsPitch, const Engine::Vector3& ankle, float footPitch,
                         Side side) {
    const LegBones& b = Bones();
    const Engine::Vector3 hip = HipJoint(hips, hipsPitch, side);
    const float dz = ankle.z - hip.z, dy = ankle.y - hip.y;
    float d = std::sqrt(dz * dz + dy * dy);
    // The margins keep the triangle from going flat and d above zero, as it is a divisor below. An
    // ankle up to 0.9 mm beyond full reach is pulled in, a farther one throws, and one too close
    // is pushed out to the shortest distance without an error.
    const float longest = b.thigh + b.shin - 1e-4f, shortest = std::fabs(b.thigh - b.shin) + 1e-3f;
    if (d > longest + 1e-3f)
        throw Engine::Error(fmt::format("ankle ({}, {}) is {:.4f} m from the hip joint, beyond the leg's reach", ankle.y,
                                        ankle.z, d));
    d = std::clamp(d, shortest, longest);
    // A limb with summed angle a points along (z -sin a, y -cos a): straight down at 0, backwards for a > 0.
    const float line = std::atan2(-dz, -dy);
    const float atHip = std::acos(std::clamp((b.thigh * b.thigh + d * d - b.shin * b.shin) / (2 * b.thigh * d), -1.0f, 1.0f));
    const float atKnee =
        std::acos(std::clamp((b.thigh * b.thigh + b.shin * b.shin - d * d) / (2 * b.thigh * b.shin), -1.0f, 1.0f));
    const float thigh = line - atHip;  // the knee goes forward of the hip-ankle line
    // With thigh, shin and d equal and the ankle straight below the hip, both inner angles are 60
    // degrees: thigh -60, knee 120, so the shin points 60 backwards.
    const float knee = Engine::Mathf::PI - atKnee;
    LegAngles out;
    out.thigh = thigh * Engine::Mathf::Rad2Deg - hipsPitch;
    out.knee = knee * Engine::Mathf::Rad2Deg;
    // The sum is the shin's pitch in model space, hips included, so taking it off leaves the sole
    // at footPitch.
    out.foot = footPitch - (thigh + knee) * Engine::Mathf::Rad2Deg;
    return out;
}

}  // namespace Content::Animation
