// The fly camera of the gameplay scene: keys move it, the right mouse button turns it, Shift speeds it up.
#include "content/city/CityFlyCamera.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulation.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using Content::City::CityFlyCamera;
using Engine::InputSimulation;
using Engine::KeyCode;
using Engine::Vector3;

namespace {

class FlyCamera : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        camera = CreateWith<CityFlyCamera>("Camera");
        camera->speed = 10.0f;
        Step(1);
    }
    Vector3 position() const { return camera->transform()->position(); }
    CityFlyCamera* camera = nullptr;
};

}  // namespace

TEST_F(FlyCamera, KeysMoveAlongTheViewAndShiftIsFaster) {
    InputSimulation::PressKey(KeyCode::W);
    Step(50);  // one second
    EXPECT_NEAR(position().z, 10.0f, 0.3f);
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);
    InputSimulation::ReleaseKey(KeyCode::W);
    InputSimulation::PressKey(KeyCode::E);
    InputSimulation::PressKey(KeyCode::LeftShift);
    Step(50);
    EXPECT_NEAR(position().y, 100.0f, 3.0f);
    InputSimulation::ReleaseKey(KeyCode::E);
    InputSimulation::ReleaseKey(KeyCode::LeftShift);
    Step(2);
    const Vector3 still = position();
    Step(10);
    EXPECT_TRUE(position().Equals(still));
}

TEST_F(FlyCamera, RightMouseDragTurnsTheView) {
    InputSimulation::MoveMouseBy({100.0f, 0.0f});  // without the button: no turn
    Step(1);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 0.0f, 1e-3f);
    InputSimulation::PressMouseButton(1);
    Step(1);
    InputSimulation::MoveMouseBy({450.0f, 0.0f});  // 90 degrees at 0.2 degrees per pixel
    Step(1);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90.0f, 0.5f);
    InputSimulation::ReleaseMouseButton(1);
    InputSimulation::PressKey(KeyCode::W);
    Step(50);
    EXPECT_NEAR(position().x, 10.0f, 0.3f);  // forward is now +x
}
