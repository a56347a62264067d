// The humanoid ragdoll: built on the figure's rig (so poses copy over by bone name), eleven bodies on the
// ragdoll-bone layer with the bones the game looks up, and dropped onto the terrain it comes to rest within
// 3 s without any joint leaving its limits.
#include "content/ProjectSettings.h"
#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using Content::Figures::FigureLooks;
using Content::Figures::HumanoidFigure;
using Content::Figures::HumanoidRagdoll;

class Ragdoll : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::ProjectSettings::Apply();
        HumanoidFigure::RegisterTemplates();
        HumanoidRagdoll::RegisterTemplates();
    }

    GameObject* Terrain() {
        GameObject* ground = CreateObject("Terrain");
        ground->SetLayer(Content::ProjectSettings::Layer("Terrain"));
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        return ground;
    }
};

std::string Path(const Transform* t, const Transform* root) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

TEST_F(Ragdoll, HasElevenBodiesOnTheFiguresRigOnTheBoneLayer) {
    GameObject* doll = Instantiate(Templates::Get(HumanoidRagdoll::kPedestrianTemplate));
    const auto bodies = doll->GetComponentsInChildren<RigidBody>(true);
    const auto joints = doll->GetComponentsInChildren<CharacterJoint>(true);
    ASSERT_EQ(bodies.size(), 11u);
    EXPECT_EQ(joints.size(), 10u);
    float mass = 0.0f;
    std::set<std::string> named;
    for (RigidBody* rb : bodies) {
        mass += rb->mass();
        named.insert(rb->gameObject()->name());
    }
    EXPECT_NEAR(mass, HumanoidRagdoll::kTotalMass, 1e-3f);
    // The bones whose bodies take hits, and the chest that carries the hit sensor.
    for (const char* bone : {"mixamorig:Hips", "mixamorig:Head", "mixamorig:Spine2", "mixamorig:LeftArm",
                             "mixamorig:RightArm", "mixamorig:LeftLeg", "mixamorig:RightLeg"})
        EXPECT_TRUE(named.count(bone)) << bone;
    for (CharacterJoint* j : joints) {
        RigidBody* parent = j->transform()->parent()->gameObject()->GetComponentInParent<RigidBody>();
        EXPECT_EQ(j->connectedBody(), parent) << j->gameObject()->name() << " hangs on the nearest body above it";
        EXPECT_LE(j->lowTwistLimit().limit, j->highTwistLimit().limit) << j->gameObject()->name();
    }
    EXPECT_EQ(Content::ProjectSettings::Layer(HumanoidRagdoll::kBoneLayer), 12);  // the game's default for ragdoll bones
    for (Transform* t : doll->GetComponentsInChildren<Transform>(true))
        EXPECT_EQ(t->gameObject()->layer(), 12) << t->gameObject()->name();
    EXPECT_TRUE(doll->transform()->Find("mixamorig:Hips/mixamorig:Spine"));
    Animator* animator = doll->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(animator->isHuman());

    // Its own parts pass through each other, also after a trip through a pool; another body's parts do not.
    GameObject* other = Instantiate(Templates::Get(HumanoidRagdoll::kPedestrianTemplate));
    auto parts = doll->GetComponentsInChildren<Collider>(true);
    ASSERT_GE(parts.size(), 11u);
    doll->SetActive(false);
    doll->SetActive(true);
    Step(1);
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_TRUE(Physics::GetIgnoreCollision(parts[0], parts[i])) << parts[i]->gameObject()->name();
    EXPECT_FALSE(Physics::GetIgnoreCollision(parts[0], other->GetComponentInChildren<Collider>()));

    // A pose copies over bone by bone: every bone of the figure is at the same path in the ragdoll.
    GameObject* figure = Instantiate(Templates::Get(HumanoidFigure::kPedestrianTemplate));
    std::set<std::string> dollPaths;
    for (Transform* t : doll->GetComponentsInChildren<Transform>(true)) dollPaths.insert(Path(t, doll->transform()));
    for (Transform* t : figure->GetComponentsInChildren<Transform>(true)) {
        if (t->gameObject()->name().rfind("mixamorig:", 0) != 0) continue;
        EXPECT_TRUE(dollPaths.count(Path(t, figure->transform()))) << Path(t, figure->transform());
    }
}

// How far a joint's body has turned from where it rested when the joint was made, as the character joint
// counts it: in the joint's frame (axis, swing axis, their cross), the twist about the axis, then the swing
// about the swing axis, then about the third. A twist of +a is the body turned by a about the axis.
struct JointAngles {
    float twist = 0.0f, swing1 = 0.0f, swing2 = 0.0f;
};

struct Watched {
    CharacterJoint* joint;
    Quaternion rest;  // own rotation relative to the connected body at rest
};

