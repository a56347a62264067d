// The vehicle autopilot on a small navigation world: the chase (through the navigator beyond 30 m, straight at
// the point nearer, full lock at a point behind, the stop and the driver's exit next to a still hero), the race,
// the five speed-scaled sensors and their rules, the stuck manoeuvre, the endings and the police count.
#include "tests/game/vehicles/DriverWorld.h"

#include "game/missions/RacePositionController.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/UiRaceManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/CollisionTrigger.h"
#include "game/vehicles/TransformerAutopilot.h"
#include "game/combat/powers/Transformer.h"
#include "game/combat/powers/CarTransformer.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Game::Missions::Racer;
using Game::Enemy::RagdollStatus;
using Game::Character::CharacterController::Transformer;
using Game::Character::CharacterController::TransformerForm;

using Game::Character::CharacterController::CarTransformer;
using Game::Enemy::DriverStatus;
using Game::Missions::RacePositionController;
using Game::Missions::UiRaceManager;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::WaterSensor;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Game::Vehicle::Autopilot;
using Game::Vehicle::CollisionTrigger;
using Sensor = CollisionTrigger::Sensor;

namespace {

// The first number is a physics layer, the other two are areas of the navigation mesh. They count
// in separate ranges and have nothing to do with each other.
constexpr int kSensorLayer = 23, kRoads = 3, kWaterArea = 4;
constexpr float kCarTopSpeed = 72.0f;  // km/h: 20 m/s

// The control-law steps, reached as the autopilot's own code reaches them.
struct Law : Autopilot {
    // Naming the step through Law passes the access check, while the resulting pointer belongs to
    // Autopilot and so works on any autopilot. No Law object is ever made. Throttle and steer are
    // references: steer is read and changed, throttle receives the result.
    static void Sensors(Autopilot& a, float& throttle, float& steer, float wanted) {
        (a.*(&Law::ProceedSensors))(throttle, steer, wanted);
    }
    static void Stack(Autopilot& a, float& throttle, float& steer) { (a.*(&Law::ProceedStack))(throttle, steer); }
    static void Resize(Autopilot& a) { (a.*(&Law::UpdateSensors))(); }
};

// Adds to the driver world what a self-driving car needs: navigation areas and an agent type, a
// layer for the sensors, a hero with a body to chase, and templates for the autopilot and a car of
// known top speed.
class AutopilotTest : public DriverWorld {
protected:
    void SetUp() override {
        DriverWorld::SetUp();
        ground->GetComponent<Engine::BoxCollider>()->SetSize({240, 1, 240});
        Engine::NavMesh::RegisterArea(kRoads, "Roads", 1.0f);
        Engine::NavMesh::RegisterArea(kWaterArea, "Water", 1.0f);
        Engine::NavMeshBuildSettings settings;
        settings.overrideVoxelSize = true;
        // Coarse voxels keep the building of the mesh short: 240 m of ground at 0.5 m is 480 cells
        // a side.
        settings.voxelSize = 0.5f;
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        Engine::LayerMask::SetLayerName(kSensorLayer, "AutopilotSensor");
        // Without these pairs the sensor boxes would report the ground, tyres, water and
        // characters as obstacles, and the car would brake for the road it stands on.
        for (int layer : {kTerrain, kTire, kWater, kCharacter}) Engine::Physics::IgnoreLayerCollision(kSensorLayer, layer);

        // The chase reads position and velocity from this body. Being kinematic it is not pushed
        // about by forces or collisions, so the hero stays where a test puts him.
        auto* body = hero->gameObject()->AddComponent<Engine::RigidBody>();
        body->SetIsKinematic(true);
        hero->rigidbody = body;

        Engine::Templates::Register("TestAutopilot", [](GameObject& root) { BuildAutopilot(root, {0, 1, 2, 3, 4}); });
        Engine::Templates::Register("FastDriverCar", [](GameObject& root) {
            BuildCar(root, true);
            auto* car = root.GetComponent<DrivableCar>();
            car->VehicleSpecificPrefab = Engine::Templates::Get("DriverCarParts")->GetComponent<Game::Vehicle::CarSpecific>();
            car->MaxSpeed = kCarTopSpeed;
        });
    }
    void TearDown() override {
        // The world and its objects go first, while the areas and agent type they use are still
        // registered.
        DriverWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
        // The layer matrix belongs to the physics engine and outlives the fixture. Each pair
        // ignored in SetUp is switched on again here, and a layer added there has to be added here
        // as well.
        for (int layer : {kTerrain, kTire, kWater, kCharacter}) Engine::Physics::IgnoreLayerCollision(kSensorLayer, layer, false);
    }

