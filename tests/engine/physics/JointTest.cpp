// Joints: hinge limits, motor and spring, fixed and spring joints, breaking, and an 11-part ragdoll that
// falls without coming apart and comes to rest.
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "engine/physics/Joint.h"

#include <cmath>

namespace Engine::Testing {
namespace {

using JointTest = PhysicsTest;

// A 1 x 2 x 0.1 door whose left edge is hinged to the world about Y.
RigidBody* Door(JointTest& t, GameObject* go, HingeJoint*& hinge) {
    // With its centre at x 0.5 and a width of 1, the door's left edge lies at x 0. The anchor
    // (-0.5, 0, 0) is in the door's own space and so lands at world (0, 1, 0), the point the edge
    // checks expect. No connected body is set, which ties the hinge to the world.
    go->transform()->SetPosition(Vector3(0.5f, 1, 0));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(1, 2, 0.1f));
    auto* rb = go->AddComponent<RigidBody>();
    rb->SetMass(10.0f);
    // Without gravity the hinge carries no weight, and the door turns only by what a test applies
    // to it.
    rb->SetUseGravity(false);
    hinge = go->AddComponent<HingeJoint>();
    hinge->SetAnchor(Vector3(-0.5f, 0, 0));
    hinge->SetAxis(Vector3(0, 1, 0));
    (void)t;
    return rb;
}

TEST_F(JointTest, HingeTurnsAboutItsAxisOnlyAndStopsAtItsLimit) {
    HingeJoint* hinge = nullptr;
    RigidBody* door = Door(*this, CreateObject("Door"), hinge);
    hinge->SetUseLimits(true);
    JointLimits limits;
    limits.min = -10.0f;
    limits.max = 45.0f;
    hinge->SetLimits(limits);
    Step();
    // The angle counts from the pose the door had when the hinge was made, so it starts near 0.
    EXPECT_NEAR(hinge->angle(), 0.0f, 0.5f);
    for (int i = 0; i < 100; ++i) {
        // The push along z acts at the centre, 0.5 from the hinge, and turns the door back with 15
        // at the start against the torque of 20. The remaining 5 grows as the door opens, to about
        // 9.4 at 45 degrees, so the door keeps pressing toward its upper limit.
        door->AddTorque(Vector3(0, 20, 0));
        door->AddForce(Vector3(0, 0, 30));  // pushes on the hinge line too: must not drag it off
        Step();
    }
    EXPECT_NEAR(hinge->angle(), 45.0f, 3.0f);  // a turn about +axis counts positive
    // The hinge line stays where it was.
    const Vector3 edge = door->transform()->TransformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_NEAR(edge.x, 0.0f, 0.02f);
    EXPECT_NEAR(edge.z, 0.0f, 0.02f);
    EXPECT_NEAR(edge.y, 1.0f, 0.02f);
    EXPECT_NEAR(Vector3::Dot(door->transform()->up(), Vector3::up), 1.0f, 1e-3f);
}

TEST_F(JointTest, HingeMotorDrivesAtItsTargetSpeed) {
    HingeJoint* hinge = nullptr;
    RigidBody* door = Door(*this, CreateObject("Door"), hinge);
    // Drag would work against the motor and blur the speed check.
    door->SetAngularDrag(0.0f);
    JointMotor motor;
    motor.targetVelocity = 90.0f;
    motor.force = 500.0f;
    hinge->SetMotor(motor);
    hinge->SetUseMotor(true);
    RunFor(1.0);
    // Speed is in degrees per second, so one second at 90 also gives an angle near 90. The wider
    // tolerance on the angle leaves room for the time the motor takes to reach its speed.
    EXPECT_NEAR(hinge->velocity(), 90.0f, 3.0f);
    EXPECT_NEAR(hinge->angle(), 90.0f, 10.0f);
    EXPECT_GT(door->angularVelocity().y, 0.0f);
}

TEST_F(JointTest, HingeSpringPullsTowardItsTarget) {
    HingeJoint* hinge = nullptr;
    RigidBody* door = Door(*this, CreateObject("Door"), hinge);
    (void)door;
    JointSpring spring;
    spring.spring = 200.0f;
    spring.damper = 30.0f;
    spring.targetPosition = 30.0f;
    hinge->SetSpring(spring);
    hinge->SetUseSpring(true);
    // Nothing else loads the door, so it should settle at the target itself and not short of it.
    // The damper takes out the swing within the 4 s.
    RunFor(4.0);
    EXPECT_NEAR(hinge->angle(), 30.0f, 2.0f);
}

TEST_F(JointTest, LimitsChangedLaterKeepTheRestPose) {
    HingeJoint* hinge = nullptr;
    RigidBody* door = Door(*this, CreateObject("Door"), hinge);
    door->SetAngularDrag(0.0f);
    // The spin is set about the door's centre, but the hinge makes it turn about its edge. Inertia
    // per kg rises from (1 + 0.01) / 12 = 0.084 to 0.084 + 0.25 = 0.334, so 4 rad/s drops to about
    // 1 rad/s. Half a second then gives about 29 degrees, above the 20 asked for below.
    door->SetAngularVelocity(Vector3(0, 4, 0));
    RunFor(0.5);
    const float before = hinge->angle();
    EXPECT_GT(before, 20.0f);
    JointLimits limits;
    // Wide enough that neither limit stops the door, so setting them must change nothing but the
    // limits.
    limits.min = -160.0f;
    limits.max = 160.0f;
    hinge->SetLimits(limits);
    hinge->SetUseLimits(true);
    Step();
    // Still measured from where the door started, not from where it was when the limits came.
    EXPECT_NEAR(hinge->angle(), before + 1.15f, 0.5f);
}

TEST_F(JointTest, ChangingTheCentreOfMassKeepsTheHingeWhereItWas) {
    HingeJoint* hinge = nullptr;
    RigidBody* door = Door(*this, CreateObject("Door"), hinge);
    door->SetAngularVelocity(Vector3(0, 2, 0));
    RunFor(0.3);
    const float before = hinge->angle();
    // Moved while the door is turning. The anchor is given relative to the object, not to its
    // centre of mass, so the hinge line must stay put; the edge check after another half second
    // would show a slow drift.
    door->SetCenterOfMass(Vector3(0.3f, 0.2f, 0));
    door->SetMass(20.0f);
    Step();
    EXPECT_NEAR(hinge->angle(), before, 1.5f);
    RunFor(0.5);
    const Vector3 edge = door->transform()->TransformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_NEAR(edge.x, 0.0f, 0.02f);
    EXPECT_NEAR(edge.z, 0.0f, 0.02f);
}

TEST_F(JointTest, FixedJointHoldsTheRelativePose) {
    GameObject* anchorObject = CreateObject("Anchor");
    anchorObject->transform()->SetPosition(Vector3(0, 5, 0));
    anchorObject->AddComponent<BoxCollider>();
    auto* anchor = anchorObject->AddComponent<RigidBody>();
    anchor->SetIsKinematic(true);
    RigidBody* hanging = Crate("Hanging", Vector3(1.5f, 5, 0), Vector3(1, 1, 1), 3.0f);
    auto* joint = hanging->gameObject()->AddComponent<FixedJoint>();
    // The joint holds the pose the two bodies have when it connects, here an offset of 1.5 along
    // x. Only the joint keeps the crate up, so a y of 5 shows that it carries the weight.
    joint->SetConnectedBody(anchor);
    RunFor(2.0);
    EXPECT_NEAR(hanging->transform()->position().x, 1.5f, 0.05f);
    EXPECT_NEAR(hanging->transform()->position().y, 5.0f, 0.05f);
    // The kinematic anchor carries it along.
    for (int i = 1; i <= 50; ++i) {
        // Fifty moves of 0.04 bring the anchor to x 2, so the crate should end at 2 + 1.5 = 3.5.
        // The half second afterwards lets it catch up before the check.
        anchor->MovePosition(Vector3(0.04f * static_cast<float>(i), 5, 0));
        Step();
    }
    RunFor(0.5);
    EXPECT_NEAR(hanging->transform()->position().x, 3.5f, 0.1f);
}

// Records the break message. OnJointBreak is no override: the engine finds it by the name
// registered in DeclareMessages, so the name and the method must stay in step. A force of -1 means
// that no call has come.
class BreakListener : public Behaviour {
    ENGINE_COMPONENT(BreakListener)
public:
    float force = -1.0f;
    int calls = 0;
    void OnJointBreak(float f) {
        force = f;
        ++calls;
    }
    static void DeclareMessages(MessageTable& m) { m.Add("OnJointBreak", &BreakListener::OnJointBreak); }
};

TEST_F(JointTest, OverloadedJointBreaksTellsItsObjectAndGoesAway) {
    GameObject* anchorObject = CreateObject("Anchor");
    anchorObject->transform()->SetPosition(Vector3(0, 5, 0));
    auto* anchor = anchorObject->AddComponent<RigidBody>();
    anchor->SetIsKinematic(true);
    RigidBody* heavy = Crate("Heavy", Vector3(0, 4, 0), Vector3(1, 1, 1), 50.0f);
    auto* joint = heavy->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor);
    joint->SetBreakForce(100.0f);  // far below the 490 N it must hold
    auto* listener = heavy->gameObject()->AddComponent<BreakListener>();
    Step(3);
    // Exactly one call, although three steps ran: the joint removes itself when it breaks and
    // cannot report again.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_GT(listener->force, 100.0f);
    EXPECT_EQ(heavy->GetComponent<FixedJoint>(), nullptr);
    RunFor(0.5);
    // Half a second of free fall covers about 1.2, from 4 to below 2.8.
    EXPECT_LT(heavy->transform()->position().y, 3.0f);

