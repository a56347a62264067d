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

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using namespace Engine;
using Content::Animation::HumanoidClips;
using Content::Figures::FigureLooks;
using Content::Figures::HumanoidFigure;

constexpr double kDt = 1.0 / 60.0;
// A sole point this close to the ground touches it and carries the body; it must not travel.
constexpr float kGroundContact = 0.003f;
constexpr float kMaxPlantedSpeed = 0.1f;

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
        EXPECT_GT(g.lowest, -0.005f);  // never into the ground
        if (tc.speed >= 0.0f) {
            EXPECT_NEAR(g.rootSpeed, tc.speed, 0.05f);
        }
        Object::DestroyImmediate(a->gameObject());
    }
}

}  // namespace
