// Pseudo-dynamic props (static until struck hard, pushed or dragged; reset when their object goes inactive)
// and the arm joint that bends a two-bone limb toward a target after animation.
#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/world/RealFixedJoint.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::World::PseudoDynamicObject;

using Game::World::RealFixedJoint;

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Two kinds of test share this fixture. Some hand the prop a contact built by Strike and call
// OnCollisionEnter directly, so the impulse is an exact number; the others let the simulation run
// and make the contacts itself.
class PseudoDynamicTest : public Engine::Testing::TestWorld {
protected:
    // The collider goes on before the prop component, because the component works on its collider
    // as soon as it is added; the bench below shows that with no step in between. The yaw of 45
    // degrees gives the reset test a rotation that differs from identity.
    PseudoDynamicObject* Prop(const Vector3& at = {0, 0.5f, 0}) {
        GameObject* go = CreateObject("Barrier");
        go->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, 45, 0));
        go->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 0.4f});
        return go->AddComponent<PseudoDynamicObject>();
    }
    // A contact as the prop receives it: a striking body with this impulse and speed.
    Engine::Collision Strike(float impulse, const Vector3& speed) {
        GameObject* go = CreateObject("Car");
        go->transform()->SetPosition({0, 0.5f, -5});
        auto* collider = go->AddComponent<Engine::BoxCollider>();
        // Each call makes a new car and points striker at its body, so an assertion on striker
        // reads the latest strike and a speed changed by an earlier one cannot leak in.
        striker = go->AddComponent<Engine::RigidBody>();
        striker->SetUseGravity(false);
        striker->SetVelocity({0, 0, 0.5f});  // what the contact left it
        Engine::Collision c;
        // The third argument is the relative velocity of the contact and the fourth its impulse.
        // The relative velocity differs from the 0.5 m/s on the body on purpose: whichever of the
        // two the body has afterwards shows whether the prop gave the speed back.
        c.Assign(collider, striker, speed, {0, 0, impulse});
        return c;
    }
    // Null until the first Strike, then the body of the last one.
    Engine::RigidBody* striker = nullptr;
};

}  // namespace

TEST_F(PseudoDynamicTest, AStrikeBelowTheThresholdLeavesItStaticAndOneAtItMakesItABodyThatLetsTheCarThrough) {
    PseudoDynamicObject* prop = Prop();
    prop->OnCollisionEnter(Strike(999, {0, 0, 20}));
    EXPECT_FALSE(prop->alreadyDynamic);
    EXPECT_EQ(prop->GetComponent<Engine::RigidBody>(), nullptr);
    EXPECT_EQ(striker->velocity(), Vector3(0, 0, 0.5f)) << "stopped as by a wall";

    // 999 left the prop static and 1000 does not, so the threshold itself counts as hard enough.
    prop->OnCollisionEnter(Strike(1000, {0, 0, 20}));
    EXPECT_TRUE(prop->alreadyDynamic);
    auto* body = prop->GetComponent<Engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    // The prop had no body of its own, so this one was added by the strike. Its mass of 100 is the
    // default that the impulses in the later tests are divided by.
    EXPECT_EQ(prop->ownRigidbody.Get(), body);
    EXPECT_FLOAT_EQ(body->mass(), 100.0f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(striker->velocity(), Vector3(0, 0, 20)) << "the car keeps its speed from before the contact";

    // Once dynamic, strikes are ordinary contacts.
    prop->OnCollisionEnter(Strike(5000, {0, 0, 7}));
    // 5000 is five times the threshold, yet the car keeps 0.5 and is not set to 7. The speed is
    // handed back only by the strike that turns the prop dynamic.
    EXPECT_EQ(striker->velocity(), Vector3(0, 0, 0.5f));
}

TEST_F(PseudoDynamicTest, AStaticColliderWithoutABodyIsIgnoredAndTheMeshColliderTurnsConvex) {
    PseudoDynamicObject* prop = Prop();
    Engine::Collision wall;
    // The impulse of 1e6 is far above the threshold, so the null body is the only reason left for
    // the prop to ignore this contact.
    wall.Assign(CreateObject("Wall")->AddComponent<Engine::BoxCollider>(), nullptr, {0, 0, 30}, {0, 0, 1e6f});
    prop->OnCollisionEnter(wall);
    EXPECT_FALSE(prop->alreadyDynamic);

    GameObject* meshProp = CreateObject("Bench");
    auto* mesh = meshProp->AddComponent<Engine::MeshCollider>();
    ASSERT_FALSE(mesh->convex());
    meshProp->AddComponent<PseudoDynamicObject>();
    EXPECT_TRUE(mesh->convex());
}

TEST_F(PseudoDynamicTest, ACarDrivenIntoItForRealTurnsItDynamicAndAPushByHandDoesNot) {
    PseudoDynamicObject* prop = Prop({0, 0.5f, 0});
    // The cars fly without gravity at the prop's own height. The x values 0.5 and -0.5 give the
    // two 0.4 m boxes separate lanes, so the first one left standing cannot get in the way of the
    // second.
    auto car = [&](float x, float mass, float speed) {
        GameObject* go = CreateObject("Body");
        go->transform()->SetPosition({x, 0.5f, -3});
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* body = go->AddComponent<Engine::RigidBody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, speed});
        return body;
    };
    car(0.5f, 5, 1);
    RunFor(1.5);
    EXPECT_FALSE(prop->alreadyDynamic) << "a light nudge";
    Engine::RigidBody* heavy = car(-0.5f, 1500, 25);
    RunFor(0.5);
    EXPECT_TRUE(prop->alreadyDynamic);
    // 1500 kg against a 100 kg prop loses little: sharing all the momentum would still leave 25 ×
    // 1500 / 1600, about 23 m/s. A car stopped as by a wall would be far below 15.
    EXPECT_GT(heavy->velocity().z, 15.0f) << "ploughs on";
}

