// The camera and vehicle test rigs: the test car's wheels, the scripted orbit shot and the driver marker.
#include "game/tools/debug/DriverDebug.h"
#include "game/tools/debug/TheZShotCamera.h"
#include "game/tools/debug/simpleCar.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Tools::DriverDebug;
using Game::Tools::TheZShotCamera;
using Game::Tools::simpleCar;

namespace {

using simpleCarTest = Engine::Testing::TestWorld;

// The first case, with all inputs at 1, shows the maxima: 30 degrees of steering, 500 of motor
// torque and 50 of braking. The other cases are multiples of these.
TEST_F(simpleCarTest, InputsScaleTheMaximaUnclampedAndAWheelInTwoListsGetsBoth) {
    GameObject* body = CreateObject("Car");
    body->AddComponent<Engine::RigidBody>()->SetMass(1000);
    body->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 4});
    // Hangs each wheel under the car body, which already carries the rigid body, so the wheels
    // belong to one vehicle.
    auto wheel = [&](const char* name, Vector3 at) {
        GameObject* w = CreateObject(name, body);
        w->transform()->SetLocalPosition(at);
        return w->AddComponent<Engine::WheelCollider>();
    };
    Engine::WheelCollider* front = wheel("Front", {0, 0, 1.5f});
    Engine::WheelCollider* rear = wheel("Rear", {0, 0, -1.5f});
    auto* car = body->AddComponent<simpleCar>();
    // The lists overlap on purpose. The rear wheel is both driven and braked, the front one
    // steered and braked, so a wheel must take the values of each list it is in and keep 0 for the
    // others.
    car->steerWheels = {front};
    car->powerWheels = {rear};
    car->brakeWheels = {front, rear};
    // The third case goes beyond the usual range of -1 to 1 to show that nothing is clamped: 2 x
    // 30 = 60 degrees, -3 x 500 = -1500 and 4 x 50 = 200.
    const struct {
        float steer, motor, brake;
        float angle, torque, braking;
    } cases[] = {{1, 1, 1, 30, 500, 50}, {-0.5f, 0.5f, 0, -15, 250, 0}, {2, -3, 4, 60, -1500, 200}};
    for (const auto& c : cases) {
        // The steering input differs in each case, so it is enough to tell which one failed.
        SCOPED_TRACE(c.steer);
        car->steerInput = c.steer;
        car->motorInput = c.motor;
        car->brakeInput = c.brake;
        Step();
        EXPECT_FLOAT_EQ(car->steerAngle, c.angle);
        EXPECT_FLOAT_EQ(front->steerAngle(), c.angle);
        EXPECT_FLOAT_EQ(rear->steerAngle(), 0.0f);
        EXPECT_FLOAT_EQ(rear->motorTorque(), c.torque);
        EXPECT_FLOAT_EQ(front->motorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(rear->brakeTorque(), c.braking);
        EXPECT_FLOAT_EQ(front->brakeTorque(), c.braking);
    }
}

using TheZShotCameraTest = Engine::Testing::TestWorld;

TEST_F(TheZShotCameraTest, ThePivotCirclesAndRisesWhileTheCameraPullsBackFacingTheTarget) {
    GameObject* target = CreateObject("Target");
    GameObject* pivot = CreateObject("Pivot");
    // As a child of the pivot the camera is carried round and up by it. What it does by itself
    // shows in its local position.
    GameObject* camera = CreateObject("Camera", pivot);
    camera->transform()->SetLocalPosition({0, 2, -10});
    auto* shot = CreateWith<TheZShotCamera>("Shot");
    shot->target = target->transform();
    shot->pivot = pivot->transform();
    shot->cameraT = camera->transform();
    // These rates give the expected values after 2 s: 45 x 2 = 90 degrees of turn, 1 x 2 = 2 m of
    // rise, and a local z of -10 - 2 x 2 = -14.
    shot->rotationSpeed = 45;
    shot->moveSpeed = 1;
    shot->distantSpeed = 2;
    RunFor(2.0);
    EXPECT_NEAR(pivot->transform()->eulerAngles().y, 90.0f, 0.5f);
    EXPECT_NEAR(pivot->transform()->position().y, 2.0f, 0.05f);
    EXPECT_NEAR(camera->transform()->localPosition().z, -14.0f, 0.05f);
    // Facing the target up to the one frame of lag of its look-at.
    const Vector3 toTarget = (target->transform()->position() - camera->transform()->position()).normalized();
    // Both vectors have length 1, so a dot product above 0.99 means the camera looks less than
    // about 8 degrees past the target.
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toTarget), 0.99f);
}

using DriverDebugTest = Engine::Testing::TestWorld;

TEST_F(DriverDebugTest, InPlayTheMarkerHidesItsTargetAndItself) {
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget);
        GameObject* driver = CreateObject("Driver");
        GameObject* marker = CreateObject("Marker");
        // The marker is kept inactive while the component is added and its target set. The hiding
        // happens as it is activated, so on an active object it would run before the target is
        // known.
        marker->SetActive(false);
        auto* debug = marker->AddComponent<DriverDebug>();
        if (withTarget) debug->target = driver->transform();
        marker->SetActive(true);
        EXPECT_FALSE(marker->activeSelf());
        // Without a target the marker still hides itself, while the driver, which it knows nothing
        // of, stays visible.
        EXPECT_EQ(driver->activeSelf(), !withTarget);
    }
}

TEST_F(DriverDebugTest, WhilePlacedInAGizmoDrawTheTargetTakesTheMarkersLocalPose) {
    GameObject* car = CreateObject("Car");
    // Moving the parent away from the origin separates local from world placement: a local x of
    // -0.4 must come out as 9.6 in the world. Copying the world position into the local one would
    // fail here.
    car->transform()->SetPosition({10, 0, 0});
    GameObject* driver = CreateObject("Driver", car);
    GameObject* marker = CreateObject("Marker", car);
    // The marker stays inactive for the whole test, so its play behaviour does not hide anything,
    // and the gizmo callback is called by hand.
    marker->SetActive(false);
    auto* debug = marker->AddComponent<DriverDebug>();
    debug->target = driver->transform();
    marker->transform()->SetLocalPosition({-0.4f, 1, 0.2f});
    marker->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 15, 0));
    // The editor's scene view draws it while it is placed, outside play.
    debug->OnDrawGizmos();
    EXPECT_EQ(driver->transform()->localPosition(), Vector3(-0.4f, 1, 0.2f));
    EXPECT_NEAR(driver->transform()->localEulerAngles().y, 15.0f, 1e-3f);
    EXPECT_EQ(driver->transform()->position(), Vector3(9.6f, 1, 0.2f));
}

}  // namespace