    // A strong enough joint holds.
    RigidBody* light = Crate("Light", Vector3(3, 4, 0), Vector3(1, 1, 1), 1.0f);
    // The same anchor serves again after the first joint broke. This one has to hold only 9.81 N
    // against a limit of 1000.
    auto* strong = light->gameObject()->AddComponent<FixedJoint>();
    strong->SetConnectedBody(anchor);
    strong->SetBreakForce(1000.0f);
    RunFor(1.0);
    EXPECT_NE(light->GetComponent<FixedJoint>(), nullptr);
    EXPECT_NEAR(light->transform()->position().y, 4.0f, 0.05f);
}

TEST_F(JointTest, SpringJointSettlesWhereSpringMatchesWeight) {
    RigidBody* weight = Ball("Weight", Vector3(0, 5, 0), 0.2f, 2.0f);
    weight->SetDrag(1.0f);
    // With no connected body the spring hangs from the world, at the place where the weight
    // starts.
    auto* spring = weight->gameObject()->AddComponent<SpringJoint>();
    spring->SetSpring(100.0f);
    spring->SetDamper(5.0f);
    RunFor(6.0);
    // Stretch m g / k = 2 * 9.81 / 100 below the anchor.
    EXPECT_NEAR(weight->transform()->position().y, 5.0f - 0.1962f, 0.02f);
    // The speed check tells a settled weight from one that happens to swing through the right
    // height.
    EXPECT_NEAR(weight->velocity().magnitude(), 0.0f, 0.01f);
}