TEST_F(PseudoDynamicTest, AnExplosionsThrowIsCappedAtSeventyFiveForFiveSecondsThenFree) {
    PseudoDynamicObject* prop = Prop({0, 50, 0});
    prop->ReplaceOnDynamic({20000, 0, 0}, Vector3::zero);  // 200 m/s on 100 kg
    Engine::RigidBody* body = prop->ownRigidbody.Get();
    ASSERT_NE(body, nullptr);
    // With gravity and drag off, nothing but the cap can change the speed, so the readings below
    // measure the cap alone.
    body->SetUseGravity(false);
    body->SetDrag(0);
    float fastest = 0.0f;
    // 240 steps of 0.02 s stay just inside the five seconds. The speed is read after each step,
    // and the highest reading is kept so that a single step over the cap is caught.
    for (int i = 0; i < 240; ++i) {  // 4.8 s
        Step();
        fastest = std::max(fastest, body->velocity().magnitude());
    }
    // The lower bound proves that the push arrived and that the cap is not much lower than 75; the
    // 0.01 above it is room for rounding.
    EXPECT_GT(fastest, 70.0f);
    EXPECT_LE(fastest, 75.01f);
    // 4.8 s and 0.4 s make 5.2 s, just past the capped time.
    RunFor(0.4);
    prop->ReplaceOnDynamic({20000, 0, 0}, Vector3::zero);  // a later push only adds its impulse
    Step(3);
    // The second push adds another 20000 / 100 = 200 m/s in the direction of flight. Had it
    // started a new capped period, the speed would be back at 75.
    EXPECT_GT(body->velocity().magnitude(), 200.0f) << "no cap after the first 5 s";
    EXPECT_EQ(prop->gameObject()->GetComponents<Engine::RigidBody>().size(), 1u) << "one body only";
}

