/*
 * Builds a playable hero with his ground and camera, and gives the tests short ways to press
 * buttons and read results. SetUp names the layers and registers the templates first, since
 * building the hero looks them up, then makes the ground, the camera and the hero, and hands him
 * to the player manager and the camera. Tests write to the static input manager, the input hub
 * reads it after a frame's physics, and the hero acts on it in the next step. That input state
 * outlives a test, so TearDown releases it.
 */
#pragma once
// A whole hero on flat ground as his template assembles him (capsule, body, animator, surface sensor, animation
// controller, weapon holder, set-up components, upgrade rows), set up by the player manager, behind a game
// camera with the third-person, dead and fly modes and the input hub. His animator plays a small controller:
// "Grounded" (standing, or running 5 m/s at Forward 1, by root motion), "Airborne", "Crouching" and "Busy" (a
// state nothing leaves).
#include "tests/game/camera/BuiltInConfigs.h"
#include "tests/game/hero/HumanRig.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/DeadCameraMode.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/EmptyCameraMode.h"
#include "game/camera/EmptyConfig.h"
#include "game/camera/FlyCameraMode.h"
#include "game/camera/FlyConfig.h"
#include "game/camera/InputManager.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/camera/ThirdPersonInput.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerInitializer.h"
#include "game/hero/PlayerSetuperHelper.h"
#include "game/hero/SurfaceSensor.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"

#include <map>
#include <memory>
#include <string>

namespace HeroTest {

using Game::Character::CharacterController::AnimationController;
using AnimState = Game::Character::CharacterController::Enums::AnimState;

// Builds the animator controller on the first call and hands the same one to every hero after
// that. The clips and states are just enough for the hero code to have parameters to write and
// states to find.
inline std::shared_ptr<Engine::AnimatorController> TestHeroController() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // Root keys are time, x, y, z. "run" moves 5 m along z in its 1 s and "stand" doesn't
        // move, so the blend at Forward 0.5 lies halfway, about 2.5 m/s.
        std::map<std::string, std::shared_ptr<Engine::AnimationClip>> clips = {
            {"stand", Engine::AnimationJson::ParseClip(R"({"name": "stand", "loop": true, "length": 1,
                "root": {"position": [[0, 0, 0, 0], [1, 0, 0, 0]]}})")},
            {"run", Engine::AnimationJson::ParseClip(R"({"name": "run", "loop": true, "length": 1,
                "root": {"position": [[0, 0, 0, 0], [1, 0, 0, 5]]}})")},
        };
        return Engine::AnimationJson::ParseController(R"({
          "name": "TestHero",
          "parameters": [{"name": "Forward", "type": "float"}, {"name": "OnGround", "type": "bool", "default": true},
                         {"name": "Jump", "type": "float"}, {"name": "Crouch", "type": "bool"}, {"name": "Turn", "type": "float"},
                         {"name": "DoMelee", "type": "bool"}, {"name": "DoSmash", "type": "bool"}, {"name": "Melee", "type": "int"},
                         {"name": "MeleeWeaponType", "type": "int"}, {"name": "MeleeWeaponAttackSpeed", "type": "float"},
                         {"name": "IdleIndex", "type": "int", "default": -1}],
          "layers": [{"name": "Base Layer", "defaultState": "Grounded", "states": [
            {"name": "Grounded",
             "motion": {"blendTree": {"name": "Run", "type": "1d", "parameter": "Forward", "children": [
               {"motion": "stand", "threshold": 0}, {"motion": "run", "threshold": 1}]}},
             "transitions": [{"to": "Airborne", "duration": 0, "conditions": [{"parameter": "OnGround", "mode": "ifNot"}]},
                             {"to": "Crouching", "duration": 0, "conditions": [{"parameter": "Crouch", "mode": "if"}]}]},
            {"name": "Crouching", "motion": "stand",
             "transitions": [{"to": "Grounded", "duration": 0, "conditions": [{"parameter": "Crouch", "mode": "ifNot"}]}]},
            {"name": "Busy", "motion": "stand"},
            {"name": "Airborne", "motion": "stand",
             "transitions": [{"to": "Grounded", "duration": 0, "conditions": [{"parameter": "OnGround", "mode": "if"}]}]}
          ]}]})",
            [clips](const std::string& name) -> std::shared_ptr<Engine::AnimationClip> {
                // Finds the clip for a name used in the JSON; a name that isn't in the map gives
                // null.
                auto it = clips.find(name);
                return it == clips.end() ? nullptr : it->second;
            });
    }();
    return controller;
}

