/*
 * Builds the scene and the named templates that the heavy vehicle tests draw from. SetUp lays down
 * the camera, targeting manager, virtual input and panels, then registers builders under string
 * names. The builders find each other through Templates::Get, so a vehicle leads to its gun
 * controller, that to the launcher, the launcher to the shell and the shell to the blast. A test
 * fetches a finished vehicle with Take, steers the camera with Look and presses buttons with Hold.
 * Renaming a template means changing each string that asks for it.
 */
#pragma once
// The car world with what the heavy vehicles need besides: a view camera under a camera manager (the
// helicopter yaws toward it, the guns aim along it), the targeting manager, virtual buttons, a pooled blast,
// vehicle guns and a launcher whose shells fly into it, and a helicopter, a tank and a mech template on the vehicle kit's layout.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/camera/CameraManager.h"
#include "game/camera/MechControlPanel.h"
#include "game/camera/TankControlPanel.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/BallisticProjectile.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/vehicles/DrivableHelicopter.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/controllers/HelicopterGunController.h"
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/MechController.h"
#include "game/vehicles/controllers/MechGunController.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/controllers/TankGunController.h"

#include "engine/animation/AnimatorController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include <type_traits>

namespace VehicleTest {

using Game::Vehicle::DrivableHelicopter;
using Game::Vehicle::DrivableTank;
using Game::Mech::DrivableMech;

// GoogleTest makes a fresh fixture object for each test, so the pointers at the bottom start null
// and hold something only once SetUp has run. The scene parts this class uses without declaring,
// such as controlPanels, axes and pools, come from VehicleWorld.
class HeavyWorld : public VehicleWorld {
protected:
    // The base goes first because AddPanels hangs its panels under the inherited controlPanels and
    // would have nothing to attach them to otherwise.
    void SetUp() override {
        VehicleWorld::SetUp();
        Engine::GameObject* rig = CreateObject("CameraRig");
        // Kept inactive until ViewCamera and CameraTarget are filled in, so the manager does not
        // come to life with empty fields. The targeting object below follows the same pattern.
        rig->SetActive(false);
        camera = CreateObject("ViewCamera", rig)->AddComponent<Engine::Camera>();
        // The far plane at 400 lies beyond the AttackDistance of 300 that the guns and the
        // launcher are given in RegisterGuns.
        camera->SetFarClipPlane(400.0f);
        auto* manager = rig->AddComponent<Game::Character::CameraManager>();
        manager->ViewCamera = camera;
        // The target is an object of its own outside the rig, so moving the camera with Look
        // leaves it where it is.
        manager->CameraTarget = CreateObject("CameraTarget")->transform();
        rig->SetActive(true);

        Engine::GameObject* targetingObject = CreateObject("TargetManager");
        targetingObject->SetActive(false);
        targeting = targetingObject->AddComponent<Game::Weapons::TargetManager>();
        targeting->Camera = camera;
        // Each layer number becomes one bit of the mask. kBigDynamic is also the layer of the
        // vehicles built below, so a shooting ray can meet the shooter's own kind of collider,
        // while characters are left to the aiming mask.
        targeting->ShootingLayerMask = (1 << kTerrain) | (1 << kBigDynamic) | (1 << kSimpleStatic);
        targeting->AimingLayerMask = 1 << kCharacter;
        targetingObject->SetActive(true);

        // Axes go into the inherited map, whereas the buttons below need a map of this class. In
        // both cases the same shared pointer is registered and kept, so a change made by a test is
        // what the input manager's readers see.
        for (const char* axis : {"Vertical_Heli"}) {
            auto registered = std::make_shared<Engine::CrossPlatformInputManager::VirtualAxis>(axis);
            Engine::CrossPlatformInputManager::RegisterVirtualAxis(registered);
            axes[axis] = registered;
        }
        for (const char* name : {"Fire", "Fire2", "TurnRight", "TurnLeft"}) {
            auto registered = std::make_shared<Engine::CrossPlatformInputManager::VirtualButton>(name);
            Engine::CrossPlatformInputManager::RegisterVirtualButton(registered);
            buttons[name] = registered;
        }
        AddPanels();
        // Guns are registered before the vehicles, and inside each function a template comes after
        // the ones it looks up: blast, shell, launcher, then the gun controllers that use the
        // launcher. Keep that order when adding one, so that a lookup by name finds its target.
        RegisterGuns();
        RegisterHelicopter();
        RegisterTank();
        RegisterMechs();
    }