    // The template's layout: the autopilot and its engine source, the navigator child, "Triggers" with a
    // sensor per listed kind.
    static void BuildAutopilot(GameObject& root, std::initializer_list<int> kinds) {
        auto* autopilot = root.AddComponent<Autopilot>();
        root.AddComponent<Engine::AudioSource>();
        GameObject* navigator = GameObject::Create("Navigator", root.transform());
        auto* agent = navigator->AddComponent<Engine::NavMeshAgent>();
        // 20 m/s is also the top speed of the test car, so the navigator can keep pace with it.
        agent->SetSpeed(20.0f);
        agent->SetAcceleration(100.0f);
        agent->SetRadius(1.0f);
        // The agent starts switched off, so it takes no part in navigation until it is enabled.
        navigator->SetActive(false);
        autopilot->navigator = agent;
        GameObject* triggers = GameObject::Create("Triggers", root.transform());
        // The kinds come from the caller, so a test can leave one out or list one twice to build a
        // faulty template.
        for (int kind : kinds) {
            GameObject* sensor = GameObject::Create("Sensor" + std::to_string(kind), triggers->transform());
            sensor->SetLayer(kSensorLayer);
            auto* box = sensor->AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            // The width of 0.4 m is final for the two blocking sensors. The other three get theirs
            // from the width of the car, and all get a new height and length.
            box->SetSize({0.4f, 1, 1});
            sensor->AddComponent<CollisionTrigger>()->SensorType = static_cast<Sensor>(kind);
        }
        autopilot->Triggers = triggers;
        // A mask with the bit of one layer. An obstacle has to be on kSimpleStatic to keep the
        // driver from getting out, which the blocked door test relies on.
        autopilot->DropPassengersBlockingLayer = 1 << kSimpleStatic;
    }

    // A police car with its driver and autopilot, as the traffic manager starts one to chase.
    Autopilot* StartChase(DrivableCar*& car, const Vector3& at, float heading = 0.0f) {
        // The order matters: the car is there first, the driver is seated in it, and the autopilot
        // is hung under the car before InitChase, which works on the car it belongs to.
        car = TakeCar(at, heading, "FastDriverCar");
        auto* driver = pools->GetFromPool<DummyDriver>(Engine::Templates::Get("Driver"));
        driver->transform()->SetParent(car->transform(), false);
        driver->InitDriver(car);
        auto* autopilot = pools->GetFromPool<Autopilot>(Engine::Templates::Get("TestAutopilot"));
        autopilot->transform()->SetParent(car->transform(), false);
        // Tied to the return of the autopilot to the pool, this event is where the police slot can
        // be given back. It is added for each chase, before anything can return the autopilot.
        pools->AddBeforeReturnEvent(autopilot->gameObject(), [](GameObject* returned) {
            Game::Traffic::TrafficManager::OnPoliceAutopilotReturn(*returned->GetComponent<Autopilot>());
        });
        // Every chase started here raises the police count by one, which the slot test has to
        // allow for when it takes its starting value.
        traffic->TakeCopVehicleSlot();
        autopilot->InitChase(car->MainRigidbody());
        return autopilot;
    }