// Makes one upgrade row: a stat and its six values. The first is the one in force for a new hero,
// as the stamina of 100 in the tests shows.
inline Game::Character::CharacterController::StatsMas StatRow(Game::Character::Stats::StatsList stat,
                                                              std::array<float, 6> values) {
    Game::Character::CharacterController::StatsMas row;
    row.stat = stat;
    row.values = values;
    return row;
}

// The base for tests that need the real player loop. After SetUp the hero stands at the origin
// facing +z, is the manager's default and has the camera on him.
class PlayerWorld : public HeroWorld {
protected:
    using CPIM = Engine::CrossPlatformInputManager;
    // A layer number, not a mask: masks are made from it as 1 << 8.
    static constexpr int kGroundLayer = 8;

    void SetUp() override {
        HeroWorld::SetUp();
        Engine::LayerMask::SetLayerName(kGroundLayer, "Terrain");
        Engine::LayerMask::SetLayerName(15, "SmallDynamic");
        // A static member keeps its value from test to test, so it is put back to -1 once the
        // layers have their names.
        Game::Character::CharacterController::Player::smallDynamicLayerNumber = -1;
        UseBuiltInCameraConfigs();
        // Both templates must be registered before BuildHero, which fetches them by name. This
        // ragdoll has no RagdollStatus.
        Engine::Templates::Register("HeroRagdoll", [](Engine::GameObject& root) { BuildRig(root, true); });
        Engine::Templates::Register("HeroWakeUp", [](Engine::GameObject& root) {
            root.AddComponent<Game::Character::CharacterController::RagdollWakeUper>();
        });
        ground = CreateObject("Ground");
        ground->SetLayer(kGroundLayer);
        auto* floor = ground->AddComponent<Engine::BoxCollider>();
        floor->SetSize({400, 1, 400});
        // The box is 1 m thick, so with its centre at -0.5 its top is exactly at y = 0, where the
        // heroes are placed.
        floor->SetCenter({0, -0.5f, 0});
        // Comes before the hero is set up because it fills in the camera manager that
        // SetCameraTarget is called on below.
        BuildCamera();
        Engine::Destroy(hero->gameObject());  // the fixture's bare hero makes way for a whole one
        hero = BuildHero("Hero", {0, 0, 0});
        players->Player = hero;
        // Makes the current player the default one, so the assignment above has to come first.
        players->SetDefualtPlayer();
        cameras->SetCameraTarget(hero->transform());
        // Past the start-up windows (the fly toggle's and the weapons' first 0.3 s, the speed check's 2 s).
        RunFor(2.0);
    }
    void TearDown() override {
        // The axes and buttons are static and would still be held in the next test.
        for (const char* axis : {"Horizontal", "Vertical"}) CPIM::SetAxis(axis, 0.0f);
        for (const char* button : {"Sprint", "Jump", "Fly", "Crouch", "Aim", "Fire", "Walk", "Reset"}) CPIM::SetButtonUp(button);
        Engine::Resources::ClearRegisteredText();
        HeroWorld::TearDown();
    }

    // Puts the input hub, three camera modes and the camera rig under one root that stays inactive
    // until everything is wired.
    void BuildCamera() {
        Engine::GameObject* root = CreateObject("GameCamera");
        // Keeps the components from starting one by one: the camera manager needs its ViewCamera
        // and its starting mode before it wakes.
        root->SetActive(false);
        auto* inputObject = Engine::GameObject::Create("CameraInput", root->transform());
        inputObject->AddComponent<Game::Character::Input::ThirdPersonInput>();
        input = inputObject->AddComponent<Game::Character::Input::InputManager>();
        auto* tp = Engine::GameObject::Create("ThirdPersonCamera", root->transform());
        // The config goes on the object before its mode; CameraSet later reads the name of the
        // current set through the mode.
        tp->AddComponent<Game::Character::Config::ThirdPersonConfigBIG>();
        thirdPerson = tp->AddComponent<Game::Character::Modes::ThirdPersonCameraModeBIG>();
        auto* dead = Engine::GameObject::Create("DeadCamera", root->transform());
        dead->AddComponent<Game::Character::Config::DeadConfig>();
        dead->AddComponent<Game::Character::Modes::DeadCameraMode>();
        auto* fly = Engine::GameObject::Create("FlyCamera", root->transform());
        fly->AddComponent<Game::Character::Config::FlyConfig>();
        flyMode = fly->AddComponent<Game::Character::Modes::FlyCameraMode>();
        auto* rig = Engine::GameObject::Create("CameraRig", root->transform());
        auto* view = Engine::GameObject::Create("MainCamera", rig->transform());
        // 2 m up and 3.5 m behind the origin, so the view starts at the hero's back.
        view->transform()->SetPosition({0, 2, -3.5f});
        cameras = rig->AddComponent<Game::Character::CameraManager>();
        cameras->ViewCamera = view->AddComponent<Engine::Camera>();
        cameras->ActivateModeOnStart = thirdPerson;
        root->SetActive(true);
    }

