/*
 * Registers two templates: a driveable car under Name and a follow camera under CameraName. The
 * car starts as the shared sedan model, whose returned parts are then wired into the driving
 * controller, the engine sound and the door and driver component. The camera template holds no
 * reference to the car here, so the two are linked only by being registered together.
 */
#include "content/templates/vehicles/PackageCarTemplate.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/vehicles/SedanModel.h"

#include "game/city/npc/DriverStatus.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"
#include "game/vehicles/controllers/SimpleWheelController.h"
#include "game/vehicles/rccExF.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"

using Game::Enemy::DriverStatus;

namespace Content::Vehicles {

namespace {

void BuildPackageCar(Engine::GameObject& root) {
    CarShape shape;
    shape.paint = {0.20f, 0.62f, 0.30f, 1};
    SedanParts parts = SedanModel::Build(root, shape);
    // SedanModel::Build has to run first and leave a RigidBody on the root, because the pointer is
    // used unchecked.
    auto* body = root.GetComponent<Engine::RigidBody>();
    body->SetDrag(0.05f);
    body->SetAngularDrag(1.0f);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    auto* car = root.AddComponent<Game::Vehicle::PackageCarController>();
    // Tyre order matters: indices 0 and 1 go to FrontWheels, 2 and 3 to RearWheels, so reordering
    // parts.tires would swap the axles.
    for (int i = 0; i < 4; ++i) {
        parts.tires[static_cast<std::size_t>(i)]->AddComponent<Game::Vehicle::SimpleWheelController>();
        auto* wheel = parts.tires[static_cast<std::size_t>(i)]->GetComponent<Engine::WheelCollider>();
        (i < 2 ? car->FrontWheels : car->RearWheels).emplace_back(wheel);
    }
    car->MaxSpeed = 130.0f;
    auto* engine = root.AddComponent<Engine::AudioSource>();
    engine->SetPlayOnAwake(false);
    engine->SetLoop(true);
    engine->SetSpatialBlend(0.6f);
    engine->SetClip(Audio::SoundLibrary::Get("EngineGear2"));
    car->EngineAudioSource = engine;

    auto* exf = root.AddComponent<Game::Vehicle::rccExF>();
    exf->door = parts.doorLeft->transform();
    // Parented to the root, so the offset below is in the car's space and the figure moves with
    // the car.
    Engine::GameObject* driver = Engine::GameObject::Create("Driver", root.transform());
    driver->transform()->SetLocalPosition({-0.38f, 0.65f, -0.15f});
    driver->AddComponent<DriverStatus>();
    // The driver starts inactive; exf keeps the pointer, since the figure has to be reachable
    // while hidden.
    driver->SetActive(false);
    exf->driverObj = driver;
}

}  // namespace

void PackageCarTemplate::RegisterTemplates() {
    Engine::Templates::Register(Name, [](Engine::GameObject& root) { BuildPackageCar(root); });
    Engine::Templates::Register(CameraName, [](Engine::GameObject& root) {
        root.AddComponent<Engine::Camera>()->SetFieldOfView(60.0f);
        root.AddComponent<Game::Vehicle::PackageFollowCamera>();
    });
}

}  // namespace Content::Vehicles
