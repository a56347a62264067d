// Reversing a car at the desktop, in "GamePlay" through the window: seated in the parked car, S held for 3 s
// drives it backwards while the camera keeps looking at it, never pitched below 30 degrees down and never inside
// a collider.
#include "tests/content/DesktopPlay.h"

#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using Engine::Vector3;

TEST_F(DesktopPlay, HoldingSReversesTheCarWithTheCameraOnItLevelAndOutOfEveryCollider) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    Game::Vehicle::DrivableVehicle* car = GetIntoNearestCar();
    ASSERT_NE(car, nullptr);
    Play(2.0);
    const Vector3 parked = car->transform()->position();
    const Vector3 ahead = car->transform()->forward();
    float lowestPitch = 90.0f, widestAngle = 0.0f;
    std::string inside;
    KeyDown(SDL_SCANCODE_S);
    for (double t = 0.0; t < 3.0; t += 1.0 / 30.0) {
        PlayFrames(1);
        const Vector3 forward = CameraForward();
        // Pitch: up is positive, looking down negative.
        lowestPitch = std::min(lowestPitch, std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg);
        const Vector3 toCar = (car->transform()->position() - CameraPosition()).normalized();
        widestAngle = std::max(widestAngle, Vector3::Angle(forward, toCar));
        for (Engine::Collider* c : Engine::Physics::OverlapSphere(CameraPosition(), 0.02f))
            if (c && !c->isTrigger() && inside.find(c->gameObject()->name()) == std::string::npos) inside += " " + c->gameObject()->name();
    }
    KeyUp(SDL_SCANCODE_S);
    const Vector3 moved = car->transform()->position() - parked;
    EXPECT_LT(Vector3::Dot(moved, ahead), -1.0f) << "S drove it backwards";
    EXPECT_GE(lowestPitch, -30.0f) << "the camera never tips to look down";
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(widestAngle, camera->fieldOfView() * 0.5f) << "the car stays in view";
    EXPECT_TRUE(inside.empty()) << "the camera was inside:" << inside;
}