    // A hero as his template makes him, asleep until set up.
    Game::Character::CharacterController::Player* BuildHero(const std::string& name, const Engine::Vector3& at) {
        Engine::GameObject* root = CreateObject(name);
        // Inactive while being put together, so no component wakes before the others and its own
        // settings are there. SetActive(true) at the end starts them together.
        root->SetActive(false);
        root->transform()->SetPosition(at);
        // Not the ground layer, so the surface sensor and the controller's ground mask don't take
        // his own capsule for ground.
        root->SetLayer(11);
        auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.78f);
        auto* body = root->AddComponent<Engine::RigidBody>();
        body->SetMass(70.0f);
        // Without this the physics could tip the capsule over.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        root->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(TestHeroController());
        // The agent is off until a walk to a vehicle door needs it; left on, it would compete with
        // the controller for his position.
        root->AddComponent<Engine::NavMeshAgent>()->SetEnabled(false);
        auto* sensor = root->AddComponent<Game::Character::CharacterController::SurfaceSensor>();
        sensor->SurfaceLayerMask = 1 << kGroundLayer;
        // The check begins 0.5 m above his feet and is 0.65 m long, so it reaches 0.15 m below
        // them. A hero lifted to 2.5 m finds no ground.
        sensor->TransformPositionOffset = {0, 0.5f, 0};
        sensor->CheckingRayLenght = 0.65f;
        auto* weapons = root->AddComponent<Game::Weapons::WeaponController>();
        auto* controller = root->AddComponent<AnimationController>();
        controller->surfaceSensor = sensor;
        controller->advancedSettings.GroundLayerMask = 1 << kGroundLayer;
        controller->advancedSettings.zeroFrictionMaterial = Engine::PhysicMaterial::Create("Zero");
        controller->advancedSettings.highFrictionMaterial = Engine::PhysicMaterial::Create("High");
        auto* player = root->AddComponent<Game::Character::CharacterController::Player>();
        player->Faction = Game::Character::CharacterController::Faction::Player;
        // Health starts at 1000 and stamina at 100, the numbers behind the stamina sums in the
        // tests.
        player->stats.upgradeValues = {
            StatRow(Game::Character::Stats::StatsList::Health, {1000, 1200, 1400, 1600, 1800, 2000}),
            StatRow(Game::Character::Stats::StatsList::HealthRegeneration, {5, 8, 12, 16, 20, 25}),
            StatRow(Game::Character::Stats::StatsList::Stamina, {100, 120, 150, 180, 220, 260})};
        player->Ragdoll = Engine::Templates::Get("HeroRagdoll");
        player->RagdollWakeUper = Engine::Templates::Get("HeroWakeUp");
        BuildRig(*root, false);
        auto* initializer = root->AddComponent<Game::Character::CharacterController::PlayerInitializer>();
        auto* helper = root->AddComponent<Game::Character::CharacterController::PlayerSetuperHelper>();
        // The helper gets its links by hand before the object wakes, as they must be there when
        // the set-up uses them.
        helper->PlayerScript = player;
        helper->WeaponController = weapons;
        helper->AnimationController = controller;
        helper->Initializer = initializer;
        root->SetActive(true);
        return player;
    }

    // Goes through the hero member on every call. That member stays on the default hero after
    // SwitchPlayer, and so do this and At().
    AnimationController* Controller() const { return hero->animController.Get(); }
    Engine::Vector3 At() const { return hero->transform()->position(); }
    // The name of the settings the camera uses now, or an empty string when there is no mode or
    // the mode has no configuration.
    std::string CameraSet() const {
        const auto* mode = cameras->GetCurrentCameraMode();
        const auto* store = mode ? mode->Configuration() : nullptr;
        return store ? store->GetCurrentMode() : std::string();
    }
    // A button held for n physics steps (one frame each), then let go for one.
    void Hold(const char* button, int steps) {
        // With steps = 1 the press is read after that step's physics, so the hero acts on it in
        // the closing step, when the button is already up. A test that wants to see what follows
        // needs one more step.
        CPIM::SetButtonDown(button);
        Step(steps);
        CPIM::SetButtonUp(button);
        Step();
    }

    // Plain pointers into the scene, filled by SetUp and BuildCamera and not owned here.
    Engine::GameObject* ground = nullptr;
    Game::Character::Input::InputManager* input = nullptr;
    Game::Character::Modes::ThirdPersonCameraModeBIG* thirdPerson = nullptr;
    Game::Character::Modes::FlyCameraMode* flyMode = nullptr;
    Game::Character::CameraManager* cameras = nullptr;
};

}  // namespace HeroTest