    void TearDown() override {
        // The input manager is reached through static calls, so a button left registered would
        // outlive this fixture and meet the next SetUp registering the same name.
        for (const auto& [name, button] : buttons) Engine::CrossPlatformInputManager::UnRegisterVirtualButton(name);
        VehicleWorld::TearDown();
    }

    // The heavy kinds' panels beside the car's: the helicopter's a plain one (the guns work without theirs).
    void AddPanels() {
        Engine::GameObject* controls = controlPanels->gameObject();
        // The first argument is a null pointer that is never dereferenced. It only carries the
        // panel class, which remove_pointer_t recovers from its type, so one lambda can serve
        // three panel classes and return each with its exact type.
        auto add = [controls](auto* tag, const char* name, Game::Character::ControlsType type) {
            using Panel = std::remove_pointer_t<decltype(tag)>;
            Engine::GameObject* object = Engine::GameObject::Create(name, controls->transform());
            object->AddComponent<Engine::Animator>();
            auto* panel = object->AddComponent<Panel>();
            panel->ControlsType = type;
            return panel;
        };
        // The result is dropped, as no field of the fixture refers to this panel. It is a
        // ControlPanel and not a HelicopterControlPanel, which is the condition
        // FlyingWithoutThePanelRaisesNoErrors depends on.
        add(static_cast<Game::Character::ControlPanel*>(nullptr), "Copter", Game::Character::ControlsType::Copter);
        tankPanel =
            add(static_cast<Game::Character::TankControlPanel*>(nullptr), "Tank", Game::Character::ControlsType::Tank);
        tankPanel->ReloadIndicator = Engine::GameObject::Create("Reload", tankPanel->transform())->AddComponent<Engine::UI::Image>();
        mechPanel =
            add(static_cast<Game::Character::MechControlPanel*>(nullptr), "Mech", Game::Character::ControlsType::Mech);
        mechPanel->ReloadIndicator = Engine::GameObject::Create("Reload", mechPanel->transform())->AddComponent<Engine::UI::Image>();
        // Comes last, when the three new panels are already children of the controls object with
        // their types and reload images set.
        controlPanels->SetUpPanels();
    }

    // The button stays down until a second call with false, so a test must release what it
    // pressed. Only the four names registered in SetUp are valid: operator[] makes an empty
    // pointer for an unknown name, and the call would go through it.
    void Hold(const char* button, bool held) {
        if (held) buttons[button]->Pressed();
        else buttons[button]->Released();
    }

    // The camera at a point, looking at another.
    void Look(const Engine::Vector3& from, const Engine::Vector3& at) {
        // Position first, since LookAt works out the direction from where the camera stands at
        // that moment. Swapped, the camera would keep a direction computed from its old place.
        camera->transform()->SetPosition(from);
        camera->transform()->LookAt(at);
    }