    static float SteerAngle(const DrivableCar* car) {
        return car->GetComponent<Game::Vehicle::SteeringWheels>()->Wheels[0]->steerAngle();
    }
    // The sign gives the direction of drive: negative torque brakes a car rolling forward and
    // drives a standing one backwards.
    static float MotorTorque(const DrivableCar* car) {
        return car->GetComponent<Game::Vehicle::SteeringWheels>()->Wheels[0]->motorTorque();
    }
    // Distance on the ground plane. Height is left out, since car and hero have their origins at
    // different heights.
    static float Flat(const Vector3& a, const Vector3& b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

}  // namespace

TEST_F(AutopilotTest, SensorsAreLaidOutOnTheCarAndGrowWithSpeed) {
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    auto box = [&](Sensor s) { return autopilot->sensors.at(s).Get(); };
    // W 1.8 m, H 1.5 m from the car's data sheet; the blocking sensors keep their 0.4 m.
    struct Layout {
        Sensor sensor;
        float width, x;
    };
    // The front box is half the car's width, 0.9 m. Each side box is a quarter, 0.45 m, centred at
    // 0.675, so it fills the gap from 0.45 to the car's edge at 0.9. A blocking box starts at that
    // edge: 0.9 + 0.2 = 1.1.
    for (const Layout& l : {Layout{Sensor::Front, 0.9f, 0.0f}, Layout{Sensor::Right, 0.45f, 0.675f},
                            Layout{Sensor::Left, 0.45f, -0.675f}, Layout{Sensor::RightBlocking, 0.4f, 1.1f},
                            Layout{Sensor::LeftBlocking, 0.4f, -1.1f}}) {
        EXPECT_NEAR(box(l.sensor)->size().x, l.width, 1e-4f) << static_cast<int>(l.sensor);
        EXPECT_NEAR(box(l.sensor)->transform()->localPosition().x, l.x, 1e-4f) << static_cast<int>(l.sensor);
        EXPECT_NEAR(box(l.sensor)->size().y, 1.5f, 1e-4f);
        EXPECT_NEAR(box(l.sensor)->transform()->localPosition().y, 0.75f, 1e-4f);
    }
    struct Length {
        float speed;
        float front, side, blocking;
    };
    // The front box is 1.2 m long for each m/s, so 24 m at 20 m/s, and it ends at 60 m, where 80
    // m/s would ask for 96. The side boxes take half of it, the blocking ones 3 m more than that.
    // Reversing counts like driving forward, and at a standstill 0.01 m remains, as a box needs
    // some length.
    for (const Length& l : {Length{20.0f, 24.0f, 12.0f, 15.0f}, Length{-20.0f, 24.0f, 12.0f, 15.0f},
                            Length{80.0f, 60.0f, 30.0f, 33.0f}, Length{0.0f, 0.01f, 0.01f, 3.0f}}) {
        // The speed is written by hand and the resizing called directly. No frame runs in between,
        // so the value cannot be replaced by the car's real speed.
        autopilot->speed = l.speed;
        Law::Resize(*autopilot);
        for (auto [sensor, expected] : {std::pair{Sensor::Front, l.front}, {Sensor::Right, l.side}, {Sensor::Left, l.side},
                                        {Sensor::RightBlocking, l.blocking}, {Sensor::LeftBlocking, l.blocking}}) {
            EXPECT_NEAR(box(sensor)->size().z, expected, 1e-3f) << l.speed << " m/s, sensor " << static_cast<int>(sensor);
            // With the centre at half the length, the rear face stays at the sensor object and
            // growth goes forward alone. At 24 m the centre lies 12 m ahead.
            EXPECT_NEAR(box(sensor)->center().z, expected * 0.5f, 1e-3f) << "the box reaches forward from its object";
        }
    }
}

TEST_F(AutopilotTest, ASensedBodyCountsOnlyWhileItClosesInFastEnough) {
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    // With the car at rest, the closing speed is the velocity of the other body alone.
    car->MainRigidbody()->SetVelocity(Vector3::zero);
    GameObject* wall = CreateObject("Wall");
    wall->transform()->SetPosition({0, 1, 15});
    auto* wallBox = wall->AddComponent<Engine::BoxCollider>();
    GameObject* other = CreateObject("Other");
    other->transform()->SetPosition({0, 1, 15});  // 15 m ahead: it must close in at 10 m/s or more
    auto* otherBox = other->AddComponent<Engine::BoxCollider>();
    auto* otherBody = other->AddComponent<Engine::RigidBody>();
    otherBody->SetUseGravity(false);
    struct Case {
        const char* what;
        Engine::Collider* collider;
        Vector3 velocity;
        Sensor sensor;
        bool Autopilot::*flag;
        bool counts;
    };
    // 10 m/s over 15 m is a limit of 1.5 s to contact: 12 m/s needs 1.25 s and counts, 8 m/s needs
    // almost 1.9 s and does not. The wall has no rigid body and counts at rest, while a standing
    // car does not. Each case uses another sensor, so the pairing of sensors and flags is checked
    // too.
    const Case cases[] = {
        {"a wall", wallBox, {}, Sensor::Front, &Autopilot::frontS, true},
        {"a car closing in at 12 m/s", otherBox, {0, 0, -12}, Sensor::Right, &Autopilot::rightS, true},
        {"a car closing in at 8 m/s", otherBox, {0, 0, -8}, Sensor::Left, &Autopilot::leftS, false},
        {"a car driving away", otherBox, {0, 0, 3}, Sensor::RightBlocking, &Autopilot::rightBlockS, false},
        {"a car standing", otherBox, {}, Sensor::LeftBlocking, &Autopilot::leftBlockS, false},
    };
    for (const Case& c : cases) {
        otherBody->SetVelocity(c.velocity);
        // Clears all five flags, so that one raised in an earlier case cannot pass for the result
        // of this one.
        autopilot->frontS = autopilot->rightS = autopilot->leftS = autopilot->rightBlockS = autopilot->leftBlockS = false;
        autopilot->OnSensorStay(*c.collider, c.sensor);
        EXPECT_EQ(autopilot->*c.flag, c.counts) << c.what;
    }
}

TEST_F(AutopilotTest, SensorFlagsShapeTheThrottleAndSteering) {
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    autopilot->isWorking = false;
    struct Case {
        const char* what;
        bool front, right, left, rightBlock, leftBlock, stuck;
        float speed, wanted, steer;
        float throttle, steerOut;
    };
    // Speed is in m/s and the wanted speed in km/h, so a speed of 10 stands for 36. The throttle
    // is the shortfall divided by 5 and held within -1 to 1: 38 - 36 = 2 gives 0.4. With something
    // ahead the wanted speed becomes 0.95 x 36 = 34.2, and -1.8 / 5 is -0.36. An obstacle at one
    // side shifts the steering by 0.5 to the other, and a blocked side then cuts off steering
    // towards it: -0.2 - 0.5 with the left blocked ends at 0.
    const Case cases[] = {
        {"clear road, 10 km/h short", false, false, false, false, false, false, 10, 72, 0.2f, 1.0f, 0.2f},
        {"2 km/h short", false, false, false, false, false, false, 10, 38, 0.2f, 0.4f, 0.2f},
        {"too fast", false, false, false, false, false, false, 20, 36, -0.9f, -1.0f, -0.9f},
        {"something ahead: 5 % below the present speed", true, false, false, false, false, false, 10, 72, 0, -0.36f, 0},
        {"right blocked: no steering right", false, false, false, true, false, false, 10, 36, 0.7f, 0, 0},
        {"left blocked: no steering left", false, false, false, false, true, false, 10, 36, -0.7f, 0, 0},
        {"left obstacle: half right", false, false, true, false, false, false, 10, 36, 0.1f, 0, 0.6f},
        {"left obstacle, right blocked", false, false, true, true, false, false, 10, 36, 0.1f, 0, 0},
        {"right obstacle: half left", false, true, false, false, false, false, 10, 36, 0.8f, 0, 0.3f},
        {"right obstacle, left blocked", false, true, false, false, true, false, 10, 36, -0.2f, 0, 0},
        {"steering stays in range", false, false, true, false, false, false, 10, 36, 0.9f, 0, 1.0f},
        {"stuck: no throttle, steering kept", true, true, true, false, false, true, 10, 72, 0.3f, 0, 0.3f},
    };
    for (const Case& c : cases) {
        autopilot->frontS = c.front;
        autopilot->rightS = c.right;
        autopilot->leftS = c.left;
        autopilot->rightBlockS = c.rightBlock;
        autopilot->leftBlockS = c.leftBlock;
        autopilot->isStacked = c.stuck;
        autopilot->speed = c.speed;
        // 7 lies outside the range of a throttle, so a step that forgot to write its result would
        // show up in each case.
        float throttle = 7.0f, steer = c.steer;
        Law::Sensors(*autopilot, throttle, steer, c.wanted);
        EXPECT_NEAR(throttle, c.throttle, 1e-4f) << c.what;
        EXPECT_NEAR(steer, c.steerOut, 1e-4f) << c.what;
    }
}

TEST_F(AutopilotTest, TheStuckManoeuvreReversesAboutTwoSecondsThenDrivesOnForOne) {
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    // Held in place, chasing a hero ahead on one side or the other.
    car->MainRigidbody()->SetIsKinematic(true);
    for (float side : {1.0f, -1.0f}) {
        hero->transform()->SetPosition({15.0f * side, 0, 25});
        Step(2);
        ASSERT_GT(SteerAngle(car) * side, 0.0f);
        autopilot->isStacked = true;
        // Starts the manoeuvre at its very beginning, just past the waiting time, instead of
        // letting the car stand stuck first.
        autopilot->stackTimer = Autopilot::StackTimeToAction + 0.01f;
        // Zero means that no side has been chosen yet. Left at the value of the first round, the
        // second round would back out towards the wrong side.
        autopilot->stackSteerSign = 0;
        int back = 0, forth = 0;
        while (autopilot->isStacked) {
            Step(1);
            // Backing and driving on are told apart by the torque, and each step is counted for
            // one of them. At 0.02 s a step the expected counts are near 100 and 50.
            if (MotorTorque(car) < 0) {
                ++back;
                EXPECT_LT(SteerAngle(car) * side, 0.0f) << "backing against the former steering";
                EXPECT_EQ(forth, 0) << "backing comes first";
            } else {
                ++forth;
                EXPECT_GT(SteerAngle(car) * side, 0.0f) << "then on with the wheels the other way";
            }
            // Ten seconds of steps for a manoeuvre of about three: a manoeuvre that does not end
            // fails here and does not hang the run.
            ASSERT_LT(back + forth, 500);
        }
        EXPECT_NEAR(back * 0.02f, 2.0f, 0.05f) << side;
        EXPECT_NEAR(forth * 0.02f, 1.0f, 0.05f) << side;
        autopilot->stackTimer = 0.0f;
    }

    // In the loop: a car that cannot move gathers 3 s of slow time and backs out.
    autopilot->stackTimer = 0.0f;
    hero->transform()->SetPosition({0, 0, 100});
    // The car is still held, so its slow time grows with the clock. 2.9 s stays under the 3 s
    // limit, and another 0.2 s makes 3.1 and crosses it.
    RunFor(2.9);
    EXPECT_FALSE(autopilot->isStacked);
    RunFor(0.2);
    EXPECT_TRUE(autopilot->isStacked);
    Step(1);
    EXPECT_LT(MotorTorque(car), 0.0f) << "reversing";
}

TEST_F(AutopilotTest, TheChaseSteersByThePointItFollows) {
    struct Case {
        const char* what;
        Vector3 heroAt;
        Vector3 heroVelocity;
        bool navigator;    // a destination was given to the navigator
        float steerSign;   // of the front wheels
        bool fullLock;
        bool braking;      // motor torque against the motion
    };
    // The hero at (12, 0, 20) is 23.3 m away, inside the 30 m within which the car steers straight
    // at its point, while the one at 80 m is beyond it and needs the navigator. He moves at 10 m/s
    // in each case, so none of them turns into the stop next to a still hero.
    const Case cases[] = {
        {"a point 80 m ahead, through the navigator", {0, 0, 80}, {0, 0, 10}, true, 0, false, false},
        {"a point 25 m ahead on the right, straight at it", {12, 0, 20}, {0, 0, 10}, false, 1, false, false},
        {"a point behind: full lock and 10 % of cruise", {0, 0, -25}, {0, 0, 10}, false, 0, true, true},
    };
    for (const Case& c : cases) {
        hero->transform()->SetPosition(c.heroAt);
        hero->rigidbody->SetVelocity(c.heroVelocity);
        DrivableCar* car = nullptr;
        Autopilot* autopilot = StartChase(car, {0, 0, 0});
        Step(2);
        auto* agent = autopilot->navigator.Get();
        // Close by, the navigator is not asked for a way, so it must not have a path.
        if (!c.navigator) {
            EXPECT_FALSE(agent->hasPath()) << c.what;
        }
        if (c.steerSign != 0) {
            EXPECT_GT(SteerAngle(car) * c.steerSign, 1.0f) << c.what;
        }
        if (c.fullLock) {
            // The steering lock shrinks with speed and would reach zero at 1.2 times the top
            // speed, 24 m/s here. At 6 m/s, for example, 60 x (1 - 6 / 24) leaves 45 degrees.
            const float shrink = 1.0f - std::abs(autopilot->speed) / (1.2f * kCarTopSpeed / 3.6f);
            EXPECT_NEAR(std::abs(SteerAngle(car)), 60.0f * shrink, 0.5f) << c.what;
        } else {
            EXPECT_LT(std::abs(SteerAngle(car)), 40.0f) << c.what;
        }
        // The torque is negative in the case of the point behind, where the wanted speed drops to
        // a tenth of cruise and the car is already rolling faster than that.
        EXPECT_EQ(MotorTorque(car) < 0.0f, c.braking) << c.what;
        // The navigator's destination is renewed at most once a second.
        if (c.navigator) {
            // A full second lets at least one renewal of the destination happen before it is
            // compared with the hero's place.
            RunFor(1.0);
            EXPECT_TRUE(agent->hasPath()) << c.what;
            EXPECT_LT(Flat(agent->destination(), hero->transform()->position() + Vector3::forward * 5.0f), 2.0f)
                << c.what << ": 5 m ahead of him";
        }
        // The driver leaves his car before either goes back to its pool, and the autopilot
        // follows, so that the next case starts with objects that are not tied to each other.
        car->DummyDriver->DeInitDriver();
        pools->ReturnToPool(car->DummyDriver->gameObject());
        pools->ReturnToPool(car->gameObject());
        pools->ReturnToPool(autopilot->gameObject());
    }
}

// The way of 150 m covers both parts of the chase, first through the navigator and then straight
// at the hero. At 20 m/s it takes at least 7.5 s, so the limit of 30 s leaves room for speeding up
// and braking.
TEST_F(AutopilotTest, APoliceCarClosesOnAStillHeroStopsAndLetsItsDriverOut) {
    hero->transform()->SetPosition({0, 0, 90});
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, -60});
    double t = 0.0;
    while (autopilot->isWorking && t < 30.0) {
        RunFor(0.5);
        t += 0.5;
    }
    ASSERT_FALSE(autopilot->isWorking) << "still chasing after 30 s, " << Flat(car->transform()->position(), hero->transform()->position()) << " m away";
    EXPECT_TRUE(autopilot->DriverExit);
    EXPECT_LT(Flat(car->transform()->position(), hero->transform()->position()), 20.0f);
    EXPECT_LT(car->MainRigidbody()->velocity().magnitude(), 5.0f);
    // The brakes stay on after the autopilot has finished, so the abandoned car does not roll
    // away.
    EXPECT_EQ(autopilot->GetComponentInParent<DrivableCar>()->GetComponentInChildren<Engine::WheelCollider>()->brakeTorque(), Autopilot::BrakeTorque);
    ASSERT_NE(autopilot->instanceDriver.Get(), nullptr) << "the NPC who got out";
    // Getting out takes time. The NPC is searched for after it, when he stands on his own feet
    // with his controller running.
    RunFor(3.0);
    auto npcs = TakenWith<BaseNPC>("DriverNpc");
    ASSERT_EQ(npcs.size(), 1u);
    auto* smart = npcs[0]->GetComponentInChildren<Game::Enemy::SmartHumanoidController>(true);
    ASSERT_FALSE(smart->personalTargets.empty());
    EXPECT_EQ(smart->personalTargets[0].Get(), hero) << "he goes for the hero";
}