TEST_F(PseudoDynamicTest, DeactivatingTheObjectResetsItToItsStartWhileSwitchingTheComponentOffDoesNot) {
    // A start away from the origin, so that a reset to zero could not pass for a reset to the
    // start.
    PseudoDynamicObject* prop = Prop({3, 0.5f, 4});
    auto* clip = prop->gameObject()->AddComponent<Engine::Animation>();
    // The prop is told about its animation by this flag, and it has to be set before the prop
    // turns dynamic for the clip to be stopped.
    prop->isAnimated = true;
    prop->ReplaceOnDynamic({0, 500, 800}, {0, 300, 0});
    EXPECT_FALSE(clip->enabled()) << "the animation stops while it is a body";
    RunFor(1);
    GameObject* go = prop->gameObject();
    // Without a real displacement the position check after the reset would prove nothing, so the
    // test stops here if the prop hardly moved.
    ASSERT_GT(Vector3::Distance(go->transform()->position(), {3, 0.5f, 4}), 1.0f);

    // Switching off the component and deactivating its object must be told apart: only the second
    // may reset the prop, and a dynamic prop has to survive the first.
    prop->SetEnabled(false);
    EXPECT_TRUE(prop->alreadyDynamic) << "the component alone: nothing";
    prop->SetEnabled(true);

    go->SetActive(false);
    // These checks run before any step, so the reset must be complete when SetActive returns.
    EXPECT_FALSE(prop->alreadyDynamic);
    EXPECT_EQ(prop->ownRigidbody.Get(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 0.5f, 4));
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(clip->enabled());
    // The reference in ownRigidbody is empty at once, but the component itself is looked for only
    // after a step, which gives its destruction time to take effect.
    Step();
    EXPECT_EQ(go->GetComponent<Engine::RigidBody>(), nullptr) << "its body is gone";
    go->SetActive(true);
    // Twenty steps give a body left behind by mistake time to fall or drift, which the exact
    // comparison of positions would show.
    Step(20);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 0.5f, 4)) << "static again";
    // Called without arguments it gives no push and only makes the body, which proves that the
    // reset left nothing behind that blocks a second change.
    prop->ReplaceOnDynamic();
    EXPECT_TRUE(prop->alreadyDynamic) << "and it can become a body again";
}

TEST_F(PseudoDynamicTest, AnAuthoredBodyIsSwitchedRatherThanReplacedAndGivenBackKinematic) {
    PseudoDynamicObject* prop = Prop({0, 0.5f, 0});
    GameObject* go = prop->gameObject();
    // This body comes after the prop component and no step runs in between, so the prop has to
    // look for an existing body when it turns dynamic and not just when it is created.
    auto* authored = go->AddComponent<Engine::RigidBody>();
    authored->SetMass(40);
    authored->SetIsKinematic(true);
    prop->ReplaceOnDynamic({0, 0, 400}, Vector3::zero);
    EXPECT_EQ(prop->ownRigidbody.Get(), authored);
    EXPECT_FALSE(authored->isKinematic());
    EXPECT_FLOAT_EQ(authored->mass(), 40.0f) << "its own mass";
    Step();
    // 400 / 40 gives 10 m/s. With the default mass of 100 it would be 4 and fall below the bound,
    // so this also shows that the authored mass was used.
    EXPECT_GT(authored->velocity().z, 5.0f);
    go->SetActive(false);
    // A body marked for destruction would be gone after this step, so the same pointer afterwards
    // means that it was kept.
    Step();
    EXPECT_EQ(go->GetComponent<Engine::RigidBody>(), authored) << "kept";
    EXPECT_TRUE(authored->isKinematic());
}

namespace {

// A limb lying along +x: the upper bone at the origin (its own y axis along the limb), the forearm 1 m out and
// the hand 1 m further; the model's root apart from it.
class ArmJointTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* upper = CreateObject("UpperArm");
        // A roll of -90 degrees turns the bone's own y axis onto world +x, which puts the forearm
        // at (1, 0, 0) and the hand at (2, 0, 0).
        upper->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, -90));
        forearm = CreateObject("Forearm", upper)->transform();
        forearm->SetLocalPosition({0, 1, 0});
        hand = CreateObject("Hand", forearm->gameObject())->transform();
        hand->SetLocalPosition({0, 1, 0});
        target = CreateObject("Target")->transform();
        root = CreateObject("Root")->transform();
        // The solve may turn the root while it works but must give its rotation back. A yaw of 30
        // degrees makes a root left at zero visible.
        root->SetRotation(Engine::Quaternion::Euler(0, 30, 0));
        joint = upper->AddComponent<RealFixedJoint>();
        joint->Forearm = forearm;
        joint->Hand = hand;
        joint->Target = target;
        joint->RooTransform = root;
        // With the offsets at zero only the solve moves the bones; the offset test sets its own
        // value.
        joint->OfsetRotation = joint->ForearmOfsetRotation = joint->HandOfsetRotation = Vector3::zero;
        Step();  // Start measures the bones
    }
    float Angle(const Vector3& a, const Vector3& b) { return Vector3::Angle(a, b); }
    RealFixedJoint* joint = nullptr;
    Engine::Transform* forearm = nullptr;
    Engine::Transform* hand = nullptr;
    Engine::Transform* target = nullptr;
    Engine::Transform* root = nullptr;
};

}  // namespace

