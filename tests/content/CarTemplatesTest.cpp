// The car templates: each laid out as the vehicle kit lays cars out with its parts wired, standing level on its
// substrate when parked and on its wheels when driven, reaching its top speed, wearing its paint on the
// detailed model; the police car's siren; the wreck and the blast templates.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/templates/vehicles/CarTemplates.h"

#include "tests/support/TestWorld.h"

#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableCarForTransformer.h"
#include "game/vehicles/PoliceSiren.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSource.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

using Content::ProjectSettings;
using Content::Vehicles::CarTemplates;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WaterSensor;
using Game::Vehicle::DrivableCar;

namespace {

// Checks the car templates first as they are laid out and then as cars taken from the pool,
// parked, driven and given back. SetUp builds the little world they need: a pool manager, flat
// ground whose top is at height 0, the interactions manager and a throttle axis held by the test.
// Content is registered before anything else, because the templates and layers are looked up by
// name. Driving follows a fixed order: take the car, let it settle, name it to the hub, drive, get
// out, wait for the door, return it.
class CarTemplatesTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Game::Vehicle::DrivableVehicle::ResetLayerNumbers();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        GameObject* ground = CreateObject("Ground");
        ground->SetLayer(ProjectSettings::Layer("Terrain"));
        // A box 1 m thick with its centre at -0.5 has its top at 0, so a car's height can be
        // compared with 0 directly. It reaches 400 m from the origin along x and z.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({800, 1, 800});
        GameObject* managers = CreateObject("Managers");
        hub = managers->AddComponent<PlayerInteractionsManager>();
        managers->AddComponent<Game::GlobalComponent::PointSoundManager>();
        // The test keeps the axis and writes to it with Update, in place of a stick on the screen.
        throttle = std::make_shared<Engine::CrossPlatformInputManager::VirtualAxis>("Vertical");
        Engine::CrossPlatformInputManager::RegisterVirtualAxis(throttle);
    }
    // Goes through the pool as the game does; the car must later be handed back with ReturnToPool.
    DrivableCar* Take(const Content::Vehicles::CarRow& row, const Vector3& at) {
        return pools->GetFromPool<DrivableCar>(Engine::Templates::Get(CarTemplates::TemplateName(row)), at);
    }
    Game::GlobalComponent::PoolManager* pools = nullptr;
    PlayerInteractionsManager* hub = nullptr;
    std::shared_ptr<Engine::CrossPlatformInputManager::VirtualAxis> throttle;
};

}  // namespace

TEST_F(CarTemplatesTest, EachCarIsLaidOutAndWired) {
    for (const auto& row : CarTemplates::Cars()) {
        SCOPED_TRACE(row.name);
        // This is the template itself, not a copy from the pool, so the test only reads it; a
        // change here would show in cars taken later.
        GameObject* root = Engine::Templates::Get(CarTemplates::TemplateName(row));
        Engine::Transform* t = root->transform();
        for (const char* child : {"Body", "Source", "Collider", "Points", "Points/COM", "Wheels", "Substrate", "WaterSensor"})
            EXPECT_NE(t->Find(child), nullptr) << child;
        for (const char* tire : {"Wheels/Tire_FL", "Wheels/Tire_FR", "Wheels/Tire_RL", "Wheels/Tire_RR"}) {
            Engine::Transform* found = t->Find(tire);
            ASSERT_NE(found, nullptr) << tire;
            EXPECT_EQ(found->gameObject()->layer(), 16);
            EXPECT_NE(found->GetComponent<Game::Vehicle::SimpleWheelController>(), nullptr);
            // Searching backwards from position 0 can match only at the very start, so this reads
            // as "begins with wPivot_". A name with the prefix further in gives npos and fails.
            EXPECT_EQ(found->GetChild(0)->name().rfind("wPivot_", 0), 0u);
        }
        auto* car = root->GetComponent<DrivableCar>();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(root->layer(), ProjectSettings::Layer("BigDynamic"));
        ASSERT_NE(car->VehicleControllerPrefab.Get(), nullptr);
        EXPECT_NE(car->VehicleControllerPrefab->GetComponent<Game::Vehicle::CarController>(), nullptr);
        ASSERT_NE(car->SoundsPrefab.Get(), nullptr);
        EXPECT_FALSE(car->SoundsPrefab->EngineSounds.empty());
        // The prefab is held as a more general type; the cast gives null, and the test stops, if a
        // template carries parts that are not a car's.
        auto* parts = dynamic_cast<Game::Vehicle::CarSpecific*>(car->VehicleSpecificPrefab.Get());
        ASSERT_NE(parts, nullptr);
        EXPECT_EQ(parts->Name, row.model);
        EXPECT_EQ(parts->EngineSounds.size(), 7u) << "one engine clip per gear, from gear 0";
        EXPECT_NE(parts->CarAnimator.Get(), nullptr);
        ASSERT_EQ(parts->Taillights.size(), 1u);
        EXPECT_FALSE(parts->BodyRenderers.empty());
        EXPECT_EQ(car->VehiclePoints.EnterFromPositions.size(), 5u);
        EXPECT_EQ(root->GetComponent<Game::Vehicle::SteeringWheels>()->Wheels.size(), 2u);
        EXPECT_NE(t->Find("Source")->GetComponent<Game::Vehicle::VehicleSource>(), nullptr);
        auto* status = t->Find("Collider")->GetComponent<Game::Vehicle::VehicleStatus>();
        ASSERT_NE(status, nullptr);
        EXPECT_FLOAT_EQ(status->Health.Max, row.health);
        EXPECT_EQ(status->CarSmokes.size(), 3u);
        ASSERT_NE(status->DestroyReplace.Get(), nullptr);
        EXPECT_NE(status->DestroyReplace->GetComponent<Game::Vehicle::DestroyedCar>(), nullptr);
        ASSERT_NE(status->Explosion.Get(), nullptr);
        EXPECT_NE(status->Explosion->GetComponent<Game::Effects::Explosion>(), nullptr);
        EXPECT_NE(t->Find("WaterSensor")->GetComponent<WaterSensor>(), nullptr);
        EXPECT_EQ(car->isPoliceCar, row.model == Game::Vehicle::VehicleList::Police);
        // Compares both ways: a police car without a siren fails, and so does any other car with
        // one.
        EXPECT_EQ(root->GetComponent<Game::Vehicle::PoliceSiren>() != nullptr, car->isPoliceCar);
    }
}

