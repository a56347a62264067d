/*
 * Gives driver tests a world in which an NPC can be seated in a car and taken out again. SetUp
 * adds a traffic manager and a set of named templates to the vehicle world, and SeatDriver then
 * takes a car and a driver from the pool and joins them. The seat skeletons, the driver model and
 * the ragdoll share one bone layout from BuildBody, so a pose can be matched bone by bone. Tests
 * judge the outcome from the pool (TakenWith), the traffic counts, the police relation and the
 * captured log lines. The log subscription taken in SetUp has to be given back in TearDown.
 */
#pragma once
// The vehicle world with what an NPC driver needs: a car whose data sheet has seat and dead skeletons, status
// offsets and a forced get-out time; the driver templates (a seated model, a driver NPC with its status, smart
// and pedestrian controllers, water sensor and ragdoll, and the driver's hit target); the traffic manager that
// counts pedestrians and police cars; and a log recorder.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/SectorManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace VehicleTest {

using Game::Enemy::BaseNPC;
using Game::Vehicle::DummyDriver;

// The seat pose the driver model takes: bones by name, as the seat skeleton of a vehicle model holds them.
struct SeatPose {
    // BuildBody places the hips at 1.0 with an unbent knee, so a hip height of 0.55 and a knee at
    // -80 degrees can only come from the seat skeleton. Tests compare the seated model with these
    // same constants.
    static constexpr float HipsHeight = 0.55f, KneeBend = -80.0f, DeadLean = 35.0f;
};

class DriverWorld : public VehicleWorld {
protected:
    // The base runs first because the lines below use the pool manager and the factions it
    // provides.
    void SetUp() override {
        VehicleWorld::SetUp();
        // The callback holds a pointer to this fixture, so it must not outlive it; TearDown ends
        // the subscription by the id kept here. Lines below Warning are dropped.
        logSubscription = Engine::Log::Subscribe([this](const Engine::LogLine& line) {
            if (line.level >= Engine::LogLevel::Warning) logged.emplace_back(line.text);
        });
        // The pool manager's parent is taken as the common root of the managers, and the traffic
        // manager is placed beside the pool under it.
        Engine::GameObject* managers = Engine::Object::FindObjectOfType<Game::GlobalComponent::PoolManager>()->transform()->parent()->gameObject();
        Engine::GameObject* trafficObject = Engine::GameObject::Create("Traffic", managers->transform());
        // The object stays inactive while the component is added and its two maps are emptied, so
        // it is activated with no vehicles or pedestrians configured.
        trafficObject->SetActive(false);
        traffic = trafficObject->AddComponent<Game::Traffic::TrafficManager>();
        traffic->SerializedMapForVehicle.clear();
        traffic->SerializedMapForPedestrian.clear();
        trafficObject->SetActive(true);
        // Without preset relations, a change of the police relation in a test comes from what the
        // test did.
        factions->PlayerDefaultRelations.clear();

        // Registered ahead of DriverCar, whose builder looks this template up by name.
        Engine::Templates::Register("DriverCarParts", [](Engine::GameObject& root) {
            auto* parts = root.AddComponent<Game::Vehicle::CarSpecific>();
            parts->GetOutAnimationTime = 1.0f;
            // The dragged-out cases of the get-out test wait for exactly this 1.2 s, so a change
            // here has to be made there too.
            parts->forceGetOutAnimationLength = 1.2f;
            // An offset and a quarter turn that differ from the defaults, so a test can tell that
            // they were applied to the hit target on the hips.
            parts->DriverStatusPosition = {0, 0.1f, 0.05f};
            parts->DriverStatusRotation = {0, 90, 0};
            parts->MaxWidth = 1.8f;
            parts->MaxHeight = 1.5f;
            parts->EngineSounds.push_back(Clip("Engine"));
            parts->Skeleton = BuildSeatSkeleton(root, "Skeleton", false);
            parts->SkeletonDead = BuildSeatSkeleton(root, "SkeletonDead", true);
        });
        Engine::Templates::Register("DriverCar", [](Engine::GameObject& root) {
            BuildCar(root, true);
            root.GetComponent<DrivableCar>()->VehicleSpecificPrefab =
                Engine::Templates::Get("DriverCarParts")->GetComponent<Game::Vehicle::CarSpecific>();
        });
        Engine::Templates::Register("DriverModel", [](Engine::GameObject& root) {
            BuildBody(root);
            root.AddComponent<Engine::Animator>()->SetAvatar(Engine::HumanoidRig::StandardAvatar());
        });
        Engine::Templates::Register("DriverRagdoll", [](Engine::GameObject& root) {
            root.AddComponent<Game::Enemy::RagdollStatus>();
            // Only the hips get a collider and a rigid body; tests read the fall and the push of
            // the whole ragdoll from them.
            Engine::Transform* hips = BuildBody(root);
            hips->gameObject()->SetLayer(12);
            hips->gameObject()->AddComponent<Engine::CapsuleCollider>()->SetHeight(1.0f);
            hips->gameObject()->AddComponent<Engine::RigidBody>()->SetMass(30.0f);
        });
        Engine::Templates::Register("DriverHitTarget",
                                    [](Engine::GameObject& root) { root.AddComponent<Game::Enemy::DriverStatus>(); });
        Engine::Templates::Register("DriverFists", [](Engine::GameObject& root) {
            Engine::GameObject::Create("Fists", root.transform())->AddComponent<Game::Weapons::MeleeWeapon>();
            root.AddComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
        });
        // BuildNpc fetches DriverRagdoll and DriverFists by name, so both are registered before
        // this one.
        Engine::Templates::Register("DriverNpc", [](Engine::GameObject& root) { BuildNpc(root); });
        // Holds only references to templates: nobody sits in the car until InitDriver is called on
        // a pooled copy.
        Engine::Templates::Register("Driver", [](Engine::GameObject& root) {
            auto* driver = root.AddComponent<DummyDriver>();
            driver->DriverModel = Engine::Templates::Get("DriverModel");
            driver->DriverNPC = Engine::Templates::Get("DriverNpc");
            driver->DriverVehStatusPrefab = Engine::Templates::Get("DriverHitTarget");
        });
    }