    static void RegisterGuns() {
        // Common settings for a weapon with unlimited ammunition and a cartridge of one. Returning
        // the weapon lets a caller override a setting afterwards, as TestMinigun does with its
        // cartridge of 100.
        auto gun = [](Engine::GameObject& root, float delay, float recharge) {
            auto* weapon = root.AddComponent<Game::Weapons::RangedWeapon>();
            weapon->IsFiniteAmmo = false;
            weapon->AmmoCartridgeCapacity = 1;
            weapon->AttackDelay = delay;
            weapon->RechargeDelay = recharge;
            weapon->AttackDistance = 300.0f;
            weapon->Damage = 40.0f;
            return weapon;
        };
        // The helper is captured by copy because the registered builder can run after RegisterGuns
        // has returned and its locals are gone.
        Engine::Templates::Register("TestMinigun", [gun](Engine::GameObject& root) {
            gun(root, 0.05f, 0.01f)->AmmoCartridgeCapacity = 100;
        });
        Engine::Templates::Register("TestBlast", [](Engine::GameObject& root) {
            auto* blast = root.AddComponent<Game::Effects::Explosion>();
            // kBigDynamic is the layer on which AddShell puts the box carrying VehicleStatus, so a
            // blast that left it out would not reach the vehicles' health.
            blast->AffectedLayerMask = (1 << kBigDynamic) | (1 << kCharacter);
        });
        // A shell: no gravity, a small swept sphere, the blast where it hits.
        Engine::Templates::Register("TestShell", [](Engine::GameObject& root) {
            auto* shell = root.AddComponent<Game::Weapons::BallisticProjectile>();
            auto* body = root.AddComponent<Engine::RigidBody>();
            body->SetUseGravity(false);
            body->SetMass(0.5f);
            // Taking the launcher's rate of 60 as units per second and a step of 0.02 s, the shell
            // moves 1.2 units a step, four times its 0.3 diameter. Checked only at its end
            // positions, it could skip over a thin collider.
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
            root.AddComponent<Engine::SphereCollider>()->SetRadius(0.15f);
            shell->ExplosionPrefab = Engine::Templates::Get("TestBlast");
            shell->ExplosionRange = 6.0f;
            shell->ExplosionDamage = 300.0f;
        });
        Engine::Templates::Register("TestLauncher", [](Engine::GameObject& root) {
            // Carries the same distance and damage as the guns, but is its own component type, so
            // the helper lambda above cannot build it. The pace set here also decides how long a
            // test must wait for several rockets.
            auto* launcher = root.AddComponent<Game::Weapons::RangeWeaponProjectile>();
            launcher->IsFiniteAmmo = false;
            launcher->AmmoCartridgeCapacity = 1;
            launcher->AttackDelay = 0.3f;
            launcher->RechargeDelay = 1.0f;
            launcher->AttackDistance = 300.0f;
            launcher->Damage = 40.0f;
            launcher->Projectile = Engine::Templates::Get("TestShell");
            launcher->ProjectileSpeedRate = 60.0f;
        });
    }

    // The health box, its bottom `clearance` above the vehicle's origin.
    static void AddShell(Engine::GameObject& root, const Engine::Vector3& size, float clearance = 0.0f) {
        // The box sits on a child with its own layer and VehicleStatus, apart from the body on the
        // root. The layer is set here explicitly and does not rely on the root's.
        Engine::GameObject* collider = Engine::GameObject::Create("Collider", root.transform());
        collider->SetLayer(kBigDynamic);
        auto* shell = collider->AddComponent<Engine::BoxCollider>();
        // A box is placed by its centre, so half the height is added to the clearance. The tank's
        // box, 1.0 high with clearance 0.4, gets its centre at 0.9 and spans 0.4 to 1.4; the
        // helicopter's, 2.2 high with none, is centred at 1.1 and rests on the origin.
        shell->SetCenter({0, clearance + size.y * 0.5f, 0});
        shell->SetSize(size);
        // 1000 points against the 300 set for a shell's blast and the 40 set for a gun hit leave
        // room for several hits before the health runs out.
        collider->AddComponent<VehicleStatus>()->Health.Setup(1000, 1000);
    }

    // The position is local to the parent, so offsets add up along nested points. Returning the
    // transform lets a call serve as the parent of the next one or lead straight to the object.
    static Engine::Transform* Point(Engine::Transform* parent, const char* name, const Engine::Vector3& at) {
        Engine::GameObject* p = Engine::GameObject::Create(name, parent);
        p->transform()->SetLocalPosition(at);
        return p->transform();
    }

