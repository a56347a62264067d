// The shared locomotion on the humanoid figure, driven through its controller with root motion on: a foot
// on the ground stays where it is while the body walks, runs or sprints over it (no sliding), in every
// clip and in the blends between them, and the clips loop and play where they should.
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using Content::Animation::HumanoidClips;
using Content::Figures::FigureLooks;
using Content::Figures::HumanoidFigure;

constexpr double kDt = 1.0 / 60.0;
// A sole point this close to the ground touches it and carries the body; it must not travel.
constexpr float kGroundContact = 0.003f;
constexpr float kMaxPlantedSpeed = 0.1f;
// Soles may press this far into the ground, no farther.
constexpr float kMaxSink = 0.005f;

class Locomotion : public Testing::TestWorld {
protected:
    Animator* MakeFigure(float forward) {
        GameObject* go = GameObject::Create("Walker");
        HumanoidFigure::Build(*go, FigureLooks::Pedestrian(1));
        Animator* a = go->GetComponent<Animator>();
        a->SetApplyRootMotion(true);
        a->SetFloat("Forward", forward);
        return a;
    }
};

// The heel and toe of a shoe's sole, in world space (the shoe is a box on the foot bone).
std::array<Vector3, 2> SolePoints(const Transform& shoe) {
    return {shoe.TransformPoint(Vector3(0.0f, -0.5f, -0.5f)), shoe.TransformPoint(Vector3(0.0f, -0.5f, 0.5f))};
}

struct Gait {
    float fastestPlanted = 0.0f;   // horizontal speed of a sole point on the ground, m/s
    float lowest = 1e9f;           // lowest sole point
    std::array<float, 2> plantedShare{};  // share of frames each foot has a point on the ground
    float rootSpeed = 0.0f;
};