JointAngles Angles(const Watched& w) {
    const CharacterJoint& j = *w.joint;
    const Quaternion relative = Quaternion::Inverse(j.connectedBody()->transform()->rotation()) * j.transform()->rotation();
    const Quaternion d = Quaternion::Inverse(w.rest) * relative;
    const Vector3 e0 = j.axis().normalized();
    const Vector3 e1 = (j.swingAxis() - e0 * Vector3::Dot(j.swingAxis(), e0)).normalized();
    const Vector3 e2 = Vector3::Cross(e0, e1);
    const Vector3 e[3] = {e0, e1, e2};
    float m[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = Vector3::Dot(e[r], d * e[c]);
    constexpr float kDeg = 57.2957795f;
    // The joint splits the inverse turn (the connected body seen from this one) as Rx Ry Rz.
    float t[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t[r][c] = m[c][r];
    const float x = std::atan2(-t[1][2], t[2][2]), y = std::asin(std::clamp(t[0][2], -1.0f, 1.0f)),
                z = std::atan2(-t[0][1], t[0][0]);
    return {-x * kDeg, -y * kDeg, -z * kDeg};
}

// Degrees by which the joint is outside its limits (0 inside).
float Outside(const Watched& w) {
    const JointAngles a = Angles(w);
    const CharacterJoint& j = *w.joint;
    float worst = std::max(0.0f, j.lowTwistLimit().limit - a.twist);
    worst = std::max(worst, a.twist - j.highTwistLimit().limit);
    worst = std::max(worst, std::fabs(a.swing1) - j.swing1Limit().limit);
    worst = std::max(worst, std::fabs(a.swing2) - j.swing2Limit().limit);
    return worst;
}

// How far past a limit a joint may be: the solver gives a little where the body lies on its limbs, and more
// for a moment on impact (more than that and a limb has come out of its socket).
constexpr float kRestSlack = 5.0f;
constexpr float kImpactSlack = 30.0f;
constexpr float kRestSpeed = 0.3f;  // m/s: what the game's wake-up check calls still
constexpr float kRestTurn = 2.0f;   // rad/s: no part still tumbling

TEST_F(Ragdoll, DroppedOnTheTerrainComesToRestInsideItsLimits) {
    struct Case {
        const char* name;
        Vector3 euler;    // how the body falls
        Vector3 shove;    // velocity given to the chest
    };
    const Case cases[] = {
        {"upright", {0, 0, 0}, {0, 0, 0}},
        {"leaning forward", {20, 0, 0}, {0, 0, 1.5f}},
        {"on its side, turning", {0, 40, 80}, {1.0f, 0, -0.5f}},
        {"head first", {160, 0, 10}, {0, 0, 0}},
    };
    // Side by side on one terrain, far enough apart not to meet.
    struct Drop {
        std::vector<Watched> joints;
        std::vector<RigidBody*> bodies;
        float worstDuring = 0.0f, lowest = 1e9f;
        std::string worstJoint;
        int restingSince = -1;
        std::string moving;
    };
    Terrain();
    std::vector<Drop> drops;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* doll = Instantiate(Templates::Get(HumanoidRagdoll::kPedestrianTemplate),
                                       Vector3(8.0f * static_cast<float>(i) - 12.0f, 2.0f, 0), Quaternion::Euler(cases[i].euler));
        Drop d;
        for (CharacterJoint* j : doll->GetComponentsInChildren<CharacterJoint>(true))
            d.joints.push_back({j, Quaternion::Inverse(j->connectedBody()->transform()->rotation()) * j->transform()->rotation()});
        d.bodies = doll->GetComponentsInChildren<RigidBody>(true);
        drops.push_back(std::move(d));
    }
    Step(1);
    for (std::size_t i = 0; i < drops.size(); ++i)
        for (RigidBody* rb : drops[i].bodies)
            if (rb->gameObject()->name() == "mixamorig:Spine2") rb->SetVelocity(cases[i].shove);
    // Rest as the game's wake-up check sees it (every bone slower than 0.3 m/s, none tumbling), from 3 s at the
    // latest to the end.
    const int frames = static_cast<int>(std::lround(4.0 / kStep));
    for (int f = 0; f < frames; ++f) {
        Step(1);
        for (Drop& d : drops) {
            for (const Watched& w : d.joints) {
                const float o = Outside(w);
                if (o > d.worstDuring) {
                    d.worstDuring = o;
                    d.worstJoint = w.joint->gameObject()->name();
                }
            }
            bool still = true;
            for (RigidBody* rb : d.bodies) {
                const bool slow = rb->velocity().magnitude() < kRestSpeed && rb->angularVelocity().magnitude() < kRestTurn;
                if (!slow && f >= static_cast<int>(3.0 / kStep))
                    d.moving += rb->gameObject()->name() + " (" + std::to_string(rb->velocity().magnitude()) + " m/s, " +
                                std::to_string(rb->angularVelocity().magnitude()) + " rad/s) ";
                still = still && slow;
                d.lowest = std::min(d.lowest, rb->transform()->position().y);
            }
            if (!still) d.restingSince = -1;
            else if (d.restingSince < 0) d.restingSince = f + 1;
        }
    }
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Drop& d = drops[i];
        EXPECT_TRUE(d.restingSince >= 0 && d.restingSince * kStep <= 3.0) << "still moving after 3 s: " << d.moving;
        EXPECT_LT(d.worstDuring, kImpactSlack) << d.worstJoint;
        for (const Watched& w : d.joints) {
            const JointAngles a = Angles(w);
            EXPECT_LT(Outside(w), kRestSlack) << w.joint->gameObject()->name() << " at rest: twist " << a.twist << ", swings "
                                        << a.swing1 << " and " << a.swing2;
        }
        EXPECT_GT(d.lowest, -0.05f) << "nothing sank into the terrain";
        for (RigidBody* rb : d.bodies) {
            EXPECT_LT(rb->transform()->position().y, 0.6f) << rb->gameObject()->name() << " lies on the ground";
        }
        float worstAtRest = 0.0f;
        for (const Watched& w : d.joints) worstAtRest = std::max(worstAtRest, Outside(w));
        RecordProperty(std::string("rest_after_s_") + std::to_string(i), std::to_string(d.restingSince * kStep));
        RecordProperty(std::string("past_limits_deg_") + std::to_string(i),
                       std::to_string(d.worstDuring) + " falling, " + std::to_string(worstAtRest) + " at rest");
    }
}

}  // namespace