TEST_F(AutopilotTest, TheDriverWaitsWhileHisDoorIsBlockedTryingEveryTwoSeconds) {
    // At 12 m and with the car brought to rest below, the conditions for stopping hold from the
    // first frame, so the only thing left between the driver and the street is his door.
    hero->transform()->SetPosition({0, 0, 12});
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    car->MainRigidbody()->SetVelocity(Vector3::zero);
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    // The wall reaches from x = -1.85 to -1.35, less than half a metre from the car's left side at
    // -0.9: clear of the body, but in the way of someone getting out.
    wall->transform()->SetPosition({-1.6f, 1, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 2, 8});
    RunFor(1.0);
    ASSERT_TRUE(autopilot->isWorking) << "the door is blocked";
    EXPECT_GT(autopilot->exitBlockTime, 0.0f);
    // The time left until the next try. Waiting for all but 0.1 s of it must change nothing
    // although the wall is gone, and 0.2 s more crosses the end and lets him out.
    const float nextTry = autopilot->exitBlockTime;
    Engine::Object::Destroy(wall);
    RunFor(nextTry - 0.1f);
    EXPECT_TRUE(autopilot->isWorking) << "no new look before the 2 s are up";
    RunFor(0.2);
    EXPECT_FALSE(autopilot->isWorking);
    EXPECT_TRUE(autopilot->DriverExit);
}