    static void RegisterHelicopter() {
        Engine::Templates::Register("TestHeliController", [](Engine::GameObject& root) {
            auto* controller = root.AddComponent<Game::Vehicle::HelicopterController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
            // Only terrain counts as ground. The helicopter's own box is on kBigDynamic and must
            // stay out of this mask, or a probe downward could take the helicopter itself for the
            // ground and IsGrounded would stop meaning anything.
            controller->GroundLayerMask.value = 1 << kTerrain;
        });
        Engine::Templates::Register("TestHeliParts", [](Engine::GameObject& root) {
            auto* parts = root.AddComponent<Game::Vehicle::HelicopterSpecific>();
            // HelicopterTest counts on this second: the exit event has to arrive within the 2.6 s
            // it waits after leaving in the air.
            parts->GetOutAnimationTime = 1.0f;
            auto controller = std::make_shared<Engine::AnimatorController>("Cabin");
            controller->AddParameter("EnterIn", Engine::AnimatorControllerParameterType::Bool);
            controller->AddParameter("Open", Engine::AnimatorControllerParameterType::Trigger);
            // One state with no transitions: setting the parameters changes their values, which a
            // test can read back, but moves the animator nowhere.
            controller->AddLayer("Base Layer").AddState("Closed");
            auto* cabin = root.AddComponent<Engine::Animator>();
            cabin->SetRuntimeAnimatorController(controller);
            parts->CabinAnimator = cabin;
        });
        Engine::Templates::Register("TestHeliGun", [](Engine::GameObject& root) {
            root.AddComponent<Engine::AudioSource>();
            auto* guns = root.AddComponent<Game::Vehicle::HelicopterGunController>();
            guns->MinigunPrefab = Engine::Templates::Get("TestMinigun");
            guns->LauncherPrefab = Engine::Templates::Get("TestLauncher");
        });
        // One recipe for two templates that differ only in the cabin parts, so a difference in
        // behaviour between them comes from those parts alone.
        auto build = [](Engine::GameObject& root, bool withParts) {
            root.SetLayer(kBigDynamic);
            root.AddComponent<Engine::RigidBody>()->SetMass(2000.0f);
            auto* heli = root.AddComponent<DrivableHelicopter>();
            heli->VehicleControllerPrefab = Engine::Templates::Get("TestHeliController");
            // The field takes the component and not the object, hence GetComponent on the
            // template. For TestHeliBare it is left unset, which is the case where leaving has no
            // cabin animation to wait for.
            if (withParts)
                heli->VehicleSpecificPrefab = Engine::Templates::Get("TestHeliParts")->GetComponent<Game::Vehicle::HelicopterSpecific>();
            heli->GunController = Engine::Templates::Get("TestHeliGun");
            AddShell(root, {2.4f, 2.2f, 8.0f});
            Engine::Transform* t = root.transform();
            heli->BigBlade = Point(t, "BigBlade", {0, 2.5f, 0});
            heli->SmallBlade = Point(t, "SmallBlade", {0.3f, 1.8f, -6.0f});
            // No field is pointed at this child, unlike the blades and gun points around it, so
            // keep its name and its AudioSource as they are. The wrong-controller template in
            // HelicopterTest.cpp builds the same child.
            Point(t, "Blades", {0, 2.5f, 0})->gameObject()->AddComponent<Engine::AudioSource>();
            heli->MinigunPoint = Point(t, "MinigunPoint", {0, 0.3f, 3.5f});
            // The order in the list is the firing order: the rocket test expects left, right, then
            // left again.
            heli->RocketsPoints = {Point(t, "RocketLeft", {-1.3f, 0.6f, 1.0f}), Point(t, "RocketRight", {1.3f, 0.6f, 1.0f})};
            // At 1.6 to each side these points lie 0.4 outside the box, whose half width is 1.2.
            // Widening the box means moving them too.
            heli->VehiclePoints.EnterFromPositions = {Point(t, "EnterLeft", {-1.6f, 0, 0}), Point(t, "EnterRight", {1.6f, 0, 0})};
        };
        Engine::Templates::Register("TestHeli", [build](Engine::GameObject& root) { build(root, true); });
        Engine::Templates::Register("TestHeliBare", [build](Engine::GameObject& root) { build(root, false); });
    }