    // Unsubscribing first keeps warnings logged while the world is taken down from reaching a
    // fixture that is going away.
    void TearDown() override {
        Engine::Log::Unsubscribe(logSubscription);
        VehicleWorld::TearDown();
    }

    // Hips, a knee below them and a head above, named as the rig names them.
    static Engine::Transform* BuildBody(Engine::GameObject& root) {
        Engine::GameObject* hips = Engine::GameObject::Create("mixamorig:Hips", root.transform());
        hips->transform()->SetLocalPosition({0, 1.0f, 0});
        Engine::GameObject* knee = Engine::GameObject::Create("mixamorig:LeftLeg", hips->transform());
        knee->transform()->SetLocalPosition({0.1f, -0.5f, 0});
        Engine::GameObject::Create("mixamorig:Head", hips->transform())->transform()->SetLocalPosition({0, 0.6f, 0});
        return hips->transform();
    }

    // The seat lies 0.2 above the parts' root and the hips 0.55 above the seat, so the hips end up
    // 0.75 above that root. The dead variant differs only by a 35 degree lean of the hips, which
    // knee and head follow as their children.
    static Engine::Transform* BuildSeatSkeleton(Engine::GameObject& parts, const char* name, bool dead) {
        Engine::GameObject* seat = Engine::GameObject::Create(name, parts.transform());
        seat->transform()->SetLocalPosition({-0.35f, 0.2f, -0.1f});
        Engine::Transform* hips = BuildBody(*seat);
        hips->SetLocalPosition({0, SeatPose::HipsHeight, 0});
        hips->SetLocalRotation(Engine::Quaternion::Euler(dead ? SeatPose::DeadLean : 0.0f, 0, 0));
        hips->Find("mixamorig:LeftLeg")->SetLocalRotation(Engine::Quaternion::Euler(SeatPose::KneeBend, 0, 0));
        return seat->transform();
    }