TEST_F(AutopilotTest, ThePoliceSlotIsFreedOnceInEachEnding) {
    // Runs one ending and returns two changes of the police count: after car and autopilot have
    // gone back, and after the NPCs and bodies have gone too. A -1 in the second place means that
    // the slot was freed exactly once.
    auto endings = [this](int ending) {
        traffic->TakeCopVehicleSlot();  // another police car stays in play: a second freeing would show
        hero->transform()->SetPosition({0, 0, 10});
        DrivableCar* car = nullptr;
        Autopilot* autopilot = StartChase(car, {0, 0, 0});
        // Taken after StartChase, so the slot of this car is already in the number.
        const int start = traffic->CopVehicleCount();
        auto* driver = car->DummyDriver.Get();
        car->MainRigidbody()->SetVelocity(Vector3::zero);
        if (ending == 0) {  // despawned with its driver
            // Takes the hero out of reach before the first frame, so that the driver has no reason
            // to get out and the slot is still the autopilot's when it is returned.
            hero->transform()->SetPosition({0, 0, 100});
            RunFor(0.5);
        } else if (ending == 1) {  // the driver is shot in the car
            ::DriverStatus* status = driver->DriverStatus.Get();
            status->OnHit(HitEntity::DamageType::Bullet, hero, 1000.0f, status->transform()->position(), Vector3::forward, 0.0f);
            RunFor(2.5);
        } else {  // he got out alive
            RunFor(3.5);
            EXPECT_TRUE(autopilot->DriverExit);
        }
        // The traffic manager takes the car apart: its driver, its autopilot, then the car.
        if (pools->IsInUse(driver->gameObject())) {
            // In the other endings the driver may have gone back by himself, so he is returned
            // here if the pool still counts him as in use. The same goes for the autopilot.
            driver->DeInitDriver();
            pools->ReturnToPool(driver->gameObject());
        }
        if (pools->IsInUse(autopilot->gameObject())) pools->ReturnToPool(autopilot->gameObject());
        pools->ReturnToPool(car->gameObject());
        // Read before the NPCs are returned. A driver who got out alive keeps the slot, and this
        // is the moment at which that can be seen.
        const int afterCar = traffic->CopVehicleCount();
        for (BaseNPC* npc : TakenWith<BaseNPC>("DriverNpc")) pools->ReturnToPool(npc->gameObject());
        for (RagdollStatus* body : TakenWith<RagdollStatus>("DriverRagdoll")) pools->ReturnToPool(body->gameObject());
        return std::pair{afterCar - start, traffic->CopVehicleCount() - start};
    };
    const auto [despawnedAtReturn, despawnedEnd] = endings(0);
    EXPECT_EQ(despawnedAtReturn, -1) << "counted off when its autopilot goes back";
    EXPECT_EQ(despawnedEnd, -1);
    const auto [killedAtReturn, killedEnd] = endings(1);
    EXPECT_EQ(killedAtReturn, -1) << "counted off when he died";
    EXPECT_EQ(killedEnd, -1);
    const auto [outAtReturn, outEnd] = endings(2);
    EXPECT_EQ(outAtReturn, 0) << "the NPC who got out holds the slot";
    // Each of the three endings added one car that stays in play, and the NPC's own slot was freed
    // by his return: 3 remain.
    EXPECT_EQ(traffic->CopVehicleCount(), 3) << "the other police cars";
    EXPECT_EQ(outEnd, -1);
}