    // Wheels of a row at x, front to back.
    static std::vector<Engine::Ref<Engine::WheelCollider>> Row(Engine::Transform* wheels, float x, int count) {
        std::vector<Engine::Ref<Engine::WheelCollider>> row;
        for (int i = 0; i < count; ++i) {
            // The sign of x picks the letter, so the third wheel at x = -1.4 is named L2.
            Engine::GameObject* tire = Engine::GameObject::Create((x < 0 ? "L" : "R") + std::to_string(i), wheels);
            tire->SetLayer(kTire);
            // z runs 2, 0, -2 for three wheels, and 2, 0 for two, so the shorter row leaves the
            // rear without support. With the wheel centre at 0.55, radius 0.45 and 0.2 of
            // suspension, a fully extended wheel reaches 0.1 below the origin, and the hull box
            // starting at 0.4 is kept off the ground.
            tire->transform()->SetLocalPosition({x, 0.55f, 2.0f - 2.0f * static_cast<float>(i)});
            auto* wheel = tire->AddComponent<Engine::WheelCollider>();
            wheel->SetRadius(0.45f);
            wheel->SetSuspensionDistance(0.2f);
            wheel->SetMass(60.0f);
            row.push_back(wheel);
        }
        return row;
    }

    static void BuildTank(Engine::GameObject& root, int wheelsPerRow) {
        root.SetLayer(kBigDynamic);
        auto* hull = root.AddComponent<Engine::RigidBody>();
        hull->SetMass(2500.0f);
        // Set by hand at the height of the hull box's underside. This low centre steadies the tank
        // and does not shift with the colliders added afterwards.
        hull->SetCenterOfMass({0, 0.4f, 0});
        auto* tank = root.AddComponent<DrivableTank>();
        tank->VehicleControllerPrefab = Engine::Templates::Get("TestTankController");
        tank->GunController = Engine::Templates::Get("TestTankGun");
        tank->MaxSpeed = 60.0f;
        AddShell(root, {3.2f, 1.0f, 6.5f}, 0.4f);
        Engine::Transform* t = root.transform();
        Engine::Transform* wheels = Point(t, "Wheels", {0, 0, 0});
        tank->WheelCollidersLeft = Row(wheels, -1.4f, wheelsPerRow);
        tank->WheelCollidersRight = Row(wheels, 1.4f, wheelsPerRow);
        for (int i = 0; i < 2; ++i) {
            // The two gears per side sit at z = 2.8 and -2.8, ahead of and behind the wheels and
            // 0.2 further out. Both on a side share one name, so tell them apart by their place in
            // the list.
            tank->UselessGearTransformsLeft.push_back(Point(t, "GearL", {-1.6f, 0.6f, 2.8f - 5.6f * static_cast<float>(i)}));
            tank->UselessGearTransformsRight.push_back(Point(t, "GearR", {1.6f, 0.6f, 2.8f - 5.6f * static_cast<float>(i)}));
        }
        Engine::GameObject* tower = Engine::GameObject::Create("Tower", t);
        tower->SetLayer(kBigDynamic);
        tower->transform()->SetLocalPosition({0, 1.7f, 0});
        tower->AddComponent<Engine::BoxCollider>()->SetSize({2.0f, 0.8f, 2.4f});
        // The tower is a second rigid body, so being a child of the hull is not enough to hold it
        // in place. The hinge ties it to the hull and leaves it free to turn about the vertical
        // axis only. The body is added before the joint that needs it.
        auto* towerBody = tower->AddComponent<Engine::RigidBody>();
        towerBody->SetMass(400.0f);
        auto* hinge = tower->AddComponent<Engine::HingeJoint>();
        hinge->SetAxis(Engine::Vector3::up);
        hinge->SetConnectedBody(hull);
        tank->Tower = tower;
        Engine::Transform* barrel = Point(tower->transform(), "MainGun", {0, 0.1f, 1.2f});
        tank->MainGun = barrel->gameObject();
        // Offsets add up to 1.2 + 2.6 = 3.8 ahead of the origin. The hull box ends at 3.25, so a
        // shell starts 0.55 beyond it and does not strike its own tank.
        tank->MainGunOut = Point(barrel, "MainGunOut", {0, 0, 2.6f})->gameObject();
        tank->ExhaustGasPoint = Point(t, "Exhaust", {0.8f, 1.2f, -3.2f})->gameObject();
    }

