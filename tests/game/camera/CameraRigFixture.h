/*
 * Assembles a complete camera rig in a test world and hands its parts to the tests as plain
 * pointers. BuildRig creates everything under an inactive root, connects the manager to its
 * camera, target and start mode, and activates the root last, so the components wake with their
 * neighbours and references in place. A derived fixture can pass a function that adds modes and
 * picks the start mode before the manager is created. The pose helpers read the camera and
 * therefore need BuildRig to have run.
 */
#pragma once
// A camera rig as the scene builds it: "GameCamera" holding the input hub, the modes (each beside its
// parameter store) and the rig object with the collision service and the camera manager, whose game camera
// is its child "MainCamera"; and a hero standing at the origin facing +z.
#include "tests/game/camera/BuiltInConfigs.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/DeadCameraMode.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/InputManager.h"
#include "game/camera/ShopCameraMode.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/camera/ThirdPersonInput.h"

#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

#include <functional>

namespace Modes = Game::Character::Modes;
using Game::Character::CameraCollision;
using Game::Character::CameraManager;

class CameraRigFixture : public Engine::Testing::TestWorld {
protected:
    // Registered text is held by the static Resources interface, not by this fixture, so it is
    // cleared here to keep one test's configurations from reaching the next.
    void TearDown() override {
        Engine::Resources::ClearRegisteredText();
        TestWorld::TearDown();
    }
    using CPIM = Engine::CrossPlatformInputManager;

    // Builds the rig; `extra` may add modes under the root before the manager wakes.
    void BuildRig(const std::function<void(Engine::Transform* root)>& extra = {}) {
        // Comes before any component is created, so the configuration text is there when the
        // parameter stores wake.
        UseBuiltInCameraConfigs();
        hero = CreateObject("Hero")->transform();
        root = CreateObject("GameCamera");
        // Defers waking. On an active root each component would wake as it is added, before the
        // manager had its camera, target or start mode.
        root->SetActive(false);
        auto* inputObject = Engine::GameObject::Create("CameraInput", root->transform());
        inputObject->AddComponent<Game::Character::Input::ThirdPersonInput>();
        input = inputObject->AddComponent<Game::Character::Input::InputManager>();

        auto* tpObject = Engine::GameObject::Create("ThirdPersonCamera", root->transform());
        tpObject->AddComponent<Game::Character::Config::ThirdPersonConfigBIG>();
        thirdPerson = tpObject->AddComponent<Modes::ThirdPersonCameraModeBIG>();
        auto* deadObject = Engine::GameObject::Create("DeadCamera", root->transform());
        deadObject->AddComponent<Game::Character::Config::DeadConfig>();
        dead = deadObject->AddComponent<Modes::DeadCameraMode>();
        auto* shopObject = Engine::GameObject::Create("ShopCamera", root->transform());
        shop = shopObject->AddComponent<Modes::ShopCameraMode>();
        auto* emptyObject = Engine::GameObject::Create("EmptyCamera", root->transform());
        emptyObject->AddComponent<Game::Character::Config::EmptyConfig>();
        empty = emptyObject->AddComponent<Modes::EmptyCameraMode>();
        // An empty function tests false and is skipped. The call has to stay ahead of the line
        // that reads startMode, since the callback may set it.
        if (extra) extra(root->transform());

        rig = Engine::GameObject::Create("CameraRig", root->transform());
        auto* cameraObject = Engine::GameObject::Create("MainCamera", rig->transform());
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        rig->AddComponent<Game::Character::Config::CollisionConfig>();
        collision = rig->AddComponent<CameraCollision>();
        manager = rig->AddComponent<CameraManager>();
        manager->ViewCamera = camera;
        manager->CameraTarget = hero;
        // A start mode chosen by the callback wins; otherwise the third-person mode starts.
        manager->ActivateModeOnStart = startMode ? startMode : thirdPerson;
        // Wakes the whole tree; changes to the wiring after this point are changes to a running
        // rig.
        root->SetActive(true);
    }

    Engine::Transform* cam() const { return camera->transform(); }
    // The camera's pitch in degrees, positive looking down.
    float Pitch() const {
        const Engine::Vector3 f = cam()->forward();
        // The sign is flipped because forward.y is negative when looking down: a forward of (0,
        // -0.707, 0.707) gives +45.
        return -std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * Engine::Mathf::Rad2Deg;
    }
    // The camera's yaw in degrees (0 along +z, 90 along +x).
    float Yaw() const {
        const Engine::Vector3 f = cam()->forward();
        // x comes before z, so the angle is measured from +z: a forward of (1, 0, 0) gives 90. The
        // result lies between -180 and 180, so comparisons near the back direction must allow for
        // the wrap.
        return std::atan2(f.x, f.z) * Engine::Mathf::Rad2Deg;
    }

    // Null until BuildRig fills them in. The fixture deletes none of these objects itself.
    Engine::Transform* hero = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* rig = nullptr;
    Engine::Camera* camera = nullptr;
    Game::Character::Input::InputManager* input = nullptr;
    Modes::ThirdPersonCameraModeBIG* thirdPerson = nullptr;
    Modes::DeadCameraMode* dead = nullptr;
    Modes::ShopCameraMode* shop = nullptr;
    Modes::EmptyCameraMode* empty = nullptr;
    // Unlike its neighbours this is an input: BuildRig reads it and never assigns it.
    Modes::CameraMode* startMode = nullptr;
    CameraCollision* collision = nullptr;
    CameraManager* manager = nullptr;
};