TEST_F(AutopilotTest, ARacerDrivesTwoLapsAndFinishesIntoTheResultTable) {
    auto* table = CreateObject("Race")->AddComponent<RacePositionController>();
    auto* ui = table->gameObject()->AddComponent<UiRaceManager>();
    auto* results = table->gameObject()->AddComponent<Game::Missions::ResultTableInfoPanel>();
    ui->resultTableInfoPanelView = results;
    std::vector<std::pair<int, int>> places;
    // The event is static and the handler holds a reference to a local list, so it has to be
    // removed before the test ends. A later race would otherwise write into a list that is gone.
    const Engine::Subscription finished = Game::Missions::ResultTableInfoPanel::OnRacerFinished.Add(
        [&](int place, int player) { places.emplace_back(place, player); });
    std::vector<Engine::Ref<Engine::Transform>> course;
    // A rectangle of 60 by 80 m. From the start at the origin the first lap is 260 m and the
    // second 280, so about 540 m, or 27 s at full speed, within the limit of 90 s.
    for (Vector3 at : {Vector3(0, 0, 60), Vector3(60, 0, 60), Vector3(60, 0, -20), Vector3(0, 0, -20)}) {
        GameObject* point = CreateObject("Waypoint");
        point->transform()->SetPosition(at);
        course.emplace_back(point->transform());
    }
    DrivableCar* car = TakeCar({0, 0, 0}, 0.0f, "FastDriverCar");
    car->gameObject()->SetTag("Racer");
    auto* autopilot = pools->GetFromPool<Autopilot>(Engine::Templates::Get("TestAutopilot"));
    autopilot->transform()->SetParent(car->transform(), false);
    auto racer = std::make_shared<Racer>();
    racer->drivableVehicle = car;
    autopilot->InitRace(course, racer, 2);
    ASSERT_EQ(table->raceTable.size(), 1u);
    // The waypoint index starts again with each lap, so the highest values seen on the way are
    // kept. With four points the index reaches 3.
    int seenLap = 0, seenPoint = 0;
    for (double t = 0; t < 90.0 && autopilot->isWorking; t += 0.5) {
        RunFor(0.5);
        seenLap = std::max(seenLap, racer->lap);
        seenPoint = std::max(seenPoint, racer->waypointIndex);
    }
    EXPECT_FALSE(autopilot->isWorking) << "lap " << racer->lap << ", waypoint " << racer->waypointIndex;
    EXPECT_EQ(autopilot->lapIndex, 2);
    EXPECT_EQ(seenLap, 1) << "the table saw the first lap counted";
    EXPECT_EQ(seenPoint, 3);
    // One entry, first place, with 0 marking a racer who is not the player. A second entry would
    // mean that the finish was reported twice.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 0}})) << "the rival's row, not the player's";
    Game::Missions::ResultTableInfoPanel::OnRacerFinished.Remove(finished);
    // The finish takes the Racer tag off, so the car does not carry it into whatever it is used
    // for next.
    EXPECT_EQ(car->gameObject()->tag(), "Untagged");
}

