/*
 * Builds a melee arena with one fighter and four enemies and connects them through events. The
 * fighter is built first, then the enemies, and Wire subscribes each enemy to the fighter's hit,
 * trajectory and counter events, adding a flash and a camera impulse to the hit. At run time
 * FreeFlowInput turns buttons into calls on the fighter, and the handlers pass his locked target
 * on to every enemy. The references are filled in here by hand, so a new enemy has to go through
 * both BuildEnemy and Wire.
 */
#include "content/scenes/FreeFlowScene.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"
#include "content/scenes/SceneLighting.h"

#include "game/camera/Controls.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/combat/powers/SimpleHeroicAction.h"
#include "game/combat/samples/AttackTrailController.h"
#include "game/combat/samples/CombatScript.h"
#include "game/combat/samples/DebugRestarter.h"
#include "game/combat/samples/EnemyDetection.h"
#include "game/combat/samples/EnemyManager.h"
#include "game/combat/samples/EnemyScript2.h"
#include "game/combat/samples/ParticleSystemScript.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TrailRenderer.h"

#include <array>
#include <string>
#include <vector>

using Game::Weapons::AttackTrailController;
using Game::Weapons::CombatScript;
using Game::Weapons::EnemyDetection;
using Game::Weapons::EnemyScript2;
using Game::Enemy::HumanoidStatusNPC;
using Game::Weapons::ParticleSystemScript;
using Game::Character::CharacterController::SimpleHeroicAction;

using Game::Weapons::DebugRestarter;
using Game::Weapons::EnemyManager;

using Game::Character::Controls;
using Game::Character::CharacterController::HitEntity;

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

void BuildFloor() {
    GameObject* floor = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    floor->SetName("Floor");
    // The cube is 1 high and centred at -0.5, which puts the floor's top at y = 0, the height the
    // characters are placed at.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({40, 1, 40});
    floor->SetLayer(ProjectSettings::Layer("Terrain"));
    if (auto* renderer = floor->GetComponent<Engine::MeshRenderer>())
        renderer->material()->SetColor({0.33f, 0.36f, 0.40f, 1.0f});
    // A ring marks where the fight stays.
    GameObject* ring = Engine::CreatePrimitive(Engine::PrimitiveType::Cylinder);
    ring->SetName("Ring");
    // Raised slightly so that its top doesn't coincide with the floor's and flicker.
    ring->transform()->SetPosition({0, 0.005f, 0});
    ring->transform()->SetLocalScale({12, 0.005f, 12});
    // The ring is only a mark: without its collider nothing can catch on its edge.
    if (auto* collider = ring->GetComponent<Engine::Collider>()) GameObject::Destroy(collider);
    if (auto* renderer = ring->GetComponent<Engine::MeshRenderer>())
        renderer->material()->SetColor({0.45f, 0.22f, 0.18f, 1.0f});
}

void BuildLight() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetColor({1.0f, 0.95f, 0.86f, 1.0f});
    auto* lighting = sun->AddComponent<SceneLighting>();
    lighting->ambientLight = {0.40f, 0.42f, 0.48f, 1.0f};
    lighting->skyColor = {0.30f, 0.40f, 0.58f, 1.0f};
    lighting->equatorColor = {0.42f, 0.44f, 0.50f, 1.0f};
    lighting->groundColor = {0.25f, 0.24f, 0.22f, 1.0f};
}

void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // From 6.5 up and 10.5 back, a 28 degree tilt brings the middle of the view to the floor near
    // z = 1.7, a little past the fighter's start at the origin.
    camera->transform()->SetPosition({0, 6.5f, -10.5f});
    camera->transform()->SetRotation(Engine::Quaternion::Euler(28.0f, 0.0f, 0.0f));
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.16f, 0.18f, 0.24f, 1.0f});
    auto* shake = camera->AddComponent<Engine::CameraShake>();
    shake->SetTraumaDecay(1.5f);
}

// A burst of sparks, not looping: the enemies' wind-up warning and the blows' flash.
Engine::ParticleSystem* Burst(GameObject& on, const Engine::Color& color, float lifetime) {
    auto* particles = on.AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    // The system stays silent until something plays it; each play then gives a single burst.
    main.playOnAwake = false;
    main.loop = false;
    main.duration = lifetime;
    // At speeds of 1.5 to 3.5, a spark living 0.35 s flies about 0.5 to 1.2 m from where it
    // started.
    main.startLifetime = Engine::MinMaxCurve(lifetime);
    main.startSpeed = Engine::MinMaxCurve(1.5f, 3.5f);
    main.startSize = Engine::MinMaxCurve(0.06f, 0.14f);
    main.startColor = Engine::MinMaxGradient(color, color);
    // Sparks already in the air keep their place in the world when the object carrying them moves,
    // as the warning does with its enemy.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // No steady stream: all 24 sparks come from the one burst at time 0.
    particles->emission().rateOverTime = 0.0f;
    particles->emission().bursts = {Engine::ParticleBurst{0.0f, 24}};
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    particles->shape().radius = 0.2f;
    return particles;
}