TEST_F(CarTemplatesTest, ParkedOnTheSubstrateDrivenOnItsWheelsAndUpToItsTopSpeed) {
    // Each car gets a strip of its own, 120 m from the last: -300, -180, -60 and so on. The ground
    // ends at 400, so the sixth car at 300 still stands on it and a seventh, at 420, would need
    // wider ground.
    float x = -300.0f;
    for (const auto& row : CarTemplates::Cars()) {
        SCOPED_TRACE(row.name);
        DrivableCar* car = Take(row, {x, 0, -300});
        x += 120.0f;
        RunFor(1.5);
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.05f) << "parked at its drawn height";
        EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up), 0.999f);
        // While parked the wheels are switched off and the substrate carries the car; Drive swaps
        // the two, and the height must stay the same through the swap.
        EXPECT_FALSE(car->Wheels->activeSelf());
        hub->LastDrivableVehicle = car;  // as the hero's entry sets it before driving
        car->Drive(nullptr);
        ASSERT_NE(car->Controller(), nullptr);
        EXPECT_TRUE(car->Wheels->activeSelf());
        RunFor(1.5);
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.06f) << "on its wheels at the same height";
        EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up), 0.998f);
        for (auto* wheel : car->GetComponentsInChildren<Engine::WheelCollider>()) EXPECT_TRUE(wheel->isGrounded());
        // The detailed model wears the car's paint.
        auto* parts = car->Controller()->VehicleSpecific.Get();
        // The detailed parts are reached through the controller, which is there only between Drive
        // and the end of getting out.
        ASSERT_NE(parts, nullptr);
        auto* shell = car->transform()->Find("Body/Shell")->GetComponent<Engine::MeshRenderer>();
        auto* detailed = parts->transform()->Find("Body/Shell")->GetComponent<Engine::MeshRenderer>();
        // Compares the materials themselves, not their colours: both shells must share the one
        // paint in the first slot.
        EXPECT_EQ(detailed->sharedMaterials()[0], shell->sharedMaterials()[0]);

        throttle->Update(1.0f);
        float top = 0.0f;
        // Nine seconds at 50 steps a second. The highest speed on the way is kept, so a dip at the
        // end does not matter.
        for (int step = 0; step < 50 * 9; ++step) {
            Step();
            top = std::max(top, car->Speed());
        }
        // One axis serves the whole loop; left at full, it would drive the next car off as soon as
        // it is entered.
        throttle->Update(0.0f);
        // The band is 7% below to 6% above the row's figure: for a top speed of 100, anything
        // between 93 and 106 passes.
        EXPECT_GT(top, row.maxSpeed * 0.93f);
        EXPECT_LT(top, row.maxSpeed * 1.06f);
        EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up), 0.99f) << "upright at speed";
        car->GetOut();
        // The controller is let go only after the door has closed, so the wait is the door's time
        // and a little more.
        RunFor(CarTemplates::DoorTime + 0.1);
        EXPECT_EQ(car->Controller(), nullptr);
        pools->ReturnToPool(car->gameObject());
    }
}

TEST_F(CarTemplatesTest, TheRobotCarIsItsOwnKindAndKeepsTheHealthItIsGiven) {
    GameObject* taken = pools->GetFromPool(Engine::Templates::Get(CarTemplates::RobotCar), Vector3(0, 0, 0));
    ASSERT_NE(taken, nullptr);
    auto* car = taken->GetComponent<Game::Vehicle::DrivableCarForTransformer>();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->IsAbleToEnter());
    EXPECT_FALSE(car->HasEnterAnimation());
    EXPECT_TRUE(car->IsControlsPlayerAnimations());
    auto* status = car->GetVehicleStatus();
    ASSERT_NE(status, nullptr);
    // Sets 40 of 1000, far from full, so that a refill on either side of the pool could not go
    // unnoticed.
    status->Health.Setup(40, 1000);
    pools->ReturnToPool(taken);
    // Set again while the car lies in the pool: the check below is then about the take alone,
    // whatever the return did to the health.
    status->Health.Setup(40, 1000);
    taken = pools->GetFromPool(Engine::Templates::Get(CarTemplates::RobotCar), Vector3(0, 0, 0));
    // The same object must come back, or the status held from before would belong to another car
    // and the health check would say nothing.
    EXPECT_EQ(taken, car->gameObject());
    EXPECT_FLOAT_EQ(status->Health.Current, 40.0f) << "a take does not refill it: the robot hands over its own";
}