TEST_F(AutopilotTest, ARaceWithoutACourseKeepsTheCarStillAndSaysWhy) {
    DrivableCar* car = TakeCar({0, 0, 0}, 0.0f, "FastDriverCar");
    auto* autopilot = pools->GetFromPool<Autopilot>(Engine::Templates::Get("TestAutopilot"));
    autopilot->transform()->SetParent(car->transform(), false);
    auto racer = std::make_shared<Racer>();
    racer->drivableVehicle = car;
    GameObject* lone = CreateObject("Waypoint");
    // Neither an empty list nor a single point makes a course. Both have to be refused in the same
    // way.
    for (auto course : {std::vector<Engine::Ref<Engine::Transform>>{}, std::vector<Engine::Ref<Engine::Transform>>{lone->transform()}}) {
        logged.clear();
        // 5 is past the end of both lists. An InitRace that used the old index before checking the
        // course would read outside of it.
        autopilot->waypointIndex = 5;  // left over from the pooled autopilot's last race
        autopilot->InitRace(course, racer, 2);
        RunFor(1.0);
        EXPECT_FALSE(autopilot->isWorking) << course.size();
        EXPECT_LT(car->MainRigidbody()->velocity().magnitude(), 0.5f) << course.size();
        EXPECT_TRUE(Logged("the car stays put")) << course.size();
    }
}

TEST_F(AutopilotTest, ATemplateMissingASensorOrHoldingOneTwiceIsAnErrorAtCreation) {
    // The first template leaves out kind 2, which is Left, and the second lists kind 0, which is
    // Front, twice.
    Engine::Templates::Register("NoLeft", [](GameObject& root) { BuildAutopilot(root, {0, 1, 3, 4}); });
    Engine::Templates::Register("TwoFronts", [](GameObject& root) { BuildAutopilot(root, {0, 0, 1, 2, 3, 4}); });
    logged.clear();
    // Taking the object from the pool creates it and runs the check. The fault is logged and not
    // thrown, so the log is cleared before each template to keep the messages apart.
    pools->GetFromPool(Engine::Templates::Get("NoLeft"));
    EXPECT_TRUE(Logged("sensor Left is missing"));
    logged.clear();
    pools->GetFromPool(Engine::Templates::Get("TwoFronts"));
    EXPECT_TRUE(Logged("sensor Front occurs twice"));
    logged.clear();
    // The counter-check: a complete template must not log a line about sensors at all.
    pools->GetFromPool(Engine::Templates::Get("TestAutopilot"));
    EXPECT_FALSE(Logged("sensor"));
}

TEST_F(AutopilotTest, DeepWaterStopsTheAutopilotForGood) {
    hero->transform()->SetPosition({0, 0, 100});
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    RunFor(0.5);
    // Set by hand in place of real water. The autopilot has to notice it within the next step, in
    // the middle of a chase with the hero still far off.
    car->DeepInWater = true;
    Step(1);
    EXPECT_FALSE(autopilot->isWorking);
    EXPECT_EQ(car->GetComponentInChildren<Engine::WheelCollider>()->brakeTorque(), Autopilot::BrakeTorque);
    EXPECT_FALSE(autopilot->DriverExit) << "nobody gets out into deep water";
}

TEST_F(AutopilotTest, TheSensorBoxesSeeWhatStandsBesideAndAheadOfTheCar) {
    hero->transform()->SetPosition({0, 0, 150});
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    // Holds the car at the origin, so the boxes stay where the numbers below expect them. At a
    // standstill the front box shrinks to almost nothing while the blocking ones keep 3 m.
    car->MainRigidbody()->SetIsKinematic(true);
    car->MainRigidbody()->SetVelocity(Vector3::zero);
    GameObject* post = CreateObject("Post");
    post->SetLayer(kSimpleStatic);
    // -1.1 is the middle of the left blocking box. The post reaches from -1.25 to -0.95 and so
    // does not touch the car, whose side is at -0.9.
    post->transform()->SetPosition({-1.1f, 1, 1.5f});
    post->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 2, 0.3f});
    Step(2);
    // Flags are those the sensors reported since the last step; read between steps.
    EXPECT_TRUE(autopilot->leftBlockS) << "the post beside the left door, inside the 3 m blocking box";
    EXPECT_FALSE(autopilot->rightBlockS);
    EXPECT_FALSE(autopilot->frontS) << "nothing ahead, and the ground is not seen";
    Engine::Object::DestroyImmediate(post);
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kComplexStatic);
    // The near face of the wall is at 15.5 m, well inside a front box of 24 m. It extends 0.5 m to
    // each side and so stays clear of the blocking boxes, which begin at 0.9.
    wall->transform()->SetPosition({0, 1, 16});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
    autopilot->speed = 20.0f;  // the front box as long as at 20 m/s: 24 m
    Law::Resize(*autopilot);
    Step(2);
    EXPECT_TRUE(autopilot->frontS);
    EXPECT_FALSE(autopilot->leftBlockS);
}