// Gives null when there is no animator, so the caller has to accept an empty bone.
Engine::Transform* Bone(Engine::Animator* animator, Engine::HumanBodyBones bone) {
    return animator ? animator->GetBoneTransform(bone) : nullptr;
}

// Puts the player's character together at the origin and returns the combat script, which the
// scene then wires to the enemies and the input. The figure has to be built before anything else
// that uses the animator, since the controller, the combat script and the four limb bones all
// depend on it.
CombatScript* BuildFighter() {
    GameObject* root = GameObject::Create("Fighter");
    root->SetLayer(ProjectSettings::Layer("Character"));
    Figures::HumanoidFigure::Build(*root, Figures::FigureLooks::Hero());
    auto* animator = root->GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared(kFreeFlowFighterController));
    // The dashes move him, not the clips.
    animator->SetApplyRootMotion(false);
    auto* status = root->AddComponent<HitEntity>();
    // Fighter and enemies share the "Character" layer, so the faction is what tells them apart.
    status->Faction = Game::Character::CharacterController::Faction::Player;

    auto* impulse = GameObject::Create("ImpulseSource", root->transform())->AddComponent<Engine::CameraShakeImpulseSource>();
    GameObject* detector = GameObject::Create("EnemyDetection", root->transform());
    // Lifted from the feet to body height.
    detector->transform()->SetLocalPosition({0, 1, 0});

    auto* fighter = root->AddComponent<CombatScript>();
    fighter->animator = animator;
    fighter->impulseSource = impulse;
    fighter->attackCooldown = 0.8f;
    // This mask lets through the fighter's own layer as well as the enemies'.
    detector->AddComponent<EnemyDetection>()->layerMask = ProjectSettings::LayerMaskOf({"Character"});

    // The trail rides on the striking limb.
    GameObject* trailObject = GameObject::Create("AttackTrail", root->transform());
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(0.18f);
    // The trail narrows from 0.12 to nothing while its colour fades from 0.9 alpha to 0, so it has
    // no hard end.
    trail->SetStartWidth(0.12f);
    trail->SetEndWidth(0.0f);
    trail->SetStartColor({1.0f, 0.85f, 0.4f, 0.9f});
    trail->SetEndColor({1.0f, 0.5f, 0.2f, 0.0f});
    auto* trails = root->AddComponent<AttackTrailController>();
    trails->trail = trail;
    // All four limbs are handed over, so the trail can be moved to whichever one strikes.
    trails->rightHand = Bone(animator, Engine::HumanBodyBones::RightHand);
    trails->leftHand = Bone(animator, Engine::HumanBodyBones::LeftHand);
    trails->rightFoot = Bone(animator, Engine::HumanBodyBones::RightFoot);
    trails->leftFoot = Bone(animator, Engine::HumanBodyBones::LeftFoot);

    // The fighter's target finder.
    auto* finder = root->AddComponent<SimpleHeroicAction>();
    finder->player = root->transform();
    finder->hOwner_ = status;
    // Wide enough to take in every enemy from the start: the farthest begins 4.5 from the fighter.
    finder->detectRadius = 14.0f;
    finder->detectLayerMask = ProjectSettings::LayerMaskOf({"Character"});
    // G opens the weapon panel on the desktop: the blast has its own key.
    finder->hitKey = Engine::KeyCode::V;
    return fighter;
}

// Makes one enemy under the given parent. The index counts from 0 but the names from 1, so index 0
// becomes "Enemy1"; it also picks the figure's look, starting over when there are more enemies
// than variants.
EnemyScript2* BuildEnemy(GameObject& parent, int index, const Vector3& at) {
    GameObject* root = GameObject::Create("Enemy" + std::to_string(index + 1), parent.transform());
    root->SetLayer(ProjectSettings::Layer("Character"));
    root->transform()->SetPosition(at);
    Figures::HumanoidFigure::Build(*root, Figures::FigureLooks::Gang(index % Figures::FigureLooks::kGangVariants));
    auto* animator = root->GetComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Animation::HumanoidClips::Shared(kFreeFlowEnemyController));
    // Its character controller moves it; the walk and run clips only show it.
    animator->SetApplyRootMotion(false);
    auto* controller = root->AddComponent<Engine::CharacterController>();
    controller->SetRadius(0.3f);
    controller->SetHeight(1.78f);
    // Half of the 1.78 height, so the capsule's bottom sits at the root's origin, at the feet.
    controller->SetCenter({0, 0.89f, 0});
    // Three blows of the fighter's 25 fell it, as its three hits do (a hit entity loses twice a blow).
    auto* status = root->AddComponent<HumanoidStatusNPC>();
    status->Faction = Game::Character::CharacterController::Faction::Gang;
    status->Health.Setup(150.0f, 150.0f);
    status->Ragdollable = false;

    GameObject* warning = GameObject::Create("CounterParticle", root->transform());
    // Just above the top of the 1.78 capsule, so the warning shows over the head.
    warning->transform()->SetLocalPosition({0, 1.9f, 0});
    auto* enemy = root->AddComponent<EnemyScript2>();
    enemy->animator = animator;
    enemy->characterController = controller;
    enemy->counterParticle = Burst(*warning, {1.0f, 0.9f, 0.2f, 1.0f}, 0.35f);
    return enemy;
}