TEST_F(JointTest, JointWithoutABodyOnItsObjectSaysSo) {
    // Opened before the component is added, so the error is caught whether it comes then or in the
    // step.
    LogCapture log;
    GameObject* go = CreateObject("NoBody");
    go->AddComponent<HingeJoint>();
    Step();
    EXPECT_TRUE(log.Contains("needs a RigidBody on the same object", LogLevel::Error));
}

// A ragdoll as a rig builds it: bones nested in a hierarchy, each with a body, a collider and a joint to its
// parent bone's body.
struct Ragdoll {
    // Filled in build order, hips first and spine second; the test shoves bodies[1] and relies on
    // that. The hips have no joint, so there is one joint fewer than bodies.
    std::vector<RigidBody*> bodies;
    std::vector<CharacterJoint*> joints;
};

Ragdoll BuildRagdoll(JointTest& test, const std::function<GameObject*(const std::string&, GameObject*)>& create,
                     const Vector3& at) {
    (void)test;
    Ragdoll r;
    // Makes one bone, with its collider before its body. The position is local to the parent,
    // except for the hips, which have none and are placed in the world. A bone must exist, body
    // included, before joint() names it as a parent.
    auto bone = [&](const std::string& name, GameObject* parent, const Vector3& local, float mass,
                    const std::function<void(GameObject*)>& shape) {
        GameObject* go = create(name, parent);
        if (parent)
            go->transform()->SetLocalPosition(local);
        else
            go->transform()->SetPosition(local);
        shape(go);
        auto* rb = go->AddComponent<RigidBody>();
        rb->SetMass(mass);
        r.bodies.push_back(rb);
        return go;
    };
    auto capsule = [](float radius, float height, int axis) {
        // Captures by value, because the returned function runs after capsule's own parameters are
        // gone. The legs pass axis 1 and hang along y; the arms pass axis 0 and reach out along x.
        return [=](GameObject* go) {
            auto* c = go->AddComponent<CapsuleCollider>();
            c->SetRadius(radius);
            c->SetHeight(height);
            c->SetDirection(axis);
        };
    };
    // Ties a bone to its parent's body, with a twist from low to high degrees about the axis and
    // one swing limit used for both swing directions. A swing of 0 leaves only the twist, as at
    // the knees and elbows.
    auto joint = [&](GameObject* go, GameObject* parent, const Vector3& axis, float low, float high, float swing) {
        auto* j = go->AddComponent<CharacterJoint>();
        j->SetConnectedBody(parent->GetComponent<RigidBody>());
        j->SetAxis(axis);
        j->SetLowTwistLimit({low});
        j->SetHighTwistLimit({high});
        j->SetSwing1Limit({swing});
        j->SetSwing2Limit({swing});
        j->SetEnableProjection(true);
        r.joints.push_back(j);
    };
    GameObject* hips = bone("Hips", nullptr, at, 3.0f, [](GameObject* go) {
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.35f, 0.2f, 0.2f));
    });
    GameObject* spine = bone("Spine", hips, Vector3(0, 0.3f, 0), 3.0f, [](GameObject* go) {
        auto* b = go->AddComponent<BoxCollider>();
        b->SetSize(Vector3(0.35f, 0.3f, 0.2f));
        b->SetCenter(Vector3(0, 0.1f, 0));
    });
    joint(spine, hips, Vector3(1, 0, 0), -20, 20, 10);
    GameObject* head = bone("Head", spine, Vector3(0, 0.45f, 0), 1.0f, [](GameObject* go) {
        go->AddComponent<SphereCollider>()->SetRadius(0.12f);
    });
    joint(head, spine, Vector3(1, 0, 0), -40, 25, 25);
    // One pass for each side, with s mirroring the x offsets. Each adds four bones and four
    // joints, so with hips, spine and head there are 3 + 2 * 4 = 11 bodies and 2 + 2 * 4 = 10
    // joints.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const std::string n = side < 0 ? "Left" : "Right";
        GameObject* thigh = bone(n + "UpLeg", hips, Vector3(0.1f * s, -0.25f, 0), 1.5f, capsule(0.07f, 0.4f, 1));
        joint(thigh, hips, Vector3(1, 0, 0), -20, 70, 30);
        GameObject* calf = bone(n + "Leg", thigh, Vector3(0, -0.42f, 0), 1.0f, capsule(0.06f, 0.4f, 1));
        joint(calf, thigh, Vector3(1, 0, 0), -90, 0, 0);
        GameObject* arm = bone(n + "Arm", spine, Vector3(0.32f * s, 0.2f, 0), 0.8f, capsule(0.05f, 0.3f, 0));
        joint(arm, spine, Vector3(0, 0, 1), -70, 10, 50);
        GameObject* fore = bone(n + "ForeArm", arm, Vector3(0.3f * s, 0, 0), 0.6f, capsule(0.045f, 0.28f, 0));
        joint(fore, arm, Vector3(0, 1, 0), -90, 0, 0);
    }
    return r;
}

