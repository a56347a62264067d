// Contact and trigger calls over physics steps: sequences, what they carry, and the cases where a side
// leaves the world mid-contact.
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

// Fixture for tests that drop one ball onto one floor. The four pointers are filled together by
// DropBall and stay null until it runs, so a test that builds its own scene must not read them.
// Some of those tests declare locals with the same names, which hide these members.
class ContactTest : public PhysicsTest {
protected:
    // A ball dropped from just above the ground, recorders on both.
    void DropBall(float height = 0.6f) {
        // At the default height the ball has 0.1 to fall, since its centre comes to rest 0.5 above
        // a floor whose top is at 0. That takes sqrt(2 * 0.1 / 9.81), about 0.14 s or 7 steps of
        // 0.02 s, so a test that steps 10 times ends with the ball already touching. The recorders
        // go on before the first step, so they hear the first enter.
        ground = Ground();
        groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
        ball = Ball("Ball", Vector3(0, height, 0));
        ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    }
    BoxCollider* ground = nullptr;
    RigidBody* ball = nullptr;
    ContactRecorder* groundLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

TEST_F(ContactTest, RestingContactEntersStaysAndExitsWhenLifted) {
    DropBall();
    Step(30);
    // Sequence folds a run of equal calls into one name, while Count counts each call. That is why
    // a long rest reads as a single CollisionStay here and needs the counts below to show how many
    // there were.
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay");
    EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
    // Some 7 of the 30 steps go to the fall, which leaves about 23 for the contact; the bound of
    // 20 gives a little slack.
    EXPECT_GT(ballLog->Count("CollisionStay"), 20);
    EXPECT_EQ(groundLog->Sequence(), "CollisionEnter,CollisionStay");

    // The move puts the ball 4.5 above its resting height, so the two steps deliver the exit and
    // cannot bring it back to the floor.
    ball->transform()->SetPosition(Vector3(0, 5, 0));
    Step(2);
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    EXPECT_EQ(groundLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    // An exit comes when nothing touches any more, so its entry holds no contact points.
    EXPECT_EQ(ballLog->log.back().contacts, 0);
}

TEST_F(ContactTest, SleepingBodiesStayInTouchQuietlyAndWakeWithAStay) {
    DropBall();
    RunFor(4.0);
    // Stop here if the ball is still awake: it would go on collecting stays, and the comparison
    // below would say nothing about sleep.
    ASSERT_TRUE(ball->IsSleeping());
    const int stays = ballLog->Count("CollisionStay");
    RunFor(1.0);
    // Sleep silences the stays but does not end the contact. So there is no exit now, and the wake
    // below resumes with stays instead of a second enter.
    EXPECT_EQ(ballLog->Count("CollisionStay"), stays);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
    ball->WakeUp();
    Step(2);
    EXPECT_GT(ballLog->Count("CollisionStay"), stays);
    EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
}

TEST_F(ContactTest, EachSideSeesTheContactFromItsOwnSide) {
    // From 3.0 the ball falls 2.5 before it touches and lands at sqrt(2 * 9.81 * 2.5), about 7
    // m/s, which is why the velocity checks can ask for more than 5. The fall takes about 0.71 s,
    // or 36 of the 60 steps.
    DropBall(3.0f);
    Step(60);
    // front() on an empty vector is undefined, so an empty log must end the test here.
    ASSERT_GE(ballLog->log.size(), 1u);
    const ContactRecorder::Entry& b = ballLog->log.front();
    ASSERT_EQ(b.what, "CollisionEnter");
    EXPECT_EQ(b.other, "Ground");
    EXPECT_GE(b.contacts, 1);
    EXPECT_NEAR(b.normal.y, 1.0f, 1e-3f);          // from the ground toward the ball
    EXPECT_NEAR(b.point.y, 0.0f, 0.1f);  // within the first step's penetration
    EXPECT_GT(b.relativeVelocity.y, 5.0f);         // the ground rises toward the falling ball
    EXPECT_GT(b.impulse.y, 0.0f);                  // the ball is pushed up
    EXPECT_EQ(b.thisCollider, "Ball");

    // The same contact from the other side: normal, relative velocity and impulse change sign, and
    // the two names trade places.
    const ContactRecorder::Entry& g = groundLog->log.front();
    EXPECT_EQ(g.other, "Ball");
    EXPECT_NEAR(g.normal.y, -1.0f, 1e-3f);
    EXPECT_LT(g.relativeVelocity.y, -5.0f);
    EXPECT_LT(g.impulse.y, 0.0f);
    EXPECT_EQ(g.thisCollider, "Ground");
}

TEST_F(ContactTest, DisablingAColliderMidContactEndsTheContactForBothSides) {
    DropBall();
    Step(10);
    ground->SetEnabled(false);
    // One step is enough for both exits. The ground's recorder is still called although its own
    // collider is off, because only the collider was disabled and the object stays active.
    Step();
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    EXPECT_EQ(groundLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    // The ball falls freely now, and meets the ground again when it comes back.
    Step(5);
    EXPECT_LT(ball->transform()->position().y, 0.45f);
    // The ball goes back above the floor before the collider returns; otherwise the floor would
    // reappear around a ball that had already sunk into it. With its velocity cleared it falls 0.1
    // again, as in DropBall, and lands well within the 10 steps.
    ball->transform()->SetPosition(Vector3(0, 0.6f, 0));
    ball->SetVelocity(Vector3::zero);
    ground->SetEnabled(true);
    Step(10);
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit,CollisionEnter,CollisionStay");
}

TEST_F(ContactTest, DeactivatedObjectGetsNoCallButItsPartnerGetsTheExit) {
    DropBall();
    Step(10);
    // This switches off the whole object, recorder included, not just a collider. The ball's log
    // therefore ends on its last stay, while the ground, still active, is told of the exit.
    ball->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(groundLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay");
}

TEST_F(ContactTest, DestroyedPartnerDoesNotBreakTheCalls) {
    DropBall();
    Step(10);
    // Destroying the partner differs from deactivating it: the ground's log ends on the stay, with
    // no exit. Only the ground's recorder is read afterwards, since the ball's goes with its
    // object.
    Object::Destroy(ball->gameObject());
    Step(3);
    EXPECT_EQ(groundLog->Sequence(), "CollisionEnter,CollisionStay");
}

TEST_F(ContactTest, TriggerReportsEnterStayExitAsABodyPassesThrough) {
    // The zone spans y 4.5 to 5.5, so a ball of radius 0.25 overlaps it while its centre is
    // between 5.75 and 4.25. Two seconds of free fall cover about 19.6, which carries it from 7
    // right through. There is no floor in this scene, and a zone that pushed would hold the ball
    // near 5.75.
    BoxCollider* zone = StaticBox("Zone", Vector3(0, 5, 0), Vector3(4, 1, 4));
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactRecorder>();
    RigidBody* ball = Ball("Ball", Vector3(0, 7, 0), 0.25f);
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    RunFor(2.0);
    EXPECT_EQ(zoneLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    EXPECT_EQ(ballLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    EXPECT_EQ(zoneLog->log.front().other, "Ball");
    EXPECT_EQ(ballLog->log.front().other, "Zone");
    // A trigger never pushes.
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(ContactTest, DisablingATriggerMidOverlapSendsTheExit) {
    BoxCollider* zone = StaticBox("Zone", Vector3(0, 0, 0), Vector3(4, 4, 4));
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactRecorder>();
    RigidBody* ball = Ball("Ball", Vector3(0, 0, 0), 0.25f);
    // Without gravity the ball stays at the zone's centre. The exit can then come only from
    // disabling the zone, and enabling it again finds the ball inside and starts over with an
    // enter.
    ball->SetUseGravity(false);
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    Step(3);
    zone->SetEnabled(false);
    Step(2);
    EXPECT_EQ(zoneLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    EXPECT_EQ(ballLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    zone->SetEnabled(true);
    Step(2);
    EXPECT_EQ(ballLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit,TriggerEnter,TriggerStay");
}

// Sensors work when one side has a body, also a kinematic one; two static colliders never talk.
TEST_F(ContactTest, TriggerAgainstStaticColliderNeedsABodyOnOneSide) {
    // Along x the wall covers -1 to 1, the plain sensor 0.2 to 1.2 and the body sensor -1.2 to
    // -0.2. Each sensor overlaps the wall but not the other sensor, so the wall is the only
    // partner either could report.
    BoxCollider* wall = StaticBox("Wall", Vector3(0, 0, 0), Vector3(2, 2, 2));
    auto* wallLog = wall->gameObject()->AddComponent<ContactRecorder>();

    BoxCollider* plainSensor = StaticBox("PlainSensor", Vector3(0.7f, 0, 0), Vector3(1, 1, 1));
    plainSensor->SetIsTrigger(true);
    auto* plainLog = plainSensor->gameObject()->AddComponent<ContactRecorder>();

    BoxCollider* bodySensor = StaticBox("BodySensor", Vector3(-0.7f, 0, 0), Vector3(1, 1, 1));
    bodySensor->SetIsTrigger(true);
    auto* sensorBody = bodySensor->gameObject()->AddComponent<RigidBody>();
    // Kinematic, the body makes the pair count without letting gravity carry the sensor away from
    // the wall.
    sensorBody->SetIsKinematic(true);
    auto* bodyLog = bodySensor->gameObject()->AddComponent<ContactRecorder>();

    Step(3);
    EXPECT_EQ(plainLog->Sequence(), "");
    EXPECT_EQ(bodyLog->Sequence(), "TriggerEnter,TriggerStay");
    EXPECT_EQ(bodyLog->log.front().other, "Wall");
    EXPECT_EQ(wallLog->Sequence(), "TriggerEnter,TriggerStay");
    EXPECT_EQ(wallLog->log.front().other, "BodySensor");
}

TEST_F(ContactTest, TriggerOnAMovingBodyTravelsWithIt) {
    BoxCollider* wall = StaticBox("Wall", Vector3(0, 0, 5), Vector3(4, 4, 0.2f));
    auto* wallLog = wall->gameObject()->AddComponent<ContactRecorder>();
    RigidBody* carrier = Crate("Carrier", Vector3(0, 10, 0), Vector3(0.2f, 0.2f, 0.2f));
    carrier->SetIsKinematic(true);
    GameObject* sensor = CreateObject("Sensor", carrier->gameObject());
    // The sensor ends up at world y 10 - 10 = 0, inside the wall's span of -2 to 2, while the
    // carrier's own box passes far above at y 10. Only the sphere can touch the wall.
    sensor->transform()->SetLocalPosition(Vector3(0, -10, 0));  // hanging below, at the wall's height
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    auto* carrierLog = carrier->gameObject()->AddComponent<ContactRecorder>();
    int enteredAt = -1;
    for (int i = 1; i <= 50; ++i) {
        // Move 22 puts the sphere's front at 4.4 + 0.5 = 4.9, the near face. Its back passes the
        // far face at 5.1 after move 28, and the loop runs on to z 10, so the exit falls inside it
        // too.
        carrier->MovePosition(Vector3(0, 10, 0.2f * static_cast<float>(i)));
        Step();
        if (enteredAt < 0 && wallLog->Count("TriggerEnter") > 0) enteredAt = i;
    }
    // The sphere (radius 0.5) reaches the wall face at z 4.9 after about 22 moves of 0.2 m.
    EXPECT_GE(enteredAt, 21);
    EXPECT_LE(enteredAt, 24);
    EXPECT_EQ(wallLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    // The body's own object hears its child's trigger too.
    EXPECT_EQ(carrierLog->Sequence(), "TriggerEnter,TriggerStay,TriggerExit");
    EXPECT_EQ(carrierLog->log.front().other, "Wall");
}

TEST_F(ContactTest, KinematicAgainstStaticMakesNoContactCalls) {
    Ground();
    // The box's underside is at 0.4 - 0.5 = -0.1, already inside the floor. The empty log
    // therefore comes from the kinematic and static pairing and not from a gap.
    RigidBody* kin = Crate("Kinematic", Vector3(0, 0.4f, 0), Vector3(1, 1, 1));
    kin->SetIsKinematic(true);
    auto* log = kin->gameObject()->AddComponent<ContactRecorder>();
    Step(5);
    EXPECT_EQ(log->Sequence(), "");
}

TEST_F(ContactTest, ChildColliderIsReportedAndBothObjectsAreCalled) {
    Ground();
    // The root has a body but no collider of its own. What it hears comes from its children's
    // colliders, and thisCollider names the child that touched.
    GameObject* root = CreateObject("Cart");
    root->transform()->SetPosition(Vector3(0, 2, 0));
    auto* body = root->AddComponent<RigidBody>();
    body->SetMass(10.0f);
    auto* rootLog = root->AddComponent<ContactRecorder>();
    GameObject* wheel = CreateObject("LowPart", root);
    wheel->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
    // The sphere reaches 0.5 + 0.3 = 0.8 below the root, which is the height where the root comes
    // to rest. From y 2 it falls 1.2, about 0.49 s of the 1.5 s run.
    wheel->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* wheelLog = wheel->AddComponent<ContactRecorder>();
    GameObject* top = CreateObject("HighPart", root);
    top->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
    top->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.4f));
    auto* topLog = top->AddComponent<ContactRecorder>();
    RunFor(1.5);

    ASSERT_GE(rootLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(rootLog->log.front().thisCollider, "LowPart");
    EXPECT_EQ(rootLog->log.front().other, "Ground");
    EXPECT_EQ(wheelLog->Sequence(), "CollisionEnter,CollisionStay");
    // The upper box belongs to the same body but touches nothing. Calls go to the body's object
    // and to the touching collider's object, not to sibling colliders.
    EXPECT_EQ(topLog->Sequence(), "");
    EXPECT_NEAR(root->transform()->position().y, 0.8f, 0.05f);
}

TEST_F(ContactTest, ContactsWithinOneBodyAreNeverReported) {
    GameObject* root = CreateObject("Body");
    root->AddComponent<RigidBody>()->SetUseGravity(false);
    root->AddComponent<BoxCollider>();
    GameObject* child = CreateObject("Overlapping", root);
    // Box and sphere share one centre, so they do overlap, but both belong to the body on the
    // root.
    child->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* log = child->AddComponent<ContactRecorder>();
    Step(3);
    EXPECT_EQ(log->Sequence(), "");
}

TEST_F(ContactTest, LayerMatrixAndIgnoredPairsLetBodiesPassThrough) {
    constexpr int kGhost = 9;
    BoxCollider* floor = Ground();
    // The three balls stand 2 apart with a radius of 0.5, so they cannot meet. Each tries one case
    // against the same floor: ignored by layer, ignored as a pair, and not ignored.
    RigidBody* ghost = Ball("Ghost", Vector3(-2, 1, 0));
    ghost->gameObject()->SetLayer(kGhost);
    RigidBody* ignored = Ball("Ignored", Vector3(2, 1, 0));
    RigidBody* normal = Ball("Normal", Vector3(0, 1, 0));
    Physics::IgnoreLayerCollision(kGhost, 0);
    // Asking with the layers swapped shows that the rule holds in both directions; the next check
    // shows that the ghost layer's own cell was left alone.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, kGhost));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGhost, kGhost));
    Physics::IgnoreCollision(ignored->GetComponent<Collider>(), floor);
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor, ignored->GetComponent<Collider>()));
    RunFor(1.0);
    // One second of free fall covers about 4.9, which takes a ball that misses the floor from 1 to
    // about -3.9.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_LT(ignored->transform()->position().y, -1.0f);
    EXPECT_NEAR(normal->transform()->position().y, 0.5f, 0.02f);

    // Undone, the matrix applies again to new contacts.
    Physics::IgnoreLayerCollision(kGhost, 0, false);
    // The ghost is far below the floor by now, so it needs a new start above it, and at rest, as
    // it would otherwise hit at the speed it has gathered.
    ghost->transform()->SetPosition(Vector3(-2, 1, 0));
    ghost->SetVelocity(Vector3::zero);
    RunFor(1.0);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(ContactTest, IgnoringAPairMidContactEndsIt) {
    DropBall();
    Step(10);
    // Both colliders stay enabled here; only the pair is switched off. The ball sinks at once,
    // about 0.06 in the 5 steps, from 0.5 to 0.44.
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground);
    Step(5);
    EXPECT_EQ(ballLog->Sequence(), "CollisionEnter,CollisionStay,CollisionExit");
    EXPECT_LT(ball->transform()->position().y, 0.45f);
}

class Thrower : public Behaviour {
    ENGINE_COMPONENT(Thrower)
public:
    void OnCollisionEnter(const Collision&) override { throw Error("boom"); }
};

TEST_F(ContactTest, AnExceptionInOneCallDoesNotStopTheOthers) {
    DropBall();
    // The ball now carries its first recorder, then the thrower, then the late recorder, so the
    // throw comes between two listeners on one object.
    ball->gameObject()->AddComponent<Thrower>();
    // The recorder added after the thrower still hears the contact.
    auto* late = ball->gameObject()->AddComponent<ContactRecorder>();
    // The capture has to be open before the steps, because the throw happens inside them when the
    // ball lands.
    LogCapture log;
    Step(10);
    EXPECT_EQ(late->Count("CollisionEnter"), 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 1);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

// Contacts are collected only for pairs with a listener on either side: wherever the one listener sits (the static
// side, a trigger, the body's object or the child collider's object), it hears exactly what it hears when every
// object listens. Each case runs two copies of one scene side by side: every object listening, and only one.
enum class Listener { Ground, Zone, CartRoot, Wheel, Passenger };

struct Cart {
    GameObject* ground;
    GameObject* zone;
    GameObject* root;
    GameObject* wheel;
    GameObject* passenger;  // a plain behaviour that hears nothing
    // One Listener value picks the matching object in either copy, so the lone recorder and its
    // twin sit at the same place in the scene.
    GameObject* Pick(Listener l) const {
        switch (l) {
            case Listener::Ground: return ground;
            case Listener::Zone: return zone;
            case Listener::CartRoot: return root;
            case Listener::Wheel: return wheel;
            default: return passenger;
        }
    }
};

// Overrides Update but no contact or trigger call, so it puts a behaviour on the cart without
// adding a listener.
class Deaf : public Behaviour {
    ENGINE_COMPONENT(Deaf)
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class ListenerPlacement : public ContactTest, public ::testing::WithParamInterface<Listener> {
protected:
    // A cart (a body whose only collider is a wheel below it) falls through a trigger zone onto a floor. The two
    // copies stand in the same place, on layers that do not touch, so their simulations are the same.
    Cart Build(int layer) {
        // The wheel starts at 3 - 0.5 = 2.5 with its underside at 2.2. It meets the zone's top at
        // 1.75, clears its bottom at 1.25 once its centre is below 0.95, and then lands, so one
        // fall yields the full trigger sequence and a collision enter.
        Cart c;
        c.ground = Ground(Vector3(10, 1, 10))->gameObject();
        auto* zone = StaticBox("Zone", Vector3(0, 1.5f, 0), Vector3(4, 0.5f, 4), layer);
        zone->SetIsTrigger(true);
        c.zone = zone->gameObject();
        c.root = CreateObject("Cart");
        c.root->transform()->SetPosition(Vector3(0, 3, 0));
        c.root->AddComponent<RigidBody>()->SetMass(10.0f);
        c.wheel = CreateObject("Wheel", c.root);
        c.wheel->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
        c.wheel->AddComponent<SphereCollider>()->SetRadius(0.3f);
        c.passenger = CreateObject("Passenger", c.root);
        c.passenger->AddComponent<Deaf>();
        for (GameObject* go : {c.ground, c.root, c.wheel, c.passenger}) go->SetLayer(layer);
        return c;
    }
};

TEST_P(ListenerPlacement, TheOneListenerHearsWhatItHearsWhenAllListen) {
    // The copies occupy the same space, so their layers must be parted before the first step, or
    // the two carts would collide and hear each other.
    Physics::IgnoreLayerCollision(10, 11);
    const Cart all = Build(10);
    const Cart one = Build(11);
    // The passenger is left out, so in that case there is no twin to compare with and the test
    // must return before it reads twin.
    for (GameObject* go : {all.ground, all.zone, all.root, all.wheel}) go->AddComponent<ContactRecorder>();
    auto* lone = one.Pick(GetParam())->AddComponent<ContactRecorder>();
    RunFor(2.0);
    // Lifting both carts ends the floor contact, which adds an exit to what is compared.
    for (const Cart* c : {&all, &one}) c->root->transform()->SetPosition(Vector3(0, 9, 0));
    Step(3);
    const auto* twin = all.Pick(GetParam())->GetComponent<ContactRecorder>();
    if (GetParam() == Listener::Passenger) {
        EXPECT_TRUE(lone->log.empty());
        return;
    }
    // Two empty logs would match without proving anything. The size check that follows also keeps
    // the loop inside both logs.
    ASSERT_FALSE(twin->log.empty());
    ASSERT_EQ(lone->log.size(), twin->log.size()) << twin->Sequence() << " / " << lone->Sequence();
    for (std::size_t i = 0; i < twin->log.size(); ++i) {
        const auto& a = twin->log[i];
        const auto& b = lone->log[i];
        EXPECT_EQ(b.what, a.what) << i;
        EXPECT_EQ(b.other, a.other) << i;
        EXPECT_EQ(b.contacts, a.contacts) << i;
        EXPECT_EQ(b.thisCollider, a.thisCollider) << i;
        EXPECT_EQ(b.normal, a.normal) << i;
        EXPECT_EQ(b.point, a.point) << i;
        EXPECT_EQ(b.relativeVelocity, a.relativeVelocity) << i;
        EXPECT_EQ(b.impulse, a.impulse) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, ListenerPlacement,
                         ::testing::Values(Listener::Ground, Listener::Zone, Listener::CartRoot, Listener::Wheel,
                                           Listener::Passenger));

// A listener that arrives while its object already rests on another, unheard, begins with an enter; one that joins
// a contact the other side already hears picks it up with stays. A listener that leaves takes its calls with it,
// and the other side still hears the contact.
TEST_F(ContactTest, ListenersAddedOrRemovedMidContact) {
    BoxCollider* floor = Ground();
    RigidBody* crate = Crate("Crate", Vector3(0, 0.6f, 0), Vector3(1, 1, 1), 5.0f);
    // The crate lands and settles with no recorder anywhere, so this contact begins unheard.
    RunFor(1.0);
    auto* late = crate->gameObject()->AddComponent<ContactRecorder>();
    Step(3);
    EXPECT_EQ(late->Sequence(), "CollisionEnter,CollisionStay");
    EXPECT_EQ(late->log.front().other, "Ground");
    auto* groundLog = floor->gameObject()->AddComponent<ContactRecorder>();
    Step(1);
    // Removed at once, before the next step, so the three steps that follow run with the ground as
    // the only listener.
    Object::DestroyImmediate(late);
    Step(3);
    EXPECT_EQ(groundLog->Sequence(), "CollisionStay");
    // One stay from the step shared with the crate's recorder and three from the steps after it
    // left.
    EXPECT_EQ(groundLog->Count("CollisionStay"), 4);
    EXPECT_EQ(groundLog->log.front().other, "Crate");
}

}  // namespace
}  // namespace Engine::Testing