    static void RegisterTank() {
        Engine::Templates::Register("TestTankController", [](Engine::GameObject& root) {
            auto* controller = root.AddComponent<Game::Vehicle::TankController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
            // A second AudioSource on the same object, so the two fields refer to different
            // components and each can play its own sound.
            controller->EngineRunningAudioSource = root.AddComponent<Engine::AudioSource>();
            controller->EngineRunningAudioClip = Clip("TankEngine");
        });
        Engine::Templates::Register("TestTankGun", [](Engine::GameObject& root) {
            auto* gun = root.AddComponent<Game::Vehicle::TankGunController>();
            gun->LauncherPrefab = Engine::Templates::Get("TestLauncher");
            gun->FirekickForce = 5;
        });
        Engine::Templates::Register("TestTank", [](Engine::GameObject& root) { BuildTank(root, 3); });
        // Four wheels in total against the six of TestTank, with the rest of the build identical.
        Engine::Templates::Register("TestTankTwoWheels", [](Engine::GameObject& root) { BuildTank(root, 2); });
    }

    // The mech animator's eight parameters over one idle state.
    static std::shared_ptr<Engine::AnimatorController> MechAnimator() {
        // A new controller on each call. Two floats, five triggers and one bool make up the eight,
        // and as there is only one state without transitions, animation cannot move the mech's
        // parts during a test.
        auto controller = std::make_shared<Engine::AnimatorController>("Mech");
        using P = Engine::AnimatorControllerParameterType;
        for (const char* name : {"Forward", "Turn"}) controller->AddParameter(name, P::Float);
        for (const char* name : {"Up", "Down", "Right90", "Left90", "Turn180"}) controller->AddParameter(name, P::Trigger);
        controller->AddParameter("MakeShoot", P::Bool);
        controller->AddLayer("Base Layer").AddState("Idle");
        return controller;
    }

    // Both names must belong to registered templates. The spider flag has an effect only together
    // with withAnimation, because it is stored on the component that flag adds.
    static void BuildMech(Engine::GameObject& root, const char* controllerName, const char* gunName, bool withAnimation, bool spider) {
        root.SetLayer(kBigDynamic);
        root.AddComponent<Engine::RigidBody>()->SetMass(3000.0f);
        root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(MechAnimator());
        auto* mech = root.AddComponent<DrivableMech>();
        mech->VehicleControllerPrefab = Engine::Templates::Get(controllerName);
        mech->GunControllerPrefab = Engine::Templates::Get(gunName);
        // The Animator above is added in either case; only the component driving it is optional.
        if (withAnimation) root.AddComponent<Game::Mech::MechAnimationController>()->isSpider = spider;
        AddShell(root, {2.5f, 3.5f, 2.5f});
        Engine::Transform* t = root.transform();
        // The gun and launcher points hang under this part and not under the root, so they swing
        // with it when rotatedPart turns and the shots follow the upper body.
        Engine::Transform* upper = Point(t, "Upper", {0, 3.0f, 0});
        mech->rotatedPart = upper;
        mech->LasergunPoint1 = Point(upper, "GunLeft", {-1.3f, 0, 0.8f});
        mech->LasergunPoint2 = Point(upper, "GunRight", {1.3f, 0, 0.8f});
        // Nested offsets put the muzzle at 3.0 + 0.8 = 3.8, which is 0.3 above the top of the 3.5
        // high box.
        mech->LauncherPoint1 = Point(Point(upper, "Launcher", {0, 0.8f, 0}), "LauncherMuzzle", {0, 0, 0.6f});
        mech->VehiclePoints.EnterFromPositions = {Point(t, "EnterLeft", {-2, 0, 0}), Point(t, "EnterRight", {2, 0, 0})};
    }

