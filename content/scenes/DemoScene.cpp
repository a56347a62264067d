/*
 * Builds the demo level in code and gives it to the loader as two steps, the world first and then
 * its navmesh. The enemy templates are registered before the spawner, which looks them up by name,
 * and the humanoid is made before the step that adds the waypoint driver to him. He starts at the
 * origin, inside the step plate whose message goes to the spawner. While the level runs,
 * DemoHealthLog reads his health and passes it to the health bar as a percentage.
 */
#include "content/scenes/DemoScene.h"

#include "content/ProjectSettings.h"
#include "content/city/StepPlate.h"
#include "content/scenes/SceneLighting.h"

#include "game/city/npc/EntityManager.h"
#include "game/hero/Human.h"
#include "game/tools/debug/DriverDebug.h"
#include "game/tools/debug/SmoothFollow2.h"
#include "game/tools/debug/TheZShotCamera.h"
#include "game/tools/debug/simpleCar.h"
#include "game/tools/demo/AIController.h"
#include "game/tools/demo/CaveWorm.h"
#include "game/tools/demo/DummyPlayer.h"
#include "game/tools/demo/HealthBar.h"
#include "game/tools/demo/HelpScreen.h"
#include "game/tools/demo/RTSProjector.h"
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
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Projector.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Human;

// The countdown starts at zero and lastLogged_ at -1, so the first frame reports the starting
// health at once. The timer is rearmed before the entity is looked up, so an object without one is
// asked again a second later, not on every frame.
void DemoHealthLog::Update() {
    untilNext_ -= Engine::Time::deltaTime();
    if (untilNext_ > 0.0f) return;
    untilNext_ = 1.0f;
    auto* entity = GetComponent<Game::Character::CharacterController::HitEntity>();
    if (!entity || entity->Health.Current == lastLogged_) return;
    lastLogged_ = entity->Health.Current;
    Engine::Log::Info("Demo humanoid health: {:.0f}", lastLogged_);
    // The bar takes a percentage: 7500 of 10000 gives 75. A maximum of zero gives an empty bar
    // instead of a division by zero, and a scene without a bar still gets its log line.
    if (auto* bar = Game::Character::Extras::HealthBar::Instance.Get())
        bar->SetHealth(entity->Health.Max > 0.0f ? 100.0f * lastLogged_ / entity->Health.Max : 0.0f);
}

