// "GamePlay" through the game camera: the third-person view of the hero with the foot panel over it, drawn
// (gameplay_camera.png is kept in the test's working directory), the camera turned toward a building of the
// city staying in front of its wall, and the vehicle camera behind a sedan driving down a street
// (vehicle_camera.png).
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/IgnoreCollision.h"
#include "game/camera/VehicleCameraMode.h"
#include "game/camera/FlyCameraMode.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using Game::Character::IgnoreCollision;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

class GameCameraScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps("GamePlayCamera",
                                                   [] { return Content::MakeGamePlaySteps({"traffic", "navigation", "weapons"}); });
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    void Load() {
        // A returning player's visit: no intro camera over the view.
        Content::MarkFirstRunSeen();
        Engine::SceneManager::LoadSceneImmediate("GamePlayCamera");
        manager = Game::Character::CameraManager::Instance();
        ASSERT_NE(manager, nullptr);
        target = Engine::GameObject::Find("Hero");
        ASSERT_NE(target, nullptr);
        mode = dynamic_cast<Game::Character::Modes::ThirdPersonCameraModeBIG*>(manager->GetCurrentCameraMode());
        ASSERT_NE(mode, nullptr);
    }
    Engine::Transform* cam() const { return manager->ViewCamera->transform(); }

    Game::Character::CameraManager* manager = nullptr;
    Engine::GameObject* target = nullptr;
    Game::Character::Modes::ThirdPersonCameraModeBIG* mode = nullptr;
};

}  // namespace

TEST_F(GameCameraScene, TheThirdPersonViewWithTheFootPanel) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    RunFor(1.5);
    std::string path;
    const auto image = DrawnFrames::Capture("gameplay_camera.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);
    // The hero (the figure in its red shirt) in the middle of the view, below the centre.
    const auto redShare = [&](int x0, int x1, int y0, int y1) {
        long red = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
                red += p[0] > 150 && p[1] < 90 && p[2] < 90 ? 1 : 0;
            }
        return static_cast<double>(red) / static_cast<double>(all);
    };
    EXPECT_GT(redShare(560, 720, 330, 620), 0.05) << path;
    EXPECT_LT(redShare(0, 400, 80, 720), 0.01) << path << " (the health bar is above)";
}

TEST_F(GameCameraScene, TurnedTowardABuildingTheCameraStaysInFrontOfItsWall) {
    Load();
    RunFor(0.5);
    // The nearest building wall around the start, looked for at chest height in 16 directions.
    const Vector3 start = target->transform()->position() + Vector3::up * 1.5f;
    const int buildings = 1 << Content::ProjectSettings::Layer("ComplexStaticObject");
    Engine::RaycastHit wall;
    float nearest = 80.0f;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 22.5f * Engine::Mathf::Deg2Rad;
        Engine::RaycastHit hit;
        // Two walls as near as each other (to a hair): the first one found stays.
        if (Engine::Physics::Raycast(start, Vector3(std::sin(a), 0, std::cos(a)), hit, nearest, buildings) &&
            std::fabs(hit.normal().y) < 0.1f &&
            hit.collider()->GetComponent<Engine::Collider>() && hit.distance() < nearest - 0.01f) {
            nearest = hit.distance();
            wall = hit;
        }
    }
    ASSERT_LT(nearest, 80.0f) << "a building near the start";
    // The hero 1 m in front of the wall, facing away from it: the camera's place behind it is in the wall. His
    // body is held where he is put.
    const Vector3 out = Vector3(wall.normal().x, 0, wall.normal().z).normalized();
    Vector3 spot = wall.point() + out * 1.0f;
    spot.y = target->transform()->position().y;
    target->transform()->SetPosition(spot);
    target->transform()->SetRotation(Engine::Quaternion::LookRotation(out));
    target->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    manager->ResetCameraMode();
    mode->Reset();

    const auto clear = [&] {
        Engine::RaycastHit hit;
        const Vector3 from = mode->cameraTarget;
        const Vector3 to = cam()->position();
        if (!Engine::Physics::Linecast(from, to, hit)) return true;
        return Game::Character::CameraCollision::Instance()->GetCollisionClass(*hit.collider()) !=
               Game::Character::ViewCollision::CollisionClass::Collision;
    };
    RunFor(1.5);
    ASSERT_TRUE(clear()) << "behind the hero, short of the wall";
    EXPECT_LT(Vector3::Distance(cam()->position(), mode->cameraTarget), 1.2f);
    // Turn the camera along the wall both ways at about 60 degrees a second, and back into it.
    for (float look : {0.0025f, -0.0025f, -0.0025f, 0.0025f}) {
        CPIM::SetAxis("Horizontal_R", look);
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            ASSERT_TRUE(clear()) << "frame " << frame << " turning " << look;
        }
    }
    CPIM::SetAxis("Horizontal_R", 0);
}

TEST_F(GameCameraScene, TheVehicleCameraFollowsASedanDownTheStreet) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    using Game::Character::Modes::Type;
    auto* fly = dynamic_cast<Game::Character::Modes::FlyCameraMode*>(manager->GetCameraModeByType(Type::Fly));
    ASSERT_NE(fly, nullptr);
    // On the right-hand lane of the north-south street at x = 50, heading north; driven by hand at 50 km/h.
    Engine::RaycastHit ground;
    ASSERT_TRUE(Engine::Physics::Raycast(Vector3(51.5f, 20, -40), Vector3::down, ground, 40.0f));
    Engine::GameObject* sedan = Engine::Object::Instantiate(Engine::Templates::Get("Sedan"), ground.point(), Engine::Quaternion::identity);
    sedan->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    sedan->AddComponent<IgnoreCollision>()->NeededCameraMods = {Type::ThirdPersonVehicle};
    manager->SetCameraTarget(sedan->transform());
    auto* chase = dynamic_cast<Game::Character::Modes::VehicleCameraMode*>(manager->SetMode(Type::ThirdPersonVehicle));
    ASSERT_NE(chase, nullptr);
    EXPECT_FLOAT_EQ(chase->Configuration()->GetFloat("Distance"), 5.5f) << "the shipped text";
    const auto drive = [&] {
        sedan->transform()->SetPosition(sedan->transform()->position() + Vector3(0, 0, 50.0f / 3.6f * 0.02f));
        Step();
    };
    for (int frame = 0; frame < 100; ++frame) drive();
    const float speed = 50.0f / 3.6f;
    EXPECT_NEAR(Vector3::Distance(cam()->position(), chase->cameraTarget), 5.5f * (1.0f + 0.015f * speed), 0.05f) << "pulled back";
    EXPECT_LT(cam()->position().z, sedan->transform()->position().z - 5.0f) << "behind it";
    std::string path;
    const auto image = DrawnFrames::Capture("vehicle_camera.png", drive, &path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1280) << path;
}