    static void RegisterMechs() {
        Engine::Templates::Register("TestBigfootController", [](Engine::GameObject& root) {
            auto* controller = root.AddComponent<Game::Mech::MechBigfootController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
            controller->FootStepsClip = Clip("Footsteps");
            controller->IdleClip = Clip("Idle");
            controller->StadUp = Clip("StandUp");
            controller->SitDown = Clip("SitDown");
            controller->toSideRotation = Clip("SideTurn", 0.5f);
            controller->toBackRotation = Clip("BackTurn", 0.8f);
        });
        Engine::Templates::Register("TestSpiderController", [](Engine::GameObject& root) {
            auto* controller = root.AddComponent<Game::Mech::MechSpiderController>();
            controller->EngineAudioSource = root.AddComponent<Engine::AudioSource>();
            // Static objects count as ground here as well as terrain, unlike for the helicopter.
            // The mech's own layer, kBigDynamic, is left out.
            controller->GroundMask.value = (1 << kTerrain) | (1 << kSimpleStatic);
        });
        // A function that makes builders: the outer call fixes the flag and the inner lambda is
        // what gets registered. The flag is captured by value since the builder outlives that
        // outer call.
        auto guns = [](bool limited) {
            return [limited](Engine::GameObject& root) {
                root.AddComponent<Engine::AudioSource>();
                auto* gun = root.AddComponent<Game::Mech::MechGunController>();
                gun->LimitedShotDirections = limited;
                gun->RangedWeaponPrefab = Engine::Templates::Get("TestMinigun");
                gun->LauncherPrefab = Engine::Templates::Get("TestLauncher");
            };
        };
        Engine::Templates::Register("TestMechGun", guns(false));
        Engine::Templates::Register("TestMechGunLimited", guns(true));
        Engine::Templates::Register("TestBigfoot", [](Engine::GameObject& root) {
            BuildMech(root, "TestBigfootController", "TestMechGun", true, false);
        });
        // Differs from TestBigfoot in the gun template alone, so a test can compare limited and
        // free shot directions on the same mech.
        Engine::Templates::Register("TestBigfootLimited", [](Engine::GameObject& root) {
            BuildMech(root, "TestBigfootController", "TestMechGunLimited", true, false);
        });
        Engine::Templates::Register("TestSpider", [](Engine::GameObject& root) {
            BuildMech(root, "TestSpiderController", "TestMechGun", true, true);
        });
        // Still uses the Bigfoot controller, which here has to manage without a
        // MechAnimationController beside it.
        Engine::Templates::Register("TestMechWithoutAnimation", [](Engine::GameObject& root) {
            BuildMech(root, "TestBigfootController", "TestMechGun", false, false);
        });
    }

    // Gives null when the pool hands out no object, so check the result before using it where that
    // can happen. T must be a component on the template's root. The heading is in degrees about
    // the vertical axis: 0 faces +z and 90 faces +x.
    template <typename T>
    T* Take(const char* name, const Engine::Vector3& at = {0, 0, 0}, float heading = 0.0f) {
        Engine::GameObject* taken = pools->GetFromPool(Engine::Templates::Get(name), at, Engine::Quaternion::Euler(0, heading, 0));
        return taken ? taken->GetComponent<T>() : nullptr;
    }

    // These raw pointers own nothing; the components belong to their game objects and are valid
    // only while the scene stands. The button map, by contrast, shares ownership with the input
    // manager.
    Engine::Camera* camera = nullptr;
    Game::Weapons::TargetManager* targeting = nullptr;
    Game::Character::TankControlPanel* tankPanel = nullptr;
    Game::Character::MechControlPanel* mechPanel = nullptr;
    std::map<std::string, std::shared_ptr<Engine::CrossPlatformInputManager::VirtualButton>> buttons;
};

}  // namespace VehicleTest