Gait Measure(Animator* a, double seconds, const std::function<void()>& frame) {
    Transform* shoes[2] = {a->transform()->Find("mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot/Body_LeftFoot"),
                           a->transform()->Find("mixamorig:Hips/mixamorig:RightUpLeg/mixamorig:RightLeg/mixamorig:RightFoot/Body_RightFoot")};
    EXPECT_TRUE(shoes[0] && shoes[1]);
    Gait g;
    if (!shoes[0] || !shoes[1]) return g;
    std::array<std::array<Vector3, 2>, 2> before = {SolePoints(*shoes[0]), SolePoints(*shoes[1])};
    const Vector3 start = a->transform()->position();
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    std::array<int, 2> planted{};
    for (int f = 0; f < frames; ++f) {
        frame();
        for (int s = 0; s < 2; ++s) {
            const auto now = SolePoints(*shoes[s]);
            bool down = false;
            for (int p = 0; p < 2; ++p) {
                g.lowest = std::min(g.lowest, now[static_cast<std::size_t>(p)].y);
                const Vector3& b = before[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
                const Vector3& n = now[static_cast<std::size_t>(p)];
                if (b.y > kGroundContact || n.y > kGroundContact) continue;
                down = true;
                const float speed = std::hypot(n.x - b.x, n.z - b.z) / static_cast<float>(kDt);
                g.fastestPlanted = std::max(g.fastestPlanted, speed);
            }
            planted[static_cast<std::size_t>(s)] += down;
            before[static_cast<std::size_t>(s)] = now;
        }
    }
    for (int s = 0; s < 2; ++s)
        g.plantedShare[static_cast<std::size_t>(s)] = static_cast<float>(planted[static_cast<std::size_t>(s)]) / static_cast<float>(frames);
    g.rootSpeed = Vector3::Distance(a->transform()->position(), start) / static_cast<float>(seconds);
    return g;
}

TEST_F(Locomotion, PlantedFeetStayPutInEveryGait) {
    struct Case {
        const char* name;
        float forward;
        float minPlanted;  // share of the time each foot must be on the ground (so the check is not empty)
        float speed;       // root speed, m/s
    };
    const Case cases[] = {
        {"idle", 0.0f, 1.0f, 0.0f},
        {"walk", 0.3f, 0.5f, 1.3f},
        {"run", 0.8f, 0.25f, 3.5f},
        {"sprint", 1.0f, 0.18f, 6.0f},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Animator* a = MakeFigure(tc.forward);
        for (int i = 0; i < 60; ++i) Frame(kDt);  // into the cycle
        const Gait g = Measure(a, 3.0, [&] { Frame(kDt); });
        EXPECT_LT(g.fastestPlanted, kMaxPlantedSpeed);
        EXPECT_GE(g.plantedShare[0], tc.minPlanted);
        EXPECT_GE(g.plantedShare[1], tc.minPlanted);
        EXPECT_GT(g.lowest, -kMaxSink);
        EXPECT_NEAR(g.rootSpeed, tc.speed, 0.05f);
        Object::DestroyImmediate(a->gameObject());
    }
}

// The blend tree keeps its clips at one normalised time, so gaits mix cleanly only when each lands the same
// foot at the same share of its cycle: the left at the start, the right halfway.
TEST_F(Locomotion, GaitsLandEachFootAtTheSameShareOfTheirCycle) {
    for (float forward : {0.3f, 0.8f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "Forward " << forward);
        Animator* a = MakeFigure(forward);
        Transform* feet[2] = {a->GetBoneTransform(HumanBodyBones::LeftFoot), a->GetBoneTransform(HumanBodyBones::RightFoot)};
        std::array<float, 2> lowest{};
        for (int s = 0; s < 2; ++s) lowest[static_cast<std::size_t>(s)] = feet[s]->position().y;
        std::array<bool, 2> down{true, true};
        std::array<int, 2> landings{};
        for (int f = 0; f < static_cast<int>(2.5 / kDt); ++f) {
            Frame(kDt);
            const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
            for (int s = 0; s < 2; ++s) {
                const bool now = feet[s]->position().y < lowest[static_cast<std::size_t>(s)] + kGroundContact;
                if (now && !down[static_cast<std::size_t>(s)]) {
                    ++landings[static_cast<std::size_t>(s)];
                    const float share = t - std::floor(t);
                    const float expected = s == 0 ? 0.0f : 0.5f;
                    // Distance around the cycle; landing is seen on the first frame down, up to a frame late.
                    float off = share - expected;
                    off -= std::round(off);
                    EXPECT_GE(off, -0.01f) << "side " << s;
                    EXPECT_LT(off, 0.04f) << "side " << s;
                }
                down[static_cast<std::size_t>(s)] = now;
            }
        }
        EXPECT_GE(std::min(landings[0], landings[1]), 2);
        Object::DestroyImmediate(a->gameObject());
    }
}

// Between two gaits the tree mixes both clips at once: the planted foot must still stay put and the soles
// stay out of the ground, and the body moves at the mixed speed.
TEST_F(Locomotion, PlantedFeetStayPutInBlendsBetweenGaits) {
    struct Case {
        float forward;
        float speed;  // root speed: the clips' distances per cycle mixed over their mixed cycle time
    };
    // Walk 1.3 m/s over 0.9 s, run 3.5 m/s over 0.68 s, sprint 6 m/s over 0.58 s; idle stands (2.5 s).
    auto mixed = [](float w, float d0, float t0, float d1, float t1) {
        return ((1.0f - w) * d0 + w * d1) / ((1.0f - w) * t0 + w * t1);
    };
    const float walk = 1.3f * 0.9f, run = 3.5f * 0.68f, sprint = 6.0f * 0.58f;
    const Case cases[] = {
        {0.045f, mixed(0.15f, 0.0f, 2.5f, walk, 0.9f)}, {0.15f, mixed(0.5f, 0.0f, 2.5f, walk, 0.9f)},
        {0.27f, mixed(0.9f, 0.0f, 2.5f, walk, 0.9f)},   {0.375f, mixed(0.15f, walk, 0.9f, run, 0.68f)},
        {0.55f, mixed(0.5f, walk, 0.9f, run, 0.68f)},   {0.75f, mixed(0.9f, walk, 0.9f, run, 0.68f)},
        {0.83f, mixed(0.15f, run, 0.68f, sprint, 0.58f)}, {0.9f, mixed(0.5f, run, 0.68f, sprint, 0.58f)},
        {0.98f, mixed(0.9f, run, 0.68f, sprint, 0.58f)},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "Forward " << tc.forward);
        Animator* a = MakeFigure(tc.forward);
        for (int i = 0; i < 60; ++i) Frame(kDt);
        const Gait g = Measure(a, 3.0, [&] { Frame(kDt); });
        EXPECT_LT(g.fastestPlanted, kMaxPlantedSpeed);
        EXPECT_GE(std::min(g.plantedShare[0], g.plantedShare[1]), 0.15f);
        EXPECT_GT(g.lowest, -kMaxSink);
        EXPECT_NEAR(g.rootSpeed, tc.speed, 0.05f);
        Object::DestroyImmediate(a->gameObject());
    }
}

