// Character joints as ragdoll limbs hang on them: a limb pushed past its swing or twist limit stops there (a hard
// limit) or gives by the push over the spring (a soft one) and comes back within the limit once let go.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Joint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Testing {
namespace {

// The limb hangs straight down from a fixed torso; its twist axis runs along it (down), swing 1 turns about
// world X (the swing axis) and swing 2 about world Z.
constexpr float kTwistLow = -20.0f;
constexpr float kTwistHigh = 60.0f;
constexpr float kSwing1 = 40.0f;
constexpr float kSwing2 = 25.0f;

struct Angles {
    float swing1, swing2, twist;  // degrees, as the joint measures them
};

struct PushCase {
    const char* name;
    Vector3 torque;   // world, N m, on the limb
    float spring;     // of the limit that the push meets (0: hard)
    float limit;      // that limit, degrees
    char measure;     // '1', '2', 't' (twist high), 'l' (twist low)
};

class CharacterJointLimits : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* torsoObject = CreateObject("Torso");
        torsoObject->transform()->SetPosition(Vector3(0, 5, 0));
        torsoObject->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.2f));
        torso = torsoObject->AddComponent<RigidBody>();
        torso->SetIsKinematic(true);
        GameObject* limbObject = CreateObject("UpperArm");
        limbObject->transform()->SetPosition(Vector3(0, 4.5f, 0));
        auto* capsule = limbObject->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.06f);
        capsule->SetHeight(0.5f);
        limb = limbObject->AddComponent<RigidBody>();
        limb->SetMass(2.0f);
        limb->SetUseGravity(false);
        limb->SetAngularDrag(0.5f);
        joint = limbObject->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(torso);
        joint->SetAnchor(Vector3(0, 0.3f, 0));
        joint->SetAxis(Vector3(0, -1, 0));
        joint->SetSwingAxis(Vector3(1, 0, 0));
        joint->SetLowTwistLimit({kTwistLow});
        joint->SetHighTwistLimit({kTwistHigh});
        joint->SetSwing1Limit({kSwing1});
        joint->SetSwing2Limit({kSwing2});
    }

    // The limb's turn relative to the torso split into twist about the limb and the swing that moves it.
    Angles Measure() const {
        const Quaternion q = limb->rotation();
        const Vector3 axis = Vector3::down;
        const Vector3 v(q.x, q.y, q.z);
        const Vector3 along = axis * Vector3::Dot(v, axis);
        Quaternion twist(along.x, along.y, along.z, q.w);
        const float tl = std::sqrt(twist.x * twist.x + twist.y * twist.y + twist.z * twist.z + twist.w * twist.w);
        twist = tl > 1e-6f ? Quaternion(twist.x / tl, twist.y / tl, twist.z / tl, twist.w / tl) : Quaternion::identity;
        const Quaternion swing = q * Quaternion::Inverse(twist);
        Angles a;
        float twistAngle = 2.0f * std::atan2(Vector3::Dot(Vector3(twist.x, twist.y, twist.z), axis), twist.w);
        if (twistAngle > Mathf::PI) twistAngle -= 2.0f * Mathf::PI;
        if (twistAngle < -Mathf::PI) twistAngle += 2.0f * Mathf::PI;
        a.twist = twistAngle * Mathf::Rad2Deg;
        const Vector3 dir = swing * Vector3::down;
        // Swing 1 turns the limb about X (it leaves toward -Z or +Z), swing 2 about Z (toward +X or -X).
        a.swing1 = std::atan2(std::abs(dir.z), -dir.y) * Mathf::Rad2Deg;
        a.swing2 = std::atan2(std::abs(dir.x), -dir.y) * Mathf::Rad2Deg;
        return a;
    }
    float Reading(const Angles& a, char which) const {
        switch (which) {
            case '1': return a.swing1;
            case '2': return a.swing2;
            case 't': return a.twist;
            default: return -a.twist;
        }
    }

    RigidBody* torso = nullptr;
    RigidBody* limb = nullptr;
    CharacterJoint* joint = nullptr;
};

TEST_P(CharacterJointLimits, APushedLimbEndsWithinItsLimitPlusSoftness) {
    const PushCase& c = GetParam();
    SoftJointLimitSpring spring;
    spring.spring = c.spring;
    spring.damper = c.spring > 0 ? 2.0f : 0.0f;
    if (c.measure == 't' || c.measure == 'l')
        joint->SetTwistLimitSpring(spring);
    else
        joint->SetSwingLimitSpring(spring);
    Step(1);
    float held = -1e9f, worst = -1e9f;
    for (int i = 0; i < 100; ++i) {
        limb->AddTorque(c.torque);
        Step(1);
        held = Reading(Measure(), c.measure);
        worst = std::max(worst, held);
    }
    // Under the push: a hard limit holds, a soft one gives by about the push over its spring.
    const float give = c.spring > 0 ? c.torque.magnitude() / c.spring * Mathf::Rad2Deg : 0.0f;
    if (c.spring > 0) {
        EXPECT_GT(held, c.limit + give * 0.5f) << "a soft limit gives under the push";
        EXPECT_LT(held, c.limit + give * 1.5f + 2.0f);
    } else {
        EXPECT_LT(worst, c.limit + 3.0f);
        EXPECT_GT(held, c.limit - 3.0f) << "pushed up to the limit";
    }
    // Let go: back within the limit (a soft limit's spring pushes it back in).
    RunFor(2.0);
    EXPECT_LT(Reading(Measure(), c.measure), c.limit + 1.5f);
    // The limb stays on its pivot.
    const Vector3 pivot = limb->transform()->TransformPoint(Vector3(0, 0.3f, 0));
    EXPECT_LT((pivot - Vector3(0, 4.8f, 0)).magnitude(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, CharacterJointLimits,
    ::testing::Values(PushCase{"Swing1Hard", Vector3(30, 0, 0), 0.0f, kSwing1, '1'},
                      PushCase{"Swing1Back", Vector3(-30, 0, 0), 0.0f, kSwing1, '1'},
                      PushCase{"Swing2Hard", Vector3(0, 0, 30), 0.0f, kSwing2, '2'},
                      PushCase{"Swing1Soft", Vector3(20, 0, 0), 40.0f, kSwing1, '1'},
                      PushCase{"Swing2Soft", Vector3(0, 0, -20), 40.0f, kSwing2, '2'},
                      PushCase{"TwistHighHard", Vector3(0, -10, 0), 0.0f, kTwistHigh, 't'},
                      PushCase{"TwistLowHard", Vector3(0, 10, 0), 0.0f, -kTwistLow, 'l'},
                      PushCase{"TwistHighSoft", Vector3(0, -5, 0), 20.0f, kTwistHigh, 't'}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterJointLimits, BadLimitSpringsAreRefusedAndLogged) {
    LogCapture log;
    SoftJointLimitSpring good;
    good.spring = 30.0f;
    joint->SetSwingLimitSpring(good);
    for (const SoftJointLimitSpring& bad : {SoftJointLimitSpring{std::nanf(""), 0.0f}, SoftJointLimitSpring{-1.0f, 0.0f},
                                            SoftJointLimitSpring{10.0f, INFINITY}}) {
        joint->SetSwingLimitSpring(bad);
        joint->SetTwistLimitSpring(bad);
    }
    EXPECT_EQ(log.Count("limit spring", LogLevel::Error), 6);
    EXPECT_EQ(joint->swingLimitSpring().spring, 30.0f);
    EXPECT_EQ(joint->twistLimitSpring().spring, 0.0f);
}

}  // namespace
}  // namespace Engine::Testing
