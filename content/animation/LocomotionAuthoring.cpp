#include "content/animation/LocomotionAuthoring.h"

#include "content/animation/HumanoidClips.h"
#include "content/animation/LegPose.h"
#include "engine/animation/KeyPoseCurve.h"
#include "engine/core/Error.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace Content::Animation {

namespace {

using Engine::Vector3;
constexpr float kPi = Engine::Mathf::PI;
constexpr float kTau = 2.0f * kPi;

// A foot leaving the ground goes straight up until it is this high, and comes straight down from this
// height at the end of its swing, so a foot near the ground is never a foot that travels.
constexpr float kClearance = 0.015f;
// Share of a swing's travel spent speeding up (and as much slowing down) between rest and full speed.
constexpr float kRampShare = 0.1f;
// Planted legs stay this much short of full stretch.
constexpr float kReachMargin = 0.012f;

struct Arm {
    float forward = 0.0f;  // degrees of swing ahead of hanging straight down
    float lower = 80.0f;   // degrees below the T-pose's horizontal
    float elbow = 12.0f;   // degrees of bend
};

struct Body {
    float hipsY = 0.963f, hipsZ = 0.0f, hipsPitch = 0.0f;
    bool freeLegs = false;  // legs given by angle instead of by ankle position
    std::array<Vector3, 2> ankle{};
    std::array<float, 2> footPitch{};
    std::array<LegAngles, 2> legs{};
    float spinePitch = 0.0f, chestPitch = 0.0f, chestYaw = 0.0f, headPitch = 0.0f;
    std::array<Arm, 2> arm{};
};

struct Pose {
    float time = 0.0f;
    Body body;
    bool corner = false;  // a linear key: where a foot lands or leaves the ground the motion turns sharply
};

struct Clip {
    std::string name;
    bool loop = false;
    float length = 0.0f;
    float speed = 0.0f;  // root motion along +Z, m/s
    std::vector<std::pair<float, std::string>> events;
    std::vector<Pose> poses;
};

Clip NewClip(std::string name, bool loop, float length) {
    Clip c;
    c.name = std::move(name);
    c.loop = loop;
    c.length = length;
    return c;
}

std::string Num(float v, int decimals) {
    std::string s = fmt::format("{:.{}f}", v, decimals);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string Triple(float x, float y, float z, int decimals) {
    return fmt::format("[{}, {}, {}]", Num(x, decimals), Num(y, decimals), Num(z, decimals));
}

float SideX(Side side) { return LegPose::HipJoint(Vector3::zero, 0.0f, side).x; }

std::string PoseLine(const Pose& p) {
    const Body& b = p.body;
    std::array<LegAngles, 2> legs = b.legs;
    if (!b.freeLegs)
        for (int s = 0; s < 2; ++s)
            legs[static_cast<std::size_t>(s)] = LegPose::Solve(Vector3(0, b.hipsY, b.hipsZ), b.hipsPitch,
                                                               b.ankle[static_cast<std::size_t>(s)],
                                                               b.footPitch[static_cast<std::size_t>(s)], static_cast<Side>(s));
    std::string out = fmt::format(R"({{"time": {}, {}"position": {{"Hips": {}}}, "rotation": {{"Hips": {}, )",
                                  Num(p.time, 5), p.corner ? R"("tangent": "linear", )" : "",
                                  Triple(0, b.hipsY, b.hipsZ, 5), Triple(b.hipsPitch, 0, 0, 3));
    out += fmt::format(R"("Spine": {}, "Chest": {}, "Head": {})", Triple(b.spinePitch, 0, 0, 3),
                       Triple(b.chestPitch, b.chestYaw, 0, 3), Triple(b.headPitch, 0, 0, 3));
    const char* sides[2] = {"Left", "Right"};
    for (int s = 0; s < 2; ++s) {
        const LegAngles& l = legs[static_cast<std::size_t>(s)];
        out += fmt::format(R"(, "{0}UpperLeg": {1}, "{0}LowerLeg": {2}, "{0}Foot": {3})", sides[s], Triple(l.thigh, 0, 0, 3),
                           Triple(l.knee, 0, 0, 3), Triple(l.foot, 0, 0, 3));
    }
    for (int s = 0; s < 2; ++s) {
        const Arm& a = b.arm[static_cast<std::size_t>(s)];
        const float mirror = s == 0 ? 1.0f : -1.0f;  // the right arm turns the other way about Y and Z
        out += fmt::format(R"(, "{0}UpperArm": {1}, "{0}LowerArm": {2})", sides[s], Triple(-a.forward, 0, a.lower * mirror, 3),
                           Triple(0, a.elbow * mirror, 0, 3));
    }
    return out + "}}";
}

std::string Write(const Clip& c) {
    std::string out = "{\n";
    out += fmt::format("  \"name\": \"{}\",\n  \"loop\": {},\n  \"length\": {},\n  \"frameRate\": 60,\n  \"tangents\": \"smooth\",\n",
                       c.name, c.loop ? "true" : "false", Num(c.length, 4));
    out += fmt::format("  \"root\": {{\"position\": [[0, 0, 0, 0], [{}, 0, 0, {}]]}},\n", Num(c.length, 4),
                       Num(c.speed * c.length, 5));
    if (!c.events.empty()) {
        out += "  \"events\": [";
        for (std::size_t i = 0; i < c.events.size(); ++i)
            out += fmt::format("{}{{\"time\": {}, \"function\": \"{}\"}}", i ? ", " : "", Num(c.events[i].first, 4),
                               c.events[i].second);
        out += "],\n";
    }
    out += "  \"poses\": [\n";
    for (std::size_t i = 0; i < c.poses.size(); ++i)
        out += "    " + PoseLine(c.poses[i]) + (i + 1 < c.poses.size() ? ",\n" : "\n");
    out += "  ]\n}\n";
    return out;
}

// --- Cycles: walk, run, sprint --------------------------------------------------------------------

struct Gait {
    const char* name;
    float period;        // seconds per cycle (two steps)
    float speed;         // m/s
    float duty;          // share of the cycle a foot is down
    float swingHeight;   // how high the ankle lifts
    float bob;           // how far the hips rise and fall
    bool lowAtStance;    // runners sink onto the planted leg; walkers vault over it
    float hipsTop;       // highest the hips may go
    float toePoint;      // toe-down of the swinging foot, degrees
    float lean, twist;   // spine lean and chest counter-turn, degrees
    float armSwing, armLower, elbow, elbowSwing;
};

// Share of the way travelled at x (0..1) of a move that speeds up and slows down smoothly over kRampShare
// at each end and keeps its speed between.
float Travel(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    const float r = kRampShare;
    auto ramp = [r](float t) { return t * 0.5f - r / (2.0f * kPi) * std::sin(kPi * t / r); };
    float d;
    if (x < r) d = ramp(x);
    else if (x > 1.0f - r) d = (1.0f - r) - ramp(1.0f - x);
    else d = r * 0.5f + (x - r);
    return d / (1.0f - r);
}

// The share of the swing spent rising straight up to kClearance (and coming down from it).
float LiftShare(const Gait& g) { return std::asin(std::min(1.0f, kClearance / g.swingHeight)) / kPi; }

// The ankle of one foot at a phase of the cycle, in model space (the root moves on under it).
Vector3 FootAt(const Gait& g, float phase, Side side, float& pitch) {
    float u = phase - (side == Side::Left ? 0.0f : 0.5f);
    u -= std::floor(u);
    const float travel = g.speed * g.duty * g.period;  // how far the body passes over a planted foot
    const float front = travel * 0.5f, back = -travel * 0.5f;
    pitch = 0.0f;
    if (u < g.duty) return {SideX(side), LegPose::AnkleHeight(), front - g.speed * u * g.period};
    const float s = (u - g.duty) / (1.0f - g.duty);
    const float a = LiftShare(g);
    const float e = Travel((s - a) / (1.0f - 2.0f * a));
    pitch = g.toePoint * std::sin(kPi * e);
    const float z = back + g.speed * g.period * e - g.speed * (1.0f - g.duty) * g.period * s;
    return {SideX(side), LegPose::AnkleHeight() + g.swingHeight * std::sin(kPi * s), z};
}

float Bob(const Gait& g, float phase) {
    const float f = std::cos(2.0f * kTau * (phase - g.duty * 0.5f));
    return g.lowAtStance ? -f : f;
}

// The highest the hips can ride at the top of their bob with every leg short of full stretch.
float HipsTop(const Gait& g) {
    const float reach = LegPose::Reach() - kReachMargin;
    const float drop = -LegPose::HipJoint(Vector3::zero, 0.0f, Side::Left).y;
    float top = g.hipsTop;
    for (int i = 0; i < 720; ++i) {
        const float phase = static_cast<float>(i) / 720.0f;
        for (Side side : {Side::Left, Side::Right}) {
            float pitch = 0.0f;
            const Vector3 a = FootAt(g, phase, side, pitch);
            const float highest = a.y + drop + std::sqrt(std::max(0.0f, reach * reach - a.z * a.z));
            top = std::min(top, highest - g.bob * (Bob(g, phase) - 1.0f));
        }
    }
    return top;
}

Clip Cycle(const Gait& g) {
    Clip c = NewClip(g.name, true, g.period);
    c.speed = g.speed;
    c.events = {{0.0f, "LeftFootStepEvent"}, {g.period * 0.5f, "RightFootStepEvent"}};
    const float top = HipsTop(g);
    // A key every frame at 60 a second, and one where each foot lands and leaves.
    std::vector<std::pair<float, bool>> phases;
    const int frames = static_cast<int>(std::lround(g.period * 60.0f));
    for (int k = 0; k <= frames; ++k) phases.emplace_back(static_cast<float>(k) / static_cast<float>(frames), false);
    for (float corner : {0.0f, 1.0f, g.duty, 0.5f, 0.5f + g.duty - (0.5f + g.duty >= 1.0f ? 1.0f : 0.0f)})
        phases.emplace_back(corner, true);
    std::sort(phases.begin(), phases.end());
    std::vector<std::pair<float, bool>> keys;
    for (const auto& ph : phases) {
        if (!keys.empty() && (ph.first - keys.back().first) * g.period < 1.0f / 240.0f) {
            keys.back().second = keys.back().second || ph.second;
            if (ph.second) keys.back().first = ph.first;
            continue;
        }
        keys.push_back(ph);
    }
    for (const auto& [phase, corner] : keys) {
        Pose p;
        p.time = g.period * phase;
        p.corner = corner;
        Body& b = p.body;
        b.hipsY = top + g.bob * (Bob(g, phase) - 1.0f);
        for (Side side : {Side::Left, Side::Right}) {
            const auto s = static_cast<std::size_t>(side);
            b.ankle[s] = FootAt(g, phase, side, b.footPitch[s]);
        }
        // Arms swing against the legs: the left arm is back when the left foot lands.
        const float swing = std::cos(kTau * phase);
        b.arm[0] = {-g.armSwing * swing, g.armLower, g.elbow - g.elbowSwing * swing};
        b.arm[1] = {g.armSwing * swing, g.armLower, g.elbow + g.elbowSwing * swing};
        b.spinePitch = g.lean * 0.6f;
        b.chestPitch = g.lean * 0.4f;
        b.chestYaw = -g.twist * swing;
        b.headPitch = -g.lean * 0.9f;
        c.poses.push_back(p);
    }
    return c;
}

const Gait kWalk{"Walk", 0.9f, 1.3f, 0.56f, 0.11f, 0.018f, false, 0.935f, 12.0f, 3.0f, 5.0f, 18.0f, 80.0f, 15.0f, 8.0f};
const Gait kRun{"Run", 0.68f, 3.5f, 0.32f, 0.24f, 0.03f, true, 0.93f, 30.0f, 9.0f, 9.0f, 34.0f, 76.0f, 75.0f, 12.0f};
const Gait kSprint{"Sprint", 0.58f, 6.0f, 0.24f, 0.30f, 0.035f, true, 0.93f, 35.0f, 15.0f, 12.0f, 55.0f, 72.0f, 88.0f, 10.0f};

// --- Standing, jumping, landing: control values on smooth curves, feet solved at 30 poses a second ----

struct Control {
    float time;
    Vector3 hips;   // height, forward offset, pitch
    Vector3 torso;  // lean, head pitch, -
    Vector3 arms;   // forward, lower, elbow (both arms alike)
    float toe;      // toe-down of both feet pivoting on their toes, degrees
};

// Ankle of a foot whose toe stays on the ground at `toeZ`, pitched `pitch` degrees toe-down.
Vector3 AnkleOverToe(Side side, float toeZ, float pitch) {
    const Vector3 toe = Engine::Quaternion::Euler(pitch, 0.0f, 0.0f) * Vector3(0.0f, -LegPose::AnkleHeight(), 0.12f);
    return {SideX(side), -toe.y, toeZ - toe.z};
}

Clip Controlled(const char* name, float length, float footZ, const std::vector<Control>& controls) {
    std::vector<Engine::CurveKey> hips, torso, arms, toe;
    for (const auto& k : controls) {
        hips.push_back({k.time, k.hips, Engine::KeyTangent::Smooth});
        torso.push_back({k.time, k.torso, Engine::KeyTangent::Smooth});
        arms.push_back({k.time, k.arms, Engine::KeyTangent::Smooth});
        toe.push_back({k.time, Vector3(k.toe, 0, 0), Engine::KeyTangent::Smooth});
    }
    const Engine::KeyPoseCurve hipsCurve(hips, false, length), torsoCurve(torso, false, length),
        armsCurve(arms, false, length), toeCurve(toe, false, length);
    Clip c = NewClip(name, false, length);
    const int steps = static_cast<int>(std::lround(length * 30.0f));
    for (int k = 0; k <= steps; ++k) {
        Pose p;
        p.time = length * static_cast<float>(k) / static_cast<float>(steps);
        Body& b = p.body;
        const Vector3 h = hipsCurve.Evaluate(p.time), t = torsoCurve.Evaluate(p.time), a = armsCurve.Evaluate(p.time);
        const float pitch = toeCurve.Evaluate(p.time).x;
        b.hipsY = h.x;
        b.hipsZ = h.y;
        b.hipsPitch = h.z;
        for (Side side : {Side::Left, Side::Right}) {
            const auto s = static_cast<std::size_t>(side);
            b.ankle[s] = AnkleOverToe(side, footZ + 0.12f, pitch);
            b.footPitch[s] = pitch;
        }
        b.spinePitch = t.x * 0.6f;
        b.chestPitch = t.x * 0.4f;
        b.headPitch = t.y;
        b.arm[0] = b.arm[1] = {a.x, a.y, a.z};
        c.poses.push_back(p);
    }
    return c;
}

Clip Idle() {
    Clip c = NewClip("Idle", true, 2.5f);
    for (int k = 0; k <= 25; ++k) {
        Pose p;
        p.time = 0.1f * static_cast<float>(k);
        const float breath = std::sin(kTau * p.time / c.length);
        const float sway = std::sin(kTau * p.time / c.length + 1.0f);
        Body& b = p.body;
        b.hipsY = 0.963f + 0.002f * breath;
        for (Side side : {Side::Left, Side::Right})
            b.ankle[static_cast<std::size_t>(side)] = {SideX(side), LegPose::AnkleHeight(), 0.02f};
        b.chestPitch = -1.5f * breath;
        b.headPitch = 1.0f * breath;
        b.arm[0] = {3.0f + 1.5f * sway, 82.0f + 1.2f * breath, 12.0f};
        b.arm[1] = {3.0f - 1.5f * sway, 82.0f + 1.2f * breath, 12.0f};
        c.poses.push_back(p);
    }
    return c;
}

Clip JumpStart() {
    return Controlled("JumpStart", 0.3f, 0.0f,
                      {{0.0f, {0.963f, 0.0f, 0.0f}, {2.0f, 0.0f, 0}, {3.0f, 82.0f, 12.0f}, 0.0f},
                       {0.12f, {0.80f, -0.02f, 0.0f}, {28.0f, -20.0f, 0}, {-40.0f, 75.0f, 25.0f}, 0.0f},
                       {0.3f, {0.985f, 0.03f, 0.0f}, {5.0f, -5.0f, 0}, {70.0f, 55.0f, 30.0f}, 40.0f}});
}

Clip Land() {
    Clip c = Controlled("Land", 0.5f, 0.02f,
                        {{0.0f, {0.93f, 0.0f, 0.0f}, {6.0f, -4.0f, 0}, {25.0f, 60.0f, 25.0f}, 0.0f},
                         {0.1f, {0.74f, -0.03f, 0.0f}, {26.0f, -22.0f, 0}, {30.0f, 65.0f, 40.0f}, 0.0f},
                         {0.5f, {0.963f, 0.0f, 0.0f}, {0.0f, 0.0f, 0}, {3.0f, 82.0f, 12.0f}, 0.0f}});
    c.events = {{0.02f, "LeftFootStepEvent"}, {0.04f, "RightFootStepEvent"}};
    return c;
}

// --- In the air: legs and arms by angle ------------------------------------------------------------

Pose Airborne(float time, std::array<LegAngles, 2> legs, std::array<Arm, 2> arms, float lean, float head) {
    Pose p;
    p.time = time;
    p.body.hipsY = 0.97f;
    p.body.freeLegs = true;
    p.body.legs = legs;
    p.body.arm = arms;
    p.body.spinePitch = lean * 0.6f;
    p.body.chestPitch = lean * 0.4f;
    p.body.headPitch = head;
    return p;
}

Clip Air() {
    Clip c = NewClip("Air", true, 0.8f);
    const LegAngles up{-50.0f, 80.0f, 25.0f}, down{15.0f, 55.0f, 30.0f};
    const Arm ahead{25.0f, 40.0f, 35.0f}, behind{-10.0f, 45.0f, 30.0f};
    c.poses = {Airborne(0.0f, {up, down}, {ahead, behind}, 8.0f, -8.0f),
               Airborne(0.4f, {down, up}, {behind, ahead}, 8.0f, -8.0f),
               Airborne(0.8f, {up, down}, {ahead, behind}, 8.0f, -8.0f)};
    return c;
}

Clip Fall() {
    Clip c = NewClip("Fall", true, 0.6f);
    const std::array<LegAngles, 4> legs = {LegAngles{-35.0f, 60.0f, 20.0f}, LegAngles{-10.0f, 30.0f, 10.0f},
                                           LegAngles{5.0f, 20.0f, 15.0f}, LegAngles{-20.0f, 45.0f, 20.0f}};
    const std::array<Arm, 4> arms = {Arm{10.0f, -25.0f, 30.0f}, Arm{40.0f, -5.0f, 15.0f}, Arm{15.0f, -35.0f, 40.0f},
                                     Arm{-10.0f, -10.0f, 20.0f}};
    for (int k = 0; k <= 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k % 4), j = static_cast<std::size_t>((k + 2) % 4);
        c.poses.push_back(Airborne(0.15f * static_cast<float>(k), {legs[i], legs[j]}, {arms[j], arms[i]}, -6.0f, -12.0f));
    }
    return c;
}

}  // namespace

std::string LocomotionAuthoring::ClipText(std::string_view resource) {
    if (resource == HumanoidClips::kIdle) return Write(Idle());
    if (resource == HumanoidClips::kWalk) return Write(Cycle(kWalk));
    if (resource == HumanoidClips::kRun) return Write(Cycle(kRun));
    if (resource == HumanoidClips::kSprint) return Write(Cycle(kSprint));
    if (resource == HumanoidClips::kJumpStart) return Write(JumpStart());
    if (resource == HumanoidClips::kAir) return Write(Air());
    if (resource == HumanoidClips::kLand) return Write(Land());
    if (resource == HumanoidClips::kFall) return Write(Fall());
    throw Engine::Error(fmt::format("'{}' is not a locomotion clip", resource));
}

}  // namespace Content::Animation