TEST_F(JointTest, RagdollFallsWithoutComingApartAndComesToRest) {
    Ground();
    Ragdoll doll = BuildRagdoll(*this, [&](const std::string& n, GameObject* p) { return CreateObject(n, p); },
                                Vector3(0, 1.6f, 0));
    // Asserted, because the shove below indexes the list.
    ASSERT_EQ(doll.bodies.size(), 11u);
    ASSERT_EQ(doll.joints.size(), 10u);
    // A shove, so it falls over rather than landing flat.
    doll.bodies[1]->AddForce(Vector3(2, 0, 1), ForceMode::VelocityChange);
    float fastest = 0.0f;
    float widestGap = 0.0f;
    for (int i = 0; i < 400; ++i) {
        Step();
        for (RigidBody* rb : doll.bodies) {
            const Vector3 p = rb->transform()->position();
            // std::max(fastest, NaN) returns fastest, so a broken simulation could slip past the
            // maxima below. The finite check stops at the first bad position and names the bone.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << rb->name();
            fastest = std::max(fastest, rb->velocity().magnitude());
        }
        for (CharacterJoint* j : doll.joints) {
            // Both anchors describe one joint point, each in its own body's space. Their distance
            // in the world is how far the joint has come apart.
            const Vector3 mine = j->transform()->TransformPoint(j->anchor());
            const Vector3 theirs = j->connectedBody()->transform()->TransformPoint(j->connectedAnchor());
            widestGap = std::max(widestGap, Vector3::Distance(mine, theirs));
        }
    }
    EXPECT_LT(fastest, 12.0f);     // nothing was flung
    EXPECT_LT(widestGap, 0.11f);   // the joints held (projection keeps them within 0.1)
    for (RigidBody* rb : doll.bodies) {
        const Vector3 p = rb->transform()->position();
        EXPECT_GT(p.y, -0.05f) << rb->name();
        // The feet start at 1.6 - 0.25 - 0.42 - 0.2 = 0.73, so a doll still standing would have
        // its hips near 1.6 - 0.73 = 0.87. A bound of 0.8 on the bones therefore shows that it
        // fell over.
        EXPECT_LT(p.y, 0.8f) << rb->name();
        EXPECT_LT(std::abs(p.x) + std::abs(p.z), 4.0f) << rb->name();
        EXPECT_LT(rb->velocity().magnitude(), 0.1f) << rb->name();
        EXPECT_LT(rb->angularVelocity().magnitude(), 0.3f) << rb->name();
    }
}

}  // namespace
}  // namespace Engine::Testing