namespace {

// A capsule body of that colour whose capsule mesh stands on the ground.
GameObject* Capsule(GameObject& root, const Engine::Color& color, float height) {
    // The mesh is a child, so it can be scaled without scaling the collider and the logic on the
    // root. Half the height as scale fits a primitive two units tall: at 1.8 the centre and the Y
    // scale are both 0.9, so the feet are at 0 and the head at 1.8.
    GameObject* body = Engine::CreatePrimitive(Engine::PrimitiveType::Capsule);
    body->SetName("Body");
    body->transform()->SetParent(root.transform(), false);
    body->transform()->SetLocalPosition({0, height * 0.5f, 0});
    body->transform()->SetLocalScale({height * 0.4f, height * 0.5f, height * 0.4f});
    // The primitive's own collider goes, so that the one added to the root below is the only solid
    // shape here. That one keeps its default radius, since only its centre and height are set.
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

// The names registered here are the ones BuildSpawner passes to Templates::Get, so they must
// change together, and this has to run first.
void RegisterTemplates() {
    Engine::Templates::Register("DemoZombie", [](GameObject& root) {
        EnemyBody(root, 1.8f, {0.36f, 0.52f, 0.30f, 1.0f});
        root.AddComponent<Engine::Animator>();
        auto* zombie = root.AddComponent<Game::Character::Extras::Zombie>();
        zombie->Health.Setup(100, 100);
    });
    Engine::Templates::Register("DemoWorm", [](GameObject& root) {
        EnemyBody(root, 0.8f, {0.55f, 0.36f, 0.42f, 1.0f});
        // The worm is driven by the Animation component and is told its clips by name; the zombie
        // gets an Animator and no names.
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
    // A slab one unit thick, centred at -0.5, has its top at exactly y = 0, the height the rest of
    // the scene is placed against. It reaches 30 units from the origin each way, which keeps the
    // spawner at z = 22 over the floor.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->SetLayer(ProjectSettings::Layer("Terrain"));
    floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    GameObject* look = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    look->SetName("Look");
    look->transform()->SetParent(floor->transform(), false);
    look->transform()->SetLocalScale({60, 1, 60});
    // The unscaled parent already has a collider of the full size; with this one left on, the
    // floor would be solid twice.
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
    // A hundred times an enemy's 100, so single hits barely move the bar: a loss of 50 takes it
    // from 100 to 99.5.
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
    // Three units high and centred at 1.5, the box rests on the floor and rises to 3, so it
    // encloses the whole 1.8 capsule standing at the origin.
    volume->SetSize({3, 3, 3});
    volume->SetCenter({0, 1.5f, 0});
    volume->SetIsTrigger(true);
    auto* plate = start->AddComponent<City::StepPlate>();
    // The plate knows the spawner only as an object and a message name; the compiler cannot check
    // the string, so renaming the handler means changing it here too.
    plate->target = spawnerObject;
    plate->message = "SpawnHellOnce";
}

// The test car on its four wheels, a chase camera trailing it, the orbit shot around it and a driver marker.
// The two rig cameras run but do not render: the scene's view stays the main camera's.
void BuildTestRigs() {
    GameObject* car = GameObject::Create("TestCar");
    // The wheel centres start 0.6 above the floor and the wheels have a radius of 0.35, so the car
    // begins with a gap of 0.25 below it instead of inside the floor.
    car->transform()->SetPosition({-14, 0.6f, -6});
    car->AddComponent<Engine::RigidBody>()->SetMass(800);
    auto* hull = car->AddComponent<Engine::BoxCollider>();
    hull->SetSize({1.8f, 0.8f, 4.0f});
    hull->SetCenter({0, 0.4f, 0});
    GameObject* look = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    look->SetName("Look");
    look->transform()->SetParent(car->transform(), false);
    look->transform()->SetLocalPosition({0, 0.4f, 0});
    look->transform()->SetLocalScale({1.8f, 0.8f, 4.0f});
    if (auto* collider = look->GetComponent<Engine::Collider>()) GameObject::Destroy(collider);
    if (auto* renderer = look->GetComponent<Engine::MeshRenderer>())
        renderer->material()->SetColor({0.85f, 0.55f, 0.15f, 1.0f});
    auto* driving = car->AddComponent<Game::Tools::simpleCar>();
    for (const Vector3 at : {Vector3(-0.8f, 0, 1.4f), Vector3(0.8f, 0, 1.4f), Vector3(-0.8f, 0, -1.4f),
                             Vector3(0.8f, 0, -1.4f)}) {
        GameObject* wheelObject = GameObject::Create("Wheel", car->transform());
        wheelObject->transform()->SetLocalPosition(at);
        auto* wheel = wheelObject->AddComponent<Engine::WheelCollider>();
        wheel->SetRadius(0.35f);
        wheel->SetSuspensionDistance(0.2f);
        // The sign of z sorts the wheels: the two at 1.4 steer and the two at -1.4 drive. Each
        // wheel also brakes, so each is in two lists.
        if (at.z > 0) driving->steerWheels.push_back(wheel);
        else driving->powerWheels.push_back(wheel);
        driving->brakeWheels.push_back(wheel);
    }

    GameObject* follow = GameObject::Create("FollowCamera");
    follow->AddComponent<Engine::Camera>()->SetEnabled(false);
    follow->AddComponent<Game::Tools::SmoothFollow2>()->target = car->transform();

    GameObject* pivot = GameObject::Create("OrbitPivot");
    // The pivot starts on the car and the camera hangs from it at a fixed offset, so turning the
    // pivot swings the camera on a circle of radius 8, 3 units higher up.
    pivot->transform()->SetPosition(car->transform()->position());
    GameObject* orbitCamera = GameObject::Create("OrbitCamera", pivot->transform());
    orbitCamera->transform()->SetLocalPosition({0, 3, -8});
    orbitCamera->AddComponent<Engine::Camera>()->SetEnabled(false);
    auto* shot = pivot->AddComponent<Game::Tools::TheZShotCamera>();
    shot->target = car->transform();
    shot->cameraT = orbitCamera->transform();
    shot->pivot = pivot->transform();
    shot->rotationSpeed = 20;
    shot->moveSpeed = 0.2f;
    shot->distantSpeed = 0.3f;

    GameObject* driver = GameObject::Create("Driver", car->transform());
    driver->transform()->SetLocalPosition({-0.4f, 1.0f, 0});
    GameObject* marker = GameObject::Create("DriverMarker", car->transform());
    marker->transform()->SetLocalPosition({-0.4f, 1.0f, 0});
    // Inactive while the component is added and linked, so DriverDebug cannot be running with an
    // empty target; switching the object back on lets it start with the link in place.
    marker->SetActive(false);
    marker->AddComponent<Game::Tools::DriverDebug>()->target = driver->transform();
    marker->SetActive(true);
}

// The waypoint marker (a ring projected down onto the humanoid's start), a plain body for the camera modes, and
// the waypoint driver on the humanoid.
void BuildDemoCharacters(Human& humanoid) {
    GameObject* markerObject = GameObject::Create("RTSProjector");
    markerObject->transform()->SetPosition({0, 5, 0});
    // Turned 90 degrees about X, the projector looks straight down from 5 units up. The far plane
    // of 8 reaches past the floor; one shorter than 5 would leave no ring at all.
    markerObject->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* projector = markerObject->AddComponent<Engine::Projector>();
    auto ring = Engine::Material::Create("Projector/Decal");
    ring->SetMainTexture(Engine::GeneratedTextures::Ring(128, 0.7f));
    projector->SetMaterial(ring);
    projector->SetFarClipPlane(8);
    // The argument is a bit mask, not a layer index, hence the shift: layer 8 would give 256.
    projector->SetIgnoreLayers(1 << ProjectSettings::Layer("Character"));
    auto* marker = markerObject->AddComponent<Game::Character::Extras::RTSProjector>();
    marker->AnimTimeout = 1.0f;
    marker->Distance = 5.0f;
    marker->FovMax = 30.0f;
    marker->FovMin = 15.0f;
    // Starts at the wide end of the marker's range. From 5 units up, 30 degrees cover 2 * 5 * tan
    // 15 = 2.7 units of floor, and 15 degrees cover about 1.3.
    projector->SetFieldOfView(marker->FovMax);

    GameObject* dummy = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    dummy->SetName("DummyPlayer");
    dummy->transform()->SetPosition({12, 0.5f, -6});
    if (auto* renderer = dummy->GetComponent<Engine::MeshRenderer>())
        renderer->material()->SetColor({0.7f, 0.7f, 0.75f, 1.0f});
    dummy->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    dummy->AddComponent<Game::Character::CharacterController::DummyPlayer>();

    humanoid.gameObject()->AddComponent<Game::Character::CharacterController::AIController>();
}

// The help box (H) and the health bar, drawn as panels of one canvas.
void BuildPanels() {
    using Engine::UI::DefaultControls;
    const auto& resources = DefaultControls::StandardResources();
    GameObject* canvas = DefaultControls::CreateCanvas("DemoCanvas");

    GameObject* box = DefaultControls::CreatePanel(resources, canvas->transform());
    box->SetName("HelpBox");
    box->GetComponent<Engine::UI::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.78f});
    GameObject* label = DefaultControls::CreateText(resources, box->transform(), "");
    auto* labelRect = label->GetComponent<Engine::RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetOffsetMin({10, 4});
    labelRect->SetOffsetMax({-10, -4});
    label->GetComponent<Engine::UI::Text>()->SetColor({0.92f, 0.93f, 0.95f, 1.0f});
    auto* help = GameObject::Create("HelpScreen")->AddComponent<Game::Character::Demo::HelpScreen>();
    help->guiPos = {16, 0};
    help->box = box->GetComponent<Engine::RectTransform>();
    help->text = label->GetComponent<Engine::UI::Text>();

    GameObject* empty = DefaultControls::CreateImage(resources, canvas->transform());
    empty->SetName("HealthBarEmpty");
    empty->GetComponent<Engine::RectTransform>()->SetSizeDelta({220, 18});
    empty->GetComponent<Engine::UI::Image>()->SetColor({0.25f, 0.08f, 0.08f, 0.9f});
    GameObject* full = DefaultControls::CreateImage(resources, empty->transform());
    full->SetName("HealthBarFull");
    auto* fullRect = full->GetComponent<Engine::RectTransform>();
    // Stretched over its parent with no size difference, the fill is as big as the empty bar. The
    // health shows as the filled share of the image, so its rectangle need not change.
    fullRect->SetAnchorMin({0, 0});
    fullRect->SetAnchorMax({1, 1});
    fullRect->SetSizeDelta({0, 0});
    auto* fill = full->GetComponent<Engine::UI::Image>();
    fill->SetColor({0.85f, 0.18f, 0.16f, 1.0f});
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    auto* bar = GameObject::Create("HealthBar")->AddComponent<Game::Character::Extras::HealthBar>();
    bar->PosX = 16;
    bar->PosY = 250;
    bar->fill = fill;
    bar->SetHealth(100);
}

}  // namespace

std::vector<Engine::SceneLoadStep> MakeDemoSteps() {
    return {{"level",
             [] {
                 RegisterTemplates();
                 BuildFloor();
                 BuildLightAndCamera();
                 BuildSpawner();
                 Human* humanoid = BuildHumanoid();
                 BuildTestRigs();
                 BuildDemoCharacters(*humanoid);
                 BuildPanels();
                 return true;
             }},
            {"navigation", [] {
                 // A step of its own, after the level, because the navmesh is prepared for the
                 // scene being built and needs the floor in it by now. What the call returns is
                 // the result of the step.
                 return Engine::NavigationSystem::Get().PrepareSceneLoad(Engine::SceneManager::GetBuildingScene());
             }}};
}

}  // namespace Content
