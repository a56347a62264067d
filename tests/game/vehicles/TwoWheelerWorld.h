/*
 * Builds a motorcycle and a bicycle in code and registers them as templates, so that tests take
 * them from the pools by name and ride them through the input axes. SetUp first runs the base
 * set-up, then adds the Lean axis, the Jump button, the templates and the two control panels. Both
 * vehicles come from one builder and differ in size, mass, controller and extras. RideMotorcycle
 * and RideBicycle run the steps in the order they need: take, settle, enter, seat, and hand back
 * the controller.
 */
#pragma once
// The vehicle world with a motorcycle and a bicycle on the vehicle kit's layout, two wheels each ("Tire_F"
// steering, "Tire_R" driven): the body on "BigDynamic", "Collider" with the health, "Source", "Points" with the
// centre of mass and two entry points, a crash trigger, the controller templates (the bicycle's with its
// animator companion) and the motorcycle's data sheet with handlebar, lean limit and seat points.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/vehicles/DrivableBike.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/Moto_IK_Points.h"
#include "game/vehicles/controllers/BikeAnimatorController.h"
#include "game/vehicles/controllers/BikeController.h"
#include "game/vehicles/controllers/BikeTrigger.h"
#include "game/vehicles/controllers/MotorcycleController.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/AnimatorController.h"
#include "engine/input/CrossPlatformInputManager.h"

namespace VehicleTest {

using Game::Vehicle::BikeController;
using Game::Vehicle::DrivableBike;
using Game::Vehicle::DrivableMotorcycle;
using Game::Vehicle::MotorcycleController;

// The layer of the crash trigger. SetUp gives this number its name, so the number on the object
// and the registered name have to stay together.
constexpr int kCollisionSensor = 18;

// The bicycle's animator: the six parameters over one state.
inline std::shared_ptr<Engine::AnimatorController> BikeAnimation() {
    auto controller = std::make_shared<Engine::AnimatorController>("Bicycle");
    using P = Engine::AnimatorControllerParameterType;
    // The first entry spells out std::pair and sets the element type, which the bare braces after
    // it then follow.
    for (auto [name, type] : {std::pair{"Steer", P::Float}, {"Direction", P::Int}, {"Speed", P::Float},
                              {"Revers", P::Bool}, {"Enter", P::Bool}, {"Sit", P::Bool}})
        controller->AddParameter(name, type);
    // No clip or transition is set up here, so a test can read back the parameters without the
    // graph moving on by itself.
    controller->AddLayer("Base Layer").AddState("Ride");
    return controller;
}

class TwoWheelerWorld : public VehicleWorld {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use what it prepares, such
        // as controlPanels.
        VehicleWorld::SetUp();
        Engine::LayerMask::SetLayerName(kCollisionSensor, "CollisionSensor");
        // A static outlives a single test, so it is put back to -1 here, and a layer number kept
        // from an earlier test cannot carry over.
        Game::Vehicle::BikeTrigger::collisionSensorLayerNumber = -1;
        auto axis = std::make_shared<Engine::CrossPlatformInputManager::VirtualAxis>("Lean");
        Engine::CrossPlatformInputManager::RegisterVirtualAxis(axis);
        // The same axis object is registered with the input manager and kept in the map, so a
        // value set through the map is the one the vehicles read.
        axes["Lean"] = axis;
        jump = std::make_shared<Engine::CrossPlatformInputManager::VirtualButton>("Jump");
        Engine::CrossPlatformInputManager::RegisterVirtualButton(jump);
        RegisterTwoWheelers();
        // The motorcycle and bicycle panels beside the foot and car ones.
        Engine::GameObject* controls = controlPanels->gameObject();
        for (auto [name, type] : {std::pair{"Moto", Game::Character::ControlsType::Moto},
                                  std::pair{"Bike", Game::Character::ControlsType::Bike}}) {
            Engine::GameObject* panel = Engine::GameObject::Create(name, controls->transform());
            panel->AddComponent<Engine::Animator>();
            panel->AddComponent<Game::Character::ControlPanel>()->ControlsType = type;
        }
        // Called once both new panels hang under the controls object, so that they are there when
        // the panels are set up.
        controlPanels->SetUpPanels();
        // An empty builder is enough, because these tests need a driver model to exist but nothing
        // on it.
        Engine::Templates::Register("TestDriverModel", [](Engine::GameObject&) {});
        Engine::Templates::Register("TestDriverStatus",
                                    [](Engine::GameObject& root) { root.AddComponent<Game::Enemy::DriverStatus>(); });
        Engine::Templates::Register("TestDummyDriver", [](Engine::GameObject& root) {
            auto* driver = root.AddComponent<Game::Vehicle::DummyDriver>();
            // Both templates fetched here are registered above, so the lookups find them whenever
            // this builder runs.
            driver->DriverModel = Engine::Templates::Get("TestDriverModel");
            driver->DriverVehStatusPrefab = Engine::Templates::Get("TestDriverStatus");
        });
    }