// Changing gait as the game does it: "Forward" eased up and down every frame, and the state machine's own
// transitions (take-off, landing), where the mix changes while a foot is down.
TEST_F(Locomotion, PlantedFeetStayPutThroughChangesOfGait) {
    struct Case {
        std::string name;
        float forward;                               // to start from, a second into the cycle
        std::function<void(Animator*)> begin;        // once, then measured for `seconds`
        std::function<void(Animator*, int)> frame;   // before each measured frame
        double seconds;
        const char* endState;
    };
    // "Forward" from `from` to `to` in a straight line over `seconds`.
    auto ease = [](float from, float to, double seconds) {
        return [=](Animator* a, int f) {
            const double share = std::min(1.0, (f + 1) * kDt / seconds);
            a->SetFloat("Forward", from + (to - from) * static_cast<float>(share));
        };
    };
    std::vector<Case> cases = {
        {"idle to sprint", 0.0f, nullptr, ease(0.0f, 1.0f, 2.0), 3.0, "Grounded"},
        {"sprint to idle", 1.0f, nullptr, ease(1.0f, 0.0f, 2.0), 3.0, "Grounded"},
        {"walk to run", 0.3f, nullptr, ease(0.3f, 0.8f, 0.4), 1.4, "Grounded"},
        {"run to walk", 0.8f, nullptr, ease(0.8f, 0.3f, 0.4), 1.4, "Grounded"},
        {"idle to walk", 0.0f, nullptr, ease(0.0f, 0.3f, 0.3), 1.3, "Grounded"},
        // Damped the way the game feeds it: sudden changes of target speed, smoothed over 0.1 s.
        {"damped", 0.3f, nullptr,
         [](Animator* a, int f) {
             const bool run = static_cast<int>(f * kDt / 0.75) % 2 == 0;  // a new target every 0.75 s
             a->SetFloat("Forward", run ? 0.9f : 0.3f, 0.1f, static_cast<float>(kDt));
         },
         4.0, "Grounded"},
    };
    // A take-off from a stand and from a run: the feet push off from where they stand (until the jump leaves
    // the ground, which this body glued to it does not).
    for (float forward : {0.0f, 0.55f})
        cases.push_back({fmt::format("take-off at Forward {}", forward), forward,
                         [](Animator* a) {
                             a->SetFloat("Jump", 5.0f);
                             a->SetBool("OnGround", false);
                         },
                         nullptr, 0.25, "JumpStart"});
    // A fall and a landing into a stand, a walk, a run: "Land" hands over to "Grounded" with both feet down.
    for (float forward : {0.0f, 0.15f, 0.3f, 0.55f, 1.0f})
        cases.push_back({fmt::format("landing at Forward {}", forward), forward,
                         [this](Animator* a) {
                             a->SetBool("OnGround", false);
                             for (int i = 0; i < 30; ++i) Frame(kDt);
                             a->SetBool("OnGround", true);
                         },
                         nullptr, 1.5, "Grounded"});
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Animator* a = MakeFigure(tc.forward);
        for (int i = 0; i < 60; ++i) Frame(kDt);
        if (tc.begin) tc.begin(a);
        int f = 0;
        const Gait g = Measure(a, tc.seconds, [&] {
            if (tc.frame) tc.frame(a, f++);
            Frame(kDt);
        });
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(tc.endState));
        EXPECT_LT(g.fastestPlanted, kMaxPlantedSpeed);
        EXPECT_GT(g.lowest, -kMaxSink);
        Object::DestroyImmediate(a->gameObject());
    }
}

}  // namespace