TEST_F(AutopilotTest, TheDriverStaysInWhileTheWayOutEndsOnWater) {
    // The hero stands on a slipway the navigation mesh marks as water: the navigator's path ends there.
    GameObject* slip = CreateObject("Slipway");
    slip->transform()->SetPosition({0, 0, 70});
    auto* volume = slip->AddComponent<Engine::NavMeshModifierVolume>();
    // The area reaches from z = 55 to 85 with the hero in its middle, so every way to him ends 15
    // m inside the water.
    volume->SetSize({60, 4, 30});
    volume->SetArea(kWaterArea);
    hero->transform()->SetPosition({0, 0, 70});
    DrivableCar* car = nullptr;
    Autopilot* autopilot = StartChase(car, {0, 0, 0});
    bool stopped = false;
    int tries = 0;
    float lastBlock = 0.0f;
    // 1000 steps of 0.02 s are 20 s, time for the drive and for several tries at the door. The
    // loop steps singly, because a try shows up for one step.
    for (int step = 0; step < 50 * 20; ++step) {
        Step(1);
        if (Flat(car->transform()->position(), hero->transform()->position()) < 20.0f && autopilot->speed < 5.0f) stopped = true;
        // The waiting time falls by 0.02 a step and jumps back to about 2 s with a new try, so a
        // rise of more than 1 counts exactly one try.
        if (autopilot->exitBlockTime > lastBlock + 1.0f) ++tries;
        lastBlock = autopilot->exitBlockTime;
    }
    ASSERT_TRUE(stopped) << "the car came up to him";
    EXPECT_TRUE(autopilot->isWorking) << "nobody got out onto the water";
    EXPECT_FALSE(autopilot->DriverExit);
    EXPECT_GE(tries, 3) << "it kept trying every 2 s";
}

TEST_F(AutopilotTest, ARobotCarStoppingByTheHeroBecomesItsRobotHoldingTheTransformerSlot) {
    Engine::Templates::Register("TestRobot", [](GameObject& root) {
        root.AddComponent<HitEntity>();
        root.AddComponent<::Transformer>();
        auto* npc = root.AddComponent<BaseNPC>();
        npc->QuietControllerType = BaseNPC::NPCControllerType::None;  // no controller of its own
        GameObject* water = GameObject::Create("Water", root.transform());
        water->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        npc->WaterSensor = water->AddComponent<WaterSensor>();
    });
    Engine::Templates::Register("TestRobotCar", [](GameObject& root) {
        BuildCar(root, true);
        root.GetComponent<DrivableCar>()->VehicleSpecificPrefab =
            Engine::Templates::Get("DriverCarParts")->GetComponent<Game::Vehicle::CarSpecific>();
        root.AddComponent<CarTransformer>()->NPCRobotPrefab = Engine::Templates::Get("TestRobot");
    });
    Engine::Templates::Register("TestTransformerAutopilot", [](GameObject& root) {
        BuildAutopilot(root, {0, 1, 2, 3, 4});
        // The same layout with the robot car's kind of autopilot.
        Engine::Object::DestroyImmediate(root.GetComponent<Autopilot>());
        auto* autopilot = root.AddComponent<Game::Vehicle::TransformerAutopilot>();
        autopilot->navigator = root.transform()->Find("Navigator")->GetComponent<Engine::NavMeshAgent>();
        autopilot->Triggers = root.transform()->Find("Triggers")->gameObject();
    });
    hero->transform()->SetPosition({0, 0, 12});
    // No driver is seated in this car. The robot that it turns into takes his place.
    DrivableCar* car = TakeCar({0, 0, 0}, 0.0f, "TestRobotCar");
    auto* autopilot = pools->GetFromPool<Game::Vehicle::TransformerAutopilot>(Engine::Templates::Get("TestTransformerAutopilot"));
    autopilot->transform()->SetParent(car->transform(), false);
    pools->AddBeforeReturnEvent(autopilot->gameObject(), [](GameObject* returned) {
        // The transformer autopilot is found here as an Autopilot, its base. DeInit runs on its
        // return to the pool, which happens by itself at the handover.
        returned->GetComponent<Autopilot>()->DeInit();
    });
    autopilot->InitChase(car->MainRigidbody());
    car->MainRigidbody()->SetVelocity(Vector3::zero);
    // Noted before the change, since the car gives way to the robot and can no longer be asked for
    // its place.
    const Vector3 carAt = car->transform()->position();
    RunFor(0.5);
    EXPECT_FALSE(pools->IsInUse(autopilot->gameObject())) << "it handed over and went back";
    auto robots = TakenWith<::Transformer>("TestRobot");
    ASSERT_EQ(robots.size(), 1u);
    EXPECT_LT(Flat(robots[0]->transform()->position(), carAt), 1.0f) << "where the car was";
    EXPECT_EQ(robots[0]->currentForm, TransformerForm::Car) << "unfolding from the car form";
    EXPECT_EQ(traffic->TransformerVehicleCount(), 1) << "the robot holds the slot";
    robots[0]->GetComponent<HitEntity>()->Die();
    // The autopilot is already back in its pool, yet it has to learn of the robot's death, so the
    // link between the two must outlive the handover.
    EXPECT_TRUE(autopilot->DriverWasKilled);
    pools->ReturnToPool(robots[0]->gameObject());
    // The slot is free again once the robot is back in its pool. The car and the robot together
    // held one, not two.
    EXPECT_EQ(traffic->TransformerVehicleCount(), 0);
}