    // The two-wheel body shared by both kinds.
    template <typename Kind>
    static Kind* BuildTwoWheeler(Engine::GameObject& root, float wheelRadius, float wheelBase, float mass) {
        using Engine::GameObject;
        root.SetLayer(kBigDynamic);
        auto* body = root.AddComponent<Engine::RigidBody>();
        body->SetMass(mass);
        body->SetDrag(0.05f);
        body->SetAngularDrag(1.0f);
        // Parked, it stands on its stand.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeLocalRotationZ);
        auto* kind = root.AddComponent<Kind>();
        kind->ExitLeftMinDistance = kind->ExitRightMinDistance = 1.0f;

        GameObject* collider = GameObject::Create("Collider", root.transform());
        collider->SetLayer(kBigDynamic);
        auto* shell = collider->AddComponent<Engine::BoxCollider>();
        // The underside of the shell lies 0.05 m above the wheel radius. For the motorcycle that
        // is 0.38 m over the ground with the top at 0.98 m, so the wheels carry the vehicle and
        // not the box.
        shell->SetCenter({0, wheelRadius + 0.35f, 0});
        shell->SetSize({0.5f, 0.6f, wheelBase});
        collider->AddComponent<VehicleStatus>()->Health.Setup(500, 500);

        GameObject* source = GameObject::Create("Source", root.transform());
        auto* box = source->AddComponent<Engine::BoxCollider>();
        box->SetCenter({0, 0.6f, 0});
        // The zone reaches 0.3 m past each axle, 2.0 m in all for the motorcycle, and from the
        // ground up to 1.2 m. As a trigger it notices the hero without blocking him.
        box->SetSize({0.7f, 1.2f, wheelBase + 0.6f});
        box->SetIsTrigger(true);
        source->AddComponent<Game::Vehicle::VehicleSource>();

        GameObject* points = GameObject::Create("Points", root.transform());
        // Makes a named child of "Points" and returns its transform. Positions are in the
        // vehicle's own space, since "Points" itself is not moved.
        auto point = [points](const char* name, const Engine::Vector3& at) {
            GameObject* p = GameObject::Create(name, points->transform());
            p->transform()->SetLocalPosition(at);
            return p->transform();
        };
        kind->VehiclePoints.CenterOfMass = point("COM", {0, 0.45f, 0});
        // Left comes first, then right. At 0.9 m both points lie outside the source box, which is
        // 0.35 m wide to each side.
        kind->VehiclePoints.EnterFromPositions = {point("EnterLeft", {-0.9f, 0, 0}), point("EnterRight", {0.9f, 0, 0})};

        GameObject* wheels = GameObject::Create("Wheels", root.transform());
        std::vector<Engine::Ref<Engine::WheelCollider>> front;
        // The order matters: the front tire has to be made first, because the list for steering
        // takes whichever tire comes first. The motorcycle's axles end up at z = 0.7 and -0.7.
        for (auto [name, z] : {std::pair{"Tire_F", 0.5f * wheelBase}, {"Tire_R", -0.5f * wheelBase}}) {
            GameObject* tire = GameObject::Create(name, wheels->transform());
            tire->SetLayer(kTire);
            // The extra 0.1 m is half of the 0.2 m suspension travel. A wheel let down by that
            // much just touches the ground when the root stands at ground height.
            tire->transform()->SetLocalPosition({0, wheelRadius + 0.1f, z});
            auto* wheel = tire->AddComponent<Engine::WheelCollider>();
            wheel->SetRadius(wheelRadius);
            wheel->SetSuspensionDistance(0.2f);
            GameObject::Create("Wheel", tire->transform());
            tire->AddComponent<Game::Vehicle::SimpleWheelController>()->IsBikeWheel = true;
            // Only the front wheel gets in, since the list is no longer empty when the rear one
            // comes round.
            if (front.empty()) front.push_back(wheel);
        }
        root.AddComponent<Game::Vehicle::SteeringWheels>()->Wheels = front;

        GameObject* trigger = GameObject::Create("BikeTrigger", root.transform());
        trigger->SetLayer(kCollisionSensor);
        auto* volume = trigger->AddComponent<Engine::BoxCollider>();
        // The volume sits ahead of the shell. On the motorcycle its centre is at z = 0.7 + 0.35 =
        // 1.05, so it covers 0.9 to 1.2 while the shell ends at 0.7. What the vehicle runs into
        // head-on reaches the trigger first.
        volume->SetCenter({0, wheelRadius + 0.4f, 0.5f * wheelBase + 0.35f});
        volume->SetSize({0.4f, 0.4f, 0.3f});
        volume->SetIsTrigger(true);
        auto* crash = trigger->AddComponent<Game::Vehicle::BikeTrigger>();
        // Starts disabled, and nothing in this builder enables it. The vehicle gets the pointer in
        // the next line.
        crash->SetEnabled(false);
        kind->BikeTrigger = crash;
        return kind;
    }

