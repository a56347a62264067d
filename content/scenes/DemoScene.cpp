#include "content/scenes/DemoScene.h"

#include "content/ProjectSettings.h"
#include "content/city/StepPlate.h"
#include "content/scenes/SceneLighting.h"

#include "game/city/npc/EntityManager.h"
#include "game/hero/Human.h"
#include "game/tools/demo/CaveWorm.h"
#include "game/tools/demo/Zombie.h"
#include "game/tools/demo/ZombieHUD.h"
#include "game/tools/demo/ZombieSpawner.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Content {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Human;

void DemoHealthLog::Update() {
    untilNext_ -= Engine::Time::deltaTime();
    if (untilNext_ > 0.0f) return;
    untilNext_ = 1.0f;
    auto* entity = GetComponent<Game::Character::CharacterController::HitEntity>();
    if (!entity || entity->Health.Current == lastLogged_) return;
    lastLogged_ = entity->Health.Current;
    Engine::Log::Info("Demo humanoid health: {:.0f}", lastLogged_);
}

namespace {

// A capsule body of that colour whose capsule mesh stands on the ground.
GameObject* Capsule(GameObject& root, const Engine::Color& color, float height) {
    GameObject* body = Engine::CreatePrimitive(Engine::PrimitiveType::Capsule);
    body->SetName("Body");
    body->transform()->SetParent(root.transform(), false);
    body->transform()->SetLocalPosition({0, height * 0.5f, 0});
    body->transform()->SetLocalScale({height * 0.4f, height * 0.5f, height * 0.4f});
    if (auto* collider = body->GetComponent<Engine::Collider>()) GameObject::Destroy(collider);
    if (auto* renderer = body->GetComponent<Engine::MeshRenderer>()) renderer->material()->SetColor(color);
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->SetCenter({0, height * 0.5f, 0});
    capsule->SetHeight(height);
    return body;
}

void EnemyBody(GameObject& root, float height, const Engine::Color& color) {
    root.SetLayer(ProjectSettings::Layer("Character"));
    Capsule(root, color, height);
    // Moved by their own logic, never part of the navmesh.
    root.AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* agent = root.AddComponent<Engine::NavMeshAgent>();
    agent->SetAgentTypeID(ProjectSettings::AgentType("Humanoid"));
}

void RegisterTemplates() {
    Engine::Templates::Register("DemoZombie", [](GameObject& root) {
        EnemyBody(root, 1.8f, {0.36f, 0.52f, 0.30f, 1.0f});
        root.AddComponent<Engine::Animator>();
        auto* zombie = root.AddComponent<Game::Character::Extras::Zombie>();
        zombie->Health.Setup(100, 100);
    });
    Engine::Templates::Register("DemoWorm", [](GameObject& root) {
        EnemyBody(root, 0.8f, {0.55f, 0.36f, 0.42f, 1.0f});
        root.AddComponent<Engine::Animation>();
        auto* worm = root.AddComponent<Game::Character::Extras::CaveWorm>();
        worm->ClipIdle = "Idle";
        worm->ClipMove = "Move";
        worm->ClipAttack = "Attack";
        worm->ClipDead = "Dead";
        worm->Health.Setup(100, 100);
    });
}

void BuildFloor() {
    GameObject* floor = GameObject::Create("NavmeshFloor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->SetLayer(ProjectSettings::Layer("Terrain"));
    floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    GameObject* look = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    look->SetName("Look");
    look->transform()->SetParent(floor->transform(), false);
    look->transform()->SetLocalScale({60, 1, 60});
    if (auto* collider = look->GetComponent<Engine::Collider>()) GameObject::Destroy(collider);
    if (auto* renderer = look->GetComponent<Engine::MeshRenderer>())
        renderer->material()->SetColor({0.32f, 0.34f, 0.36f, 1.0f});
}

void BuildLightAndCamera() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    auto* lighting = sun->AddComponent<SceneLighting>();
    lighting->ambientLight = {0.40f, 0.42f, 0.48f, 1.0f};
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 14, -18});
    camera->transform()->SetRotation(Engine::Quaternion::Euler(35.0f, 0.0f, 0.0f));
    auto* view = camera->AddComponent<Engine::Camera>();
    view->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    view->SetBackgroundColor({0.16f, 0.18f, 0.24f, 1.0f});
}

Human* BuildHumanoid() {
    GameObject* root = GameObject::Create("DemoHumanoid");
    root->SetTag(ProjectSettings::Tag("Player"));
    root->SetLayer(ProjectSettings::Layer("Character"));
    Capsule(*root, {0.25f, 0.45f, 0.85f, 1.0f}, 1.8f);
    // Kinematic, so that the start trigger hears him.
    auto* body = root->AddComponent<Engine::RigidBody>();
    body->SetIsKinematic(true);
    auto* human = root->AddComponent<Human>();
    human->Health.Setup(10000, 10000);
    root->AddComponent<DemoHealthLog>();
    Game::Character::Extras::EntityManager::Instance().RegisterPlayer(human);
    return human;
}

void BuildSpawner() {
    GameObject* spawnerObject = GameObject::Create("ZombieSpawner");
    spawnerObject->transform()->SetPosition({0, 0, 22});
    auto* spawner = spawnerObject->AddComponent<Game::Character::Demo::ZombieSpawner>();
    spawner->zombie = Engine::Templates::Get("DemoZombie");
    spawner->worm = Engine::Templates::Get("DemoWorm");
    GameObject::Create("ZombieHUD")->AddComponent<Game::Character::Demo::ZombieHUD>();

    GameObject* start = GameObject::Create("HellTrigger");
    auto* volume = start->AddComponent<Engine::BoxCollider>();
    volume->SetSize({3, 3, 3});
    volume->SetCenter({0, 1.5f, 0});
    volume->SetIsTrigger(true);
    auto* plate = start->AddComponent<City::StepPlate>();
    plate->target = spawnerObject;
    plate->message = "SpawnHellOnce";
}

}  // namespace

std::vector<Engine::SceneLoadStep> MakeDemoSteps() {
    return {{"level",
             [] {
                 RegisterTemplates();
                 BuildFloor();
                 BuildLightAndCamera();
                 BuildSpawner();
                 BuildHumanoid();
                 return true;
             }},
            {"navigation", [] {
                 return Engine::NavigationSystem::Get().PrepareSceneLoad(Engine::SceneManager::GetBuildingScene());
             }}};
}

}  // namespace Content