TEST_F(ArmJointTest, StartMeasuresTheBonesAndMakesItsHelpers) {
    EXPECT_FLOAT_EQ(joint->upperArmLength, 1.0f);
    EXPECT_FLOAT_EQ(joint->forearmLength, 1.0f);
    EXPECT_FLOAT_EQ(joint->armLength, 2.0f);
    ASSERT_NE(joint->armIK.Get(), nullptr);
    EXPECT_EQ(joint->armIK->name(), "JointStart");
    // The two helpers form a chain, with the end joint as a child of the start joint, so turning
    // the first carries the second along.
    EXPECT_EQ(joint->armRotation->parent(), joint->armIK.Get());
    EXPECT_EQ(joint->armRotation->name(), "JointEnd");
}

TEST_F(ArmJointTest, WithFullTransitionTheHandReachesATargetWithinReach) {
    joint->Transition = 1.0f;
    // The distance is the square root of 1.44 + 1, about 1.56 m. That is less than the 2 m arm, so
    // the elbow has to bend for the hand to arrive.
    target->SetPosition({1.2f, 0, 1.0f});
    Step();
    EXPECT_LT(Vector3::Distance(hand->position(), target->position()), 1e-3f);
    EXPECT_NEAR(root->eulerAngles().y, 30.0f, 1e-3f) << "the root gets its rotation back";
    // Within the reach the elbow bends: the forearm no longer lies on the line to the target.
    EXPECT_GT(Angle(forearm->position() - joint->transform()->position(), target->position()), 10.0f);
}

TEST_F(ArmJointTest, ATargetOutOfReachLeavesTheLimbNearlyStraightTowardIt) {
    joint->Transition = 1.0f;
    target->SetPosition({0, 0, 10});
    Step();
    const Vector3 shoulder = joint->transform()->position();
    EXPECT_LT(Angle(hand->position() - shoulder, target->position() - shoulder), 12.0f);
    // Bent as for a target 1.9 m away, the forearm then pointing at the real one: short of straight, not by much.
    const float reach = Vector3::Distance(hand->position(), shoulder);
    // Worked through: bending for 1.9 m puts the upper arm 18.2 degrees off the line, with the
    // elbow 0.95 m along it and 0.31 m aside. A forearm aimed at the real target then ends about
    // 1.97 m from the shoulder and about 8 degrees off the line, inside both bounds.
    EXPECT_GT(reach, 1.9f);
    EXPECT_LT(reach, 1.99f);
}

TEST_F(ArmJointTest, TransitionBlendsIsClampedAndStoredAndZeroKeepsTheAnimatedPoseBesideTheOffsets) {
    // The target is within reach, so a solve that ran in spite of a zero transition would move the
    // hand.
    target->SetPosition({1.2f, 0, 1.0f});
    const Vector3 handBefore = hand->position();
    joint->Transition = -0.5f;
    Step();
    // The clamped value is written back to the field, so later readers of Transition see 0 and not
    // -0.5.
    EXPECT_EQ(joint->Transition, 0.0f) << "stored clamped";
    EXPECT_LT(Vector3::Distance(hand->position(), handBefore), 1e-4f);

    joint->ForearmOfsetRotation = {0, 0, 20};
    // Nothing poses the limb anew between steps here, so the reference angle is taken right before
    // the single step whose effect is measured. The forearm inherits the roll of -90, so adding 20
    // does not cross the point where angles wrap.
    const Vector3 forearmEuler = forearm->eulerAngles();
    Step();
    EXPECT_NEAR(forearm->eulerAngles().z, forearmEuler.z + 20.0f, 1e-2f) << "only the offset is added";

    joint->ForearmOfsetRotation = Vector3::zero;
    joint->Transition = 3.0f;
    Step();
    EXPECT_EQ(joint->Transition, 1.0f);
}

TEST_F(ArmJointTest, ATargetOnTheShoulderStopsTheSolveAndGivesTheRootBack) {
    joint->Transition = 1.0f;
    // Shoulder and target coincide, so the direction is a zero vector and cannot be normalised.
    // The solve has to stop there, but not before it has undone what it did to the root.
    target->SetPosition(joint->transform()->position());
    Step();
    EXPECT_NEAR(root->eulerAngles().y, 30.0f, 1e-3f);
    const Vector3 h = hand->position();
    // NaN compares false with everything, so it is asked for by name instead of through a
    // distance.
    EXPECT_FALSE(std::isnan(h.x) || std::isnan(h.y) || std::isnan(h.z));
}