    void RegisterTwoWheelers() {
        using Engine::GameObject;
        Engine::Templates::Register("TestMotoController", [](GameObject& root) {
            auto* controller = root.AddComponent<MotorcycleController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
        });
        Engine::Templates::Register("TestMotoParts", [](GameObject& root) {
            auto* parts = root.AddComponent<Game::Vehicle::MotorcycleSpecific>();
            parts->MaxHeight = 1.2f;
            GameObject* helm = GameObject::Create("Helm", root.transform());
            helm->transform()->SetLocalPosition({0, 1.0f, 0.5f});
            parts->Helm = helm;
            parts->HelmAngle = 20.0f;
            parts->FrontWheelPoint = GameObject::Create("FrontWheelPoint", root.transform());
            auto* seats = root.AddComponent<Game::Vehicle::Moto_IK_Points>();
            seats->seatPosition = GameObject::Create("Seat", root.transform())->transform();
            seats->seatPosition->SetLocalPosition({0, 0.9f, -0.2f});
            seats->driverRotAngles = {0, 0, 0};
            seats->driveLayerWeight = 0.8f;
            // The right hand aims at the Helm transform itself, not at a copied position, so its
            // target moves along when the handlebar turns.
            Game::Vehicle::IKData_V hand;
            hand.goal = Engine::AvatarIKGoal::RightHand;
            hand.pointT = helm->transform();
            hand.posWeight = 1.0f;
            seats->ikArray.push_back(hand);
        });
        Engine::Templates::Register("TestMotorcycle", [](GameObject& root) {
            auto* moto = BuildTwoWheeler<DrivableMotorcycle>(root, 0.33f, 1.4f, 220.0f);
            moto->VehicleControllerPrefab = Engine::Templates::Get("TestMotoController");
            // This field takes the component and not the object, and the result of Get is used at
            // once, so "TestMotoParts" has to be registered before this builder runs.
            moto->VehicleSpecificPrefab = Engine::Templates::Get("TestMotoParts")->GetComponent<Game::Vehicle::MotorcycleSpecific>();
            moto->MaxSpeed = 120.0f;
        });
        Engine::Templates::Register("TestBikeController", [](GameObject& root) {
            root.AddComponent<BikeController>();
            // Half a second is shorter than the full second RideBicycle waits, so sitting down is
            // over when a test gets the controller.
            root.AddComponent<Game::Vehicle::BikeAnimatorController>()->TimeToSit = 0.5f;
        });
        Engine::Templates::Register("TestBicycle", [](GameObject& root) {
            auto* bike = BuildTwoWheeler<DrivableBike>(root, 0.34f, 1.05f, 18.0f);
            bike->VehicleControllerPrefab = Engine::Templates::Get("TestBikeController");
            bike->MaxSpeed = 40.0f;
            root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BikeAnimation());
        });
    }

    // Gives null when the pool has nothing to hand out or the object lacks the wanted component.
    // The heading is in degrees around the vertical axis.
    template <typename Kind>
    Kind* Take(const char* name, const Engine::Vector3& at = {0, 0, 0}, float heading = 0.0f) {
        Engine::GameObject* taken = pools->GetFromPool(Engine::Templates::Get(name), at, Engine::Quaternion::Euler(0, heading, 0));
        return taken ? taken->GetComponent<Kind>() : nullptr;
    }

    // The hero on the motorcycle, standing on the ground.
    MotorcycleController* RideMotorcycle(DrivableMotorcycle*& moto, const Engine::Vector3& at = {0, 0, 0}) {
        moto = Take<DrivableMotorcycle>("TestMotorcycle", at);
        // The vehicle settles on its wheels before the hero gets on, so the drop at the start is
        // not part of the ride.
        RunFor(0.3);
        EnterAsHero(moto);
        SeatHero();
        return dynamic_cast<MotorcycleController*>(moto->Controller());
    }
    // The hero on the bicycle, seated (controls unlocked).
    BikeController* RideBicycle(DrivableBike*& bike, const Engine::Vector3& at = {0, 0, 0}) {
        bike = Take<DrivableBike>("TestBicycle", at);
        RunFor(0.3);
        EnterAsHero(bike);
        SeatHero();
        auto* controller = dynamic_cast<BikeController*>(bike->Controller());
        RunFor(1.0);
        return controller;
    }

    // Seated, his body is no part of the vehicle's.
    void SeatHero() {
        hero->stats.stamina.Setup(100.0f, 100.0f);
        hero->GetComponent<Engine::CapsuleCollider>()->SetEnabled(false);
        // The position is local, so SeatHero belongs after EnterAsHero. Without the vehicle as his
        // parent, the hero would land near the world's origin.
        hero->transform()->SetLocalPosition({0, 0.8f, 0});
    }

    // Signed angles, so that a test can compare them with limits: an Euler angle of 350 degrees
    // becomes -10.
    static float Pitch(const Engine::Transform* t) { return Engine::Mathf::DeltaAngle(0.0f, t->eulerAngles().x); }
    static float Roll(const Engine::Transform* t) { return Engine::Mathf::DeltaAngle(0.0f, t->eulerAngles().z); }

    // Kept so that a test can press and release the button directly.
    std::shared_ptr<Engine::CrossPlatformInputManager::VirtualButton> jump;
};

}  // namespace VehicleTest