    // The driver NPC: root body and capsule, a model, a status, smart and pedestrian controllers, a water sensor.
    static void BuildNpc(Engine::GameObject& root) {
        root.SetLayer(kCharacter);
        auto* npc = root.AddComponent<BaseNPC>();
        auto* body = root.AddComponent<Engine::RigidBody>();
        body->SetMass(70.0f);
        body->SetFreezeRotation(true);
        Engine::GameObject* model = Engine::GameObject::Create("Model", root.transform());
        BuildBody(*model);
        auto* capsule = model->AddComponent<Engine::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        // Half of the 1.8 height, so the capsule's lower end rests at the model's origin.
        capsule->SetCenter({0, 0.9f, 0});
        npc->RootModel = model;
        npc->NPCRigidbody = body;
        npc->SpecificNpcLinks.ModelColliders.emplace_back(capsule);
        auto* status = root.AddComponent<Game::Enemy::HumanoidStatusNPC>();
        status->BaseNPC = npc;
        // The faction matters to the tests: a fellow officer must not become his target, and harm
        // done to him shows in PoliceRelation.
        status->Faction = Game::Character::CharacterController::Faction::Police;
        status->Health.Setup(80, 80);
        status->Ragdoll = Engine::Templates::Get("DriverRagdoll");
        npc->StatusNpc = status;
        Engine::GameObject* smartObject = Engine::GameObject::Create("Smart", root.transform());
        auto* smart = smartObject->AddComponent<Game::Enemy::SmartHumanoidController>();
        smart->AnimationController = smartObject->AddComponent<Game::Enemy::SmartHumanoidAnimationController>();
        smart->WeaponController = smartObject->AddComponent<Game::Enemy::SmartHumanoidWeaponController>();
        // This is the component on the template itself, not on a pooled copy.
        npc->SpecificNpcLinks.UsingWeapons = Engine::Templates::Get("DriverFists")->GetComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
        auto* walk = Engine::GameObject::Create("Walk", root.transform())->AddComponent<Game::Enemy::BaseControllerNPC>();
        npc->Controllers.push_back({BaseNPC::NPCControllerType::Smart, smart});
        npc->Controllers.push_back({BaseNPC::NPCControllerType::Pedestrian, walk});
        npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        Engine::GameObject* water = Engine::GameObject::Create("Water", root.transform());
        water->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        npc->WaterSensor = water->AddComponent<Game::Character::CharacterController::WaterSensor>();
    }

    // A car from the pool with a seated driver, as the traffic manager seats one.
    DummyDriver* SeatDriver(DrivableCar*& car, const Engine::Vector3& at = {0, 0, 0}) {
        // The car is handed back through the reference. The driver is parented before InitDriver,
        // without keeping his world position, so he is placed relative to the car wherever it
        // stands.
        car = TakeCar(at, 0.0f, "DriverCar");
        auto* driver = pools->GetFromPool<DummyDriver>(Engine::Templates::Get("Driver"));
        driver->transform()->SetParent(car->transform(), false);
        driver->InitDriver(car);
        return driver;
    }

    // The components of the taken copies of a template.
    template <typename T>
    std::vector<T*> TakenWith(const char* templateName) const {
        std::vector<T*> found;
        // Inactive objects are searched as well, and the pool then decides which copies count. The
        // component must sit on the root of the template, since the pool is asked about the
        // component's own object.
        for (T* component : Engine::Object::FindObjectsOfType<T>(true))
            if (pools->IsInUse(component->gameObject()) && pools->PrefabOf(component->gameObject()) == Engine::Templates::Get(templateName))
                found.push_back(component);
        return found;
    }

    // Matches any part of a captured line; only warnings and worse are captured.
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    float PoliceRelation() { return factions->GetPlayerRelationsValue(Game::Character::CharacterController::Faction::Police); }

    Game::Traffic::TrafficManager* traffic = nullptr;
    std::vector<std::string> logged;
    std::size_t logSubscription = 0;
};

}  // namespace VehicleTest