// Subscribes every enemy to the fighter's three events and adds one more handler for the effects
// of a hit. The handlers hold references, not bare pointers, and test them on each call, because
// an event may be raised after one of the objects is gone.
void Wire(CombatScript* fighterScript, const std::vector<EnemyScript2*>& enemies, ParticleSystemScript* flash) {
    Engine::Ref<CombatScript> fighter = fighterScript;
    Engine::Ref<ParticleSystemScript> hitFlash = flash;
    for (EnemyScript2* enemyScript : enemies) {
        Engine::Ref<EnemyScript2> enemy = enemyScript;
        fighterScript->allEnemies.emplace_back(enemyScript->transform());
        // Each enemy hears of each hit, whoever it was aimed at, and gets the locked target to
        // compare with itself. The target is read when the event is raised, not when the handler
        // is added, so a change of target needs no new wiring.
        fighterScript->OnHit += [fighter, enemy] {
            if (fighter && enemy) enemy->OnPlayerHit(fighter->lockedTarget.Get());
        };
        fighterScript->OnTrajectory += [fighter, enemy] {
            if (fighter && enemy) enemy->OnPlayerTrajectory(fighter->lockedTarget.Get());
        };
        fighterScript->OnCounterAttack += [fighter, enemy] {
            if (fighter && enemy) enemy->OnPlayerCounter(fighter->lockedTarget.Get());
        };
    }
    // Subscribed once, outside the loop, so a hit gives one flash and one impulse instead of four.
    fighterScript->OnHit += [fighter, hitFlash] {
        if (!fighter) return;
        Engine::Transform* target = fighter->lockedTarget.Get();
        // 1.2 above the target's feet, on the upper body. With no locked target the flash is
        // skipped, but the camera impulse below still goes out.
        if (target && hitFlash) hitFlash->PlayParticleAtPosition(target->position() + Vector3::up * 1.2f);
        if (auto* impulse = fighter->impulseSource.Get()) impulse->GenerateImpulse();
    };
}

}  // namespace

// Polls the buttons each frame and passes them on. Press and release are reported separately, so
// the combat script can tell a tap from a hold.
void FreeFlowInput::Update() {
    if (CombatScript* script = fighter.Get()) {
        // Either the Fire button or the left mouse button will do, and both going down in the same
        // frame still make a single call.
        if (Controls::GetButtonDown(Controls::Fire) || Engine::Input::GetMouseButtonDown(0)) script->attackButtonPressed();
        if (Controls::GetButtonUp(Controls::Fire) || Engine::Input::GetMouseButtonUp(0)) script->attackButtonReleased();
        if (Controls::GetButtonDown(Controls::Jump)) script->OnCounter();
    }
    // Kept outside the fighter's block, so a restart still works when there is no fighter.
    if (DebugRestarter* restart = restarter.Get(); restart && Controls::GetButtonDown(Controls::Reset)) restart->OnRestart();
}

// Creates everything in the order the links need: Wire takes the finished fighter and all the
// enemies, and the input object comes last because it points at the fighter.
void BuildFreeFlowScene() {
    BuildLight();
    BuildFloor();
    BuildCamera();
    CombatScript* fighter = BuildFighter();

    GameObject* director = GameObject::Create("Enemies");
    // One enemy straight ahead, one on each side and one behind to the right, all between 4.3 and
    // 4.5 from the fighter.
    static constexpr std::array<Vector3, 4> kPlaces = {Vector3{0, 0, 4.5f}, Vector3{4, 0, 2}, Vector3{-4, 0, 2},
                                                       Vector3{2.5f, 0, -3.5f}};
    std::vector<EnemyScript2*> enemies;
    for (std::size_t i = 0; i < kPlaces.size(); ++i)
        enemies.push_back(BuildEnemy(*director, static_cast<int>(i), kPlaces[i]));
    // Added after the loop, when all four enemies are already children of this object.
    auto* manager = director->AddComponent<EnemyManager>();
    fighter->enemyManager = manager;

    GameObject* flashObject = GameObject::Create("HitFlash");
    // The particle system goes on first, so it is already there when the script that plays it is
    // added to the same object.
    Burst(*flashObject, {1.0f, 0.95f, 0.8f, 1.0f}, 0.3f);
    Wire(fighter, enemies, flashObject->AddComponent<ParticleSystemScript>());

    GameObject* input = GameObject::Create("FreeFlowInput");
    auto* actions = input->AddComponent<FreeFlowInput>();
    actions->fighter = fighter;
    actions->restarter = input->AddComponent<DebugRestarter>();
}

}  // namespace Content
