/*
 * Builds the demolition derby in code: the arena, a checkpoint and two pickups, the player's car
 * and its AI rivals, the panels, the sound and an opening flight. Nearly everything that drives
 * the match is created switched off and linked to a StartDerby component, whose object is inactive
 * as well. The intro's timeline activates that object when the flight ends. RegisterTemplates has
 * to run before Build, which instantiates the wreck and the rocket hit for its pools, and the
 * intro is built last because it starts playing at once.
 */
#include "content/scenes/DerbyScene.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/scenes/SceneLighting.h"
#include "content/templates/interface/DerbyPanels.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/PackageCarTemplate.h"
#include "content/templates/vehicles/SedanModel.h"

#include "game/missions/AI_DerbyCar.h"
#include "game/missions/DerbyAudioManager.h"
#include "game/missions/DerbyCar.h"
#include "game/missions/DerbyManager.h"
#include "game/missions/EnableIntro.h"
#include "game/missions/StartDerby.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Missions::AI_DerbyCar;
using Game::Missions::DerbyAudioManager;
using Game::Missions::DerbyCar;
using Game::Missions::DerbyManager;
using Game::Vehicle::PackageCarController;
namespace M = Models;

// The walls are centred at half of this, so they stand on the floor at 0 and end at 2.5.
constexpr float kWallHeight = 2.5f;

// One palette shared by all the models here, made on the first call and kept for the life of the
// program. The material of each AddPart call is a name from this table, so renaming an entry means
// changing the parts that use it.
const M::ModelBuilder& Kit() {
    static const M::ModelBuilder kit({{"Floor", {0.36f, 0.33f, 0.29f, 1}},
                                      {"Lines", {0.85f, 0.82f, 0.70f, 1}},
                                      {"Wall", {0.75f, 0.30f, 0.12f, 1}},
                                      {"Tyres", {0.08f, 0.08f, 0.09f, 1}},
                                      {"Barrel", {0.15f, 0.35f, 0.75f, 1}},
                                      {"Ball", {0.95f, 0.95f, 0.95f, 1}},
                                      {"Gate", {1.0f, 0.80f, 0.10f, 1}},
                                      {"Health", {0.15f, 0.80f, 0.30f, 1}},
                                      {"Cross", {1.0f, 1.0f, 1.0f, 1}},
                                      {"Rocket", {0.85f, 0.15f, 0.12f, 1}},
                                      {"Wreck", {0.12f, 0.11f, 0.10f, 1}},
                                      {"Rust", {0.35f, 0.18f, 0.08f, 1}},
                                      {"Chrome", {0.70f, 0.72f, 0.75f, 1}},
                                      {"BarBack", {0.15f, 0.05f, 0.05f, 1}},
                                      {"BarFill", {0.95f, 0.25f, 0.20f, 1}}});
    return kit;
}

int Layer(const char* name) { return ProjectSettings::Layer(name); }

// --- the arena -------------------------------------------------------------------------------------------

void BuildArena() {
    GameObject* arena = GameObject::Create("DerbyArena");
    // The ground is 10 units wider than the arena, so it runs on 5 units beyond the wall line on
    // each side. Its slab is 0.5 thick and centred at -0.25, which puts the surface at y = 0.
    const float span = 2.0f * DerbyScene::kHalfSize;
    GameObject* floor = GameObject::Create("Floor", arena->transform());
    floor->SetLayer(Layer("Terrain"));
    Kit().AddPart(floor, {.name = "Ground", .position = {0, -0.25f, 0}, .size = {span + 10.0f, 0.5f, span + 10.0f},
                          .material = "Floor", .collision = M::PartCollision::Solid});
    // The ring is two flat discs: a line-coloured one 18 across and, 0.01 higher, a floor-coloured
    // one 16 across that hides its middle. What stays visible is a band 1 unit wide. The height
    // difference matters, as tops at the same level would flicker against each other.
    Kit().AddPart(floor, {.name = "CentreRing", .shape = M::PartShape::Cylinder, .position = {0, 0.01f, 0},
                          .size = {18.0f, 0.02f, 18.0f}, .material = "Lines"});
    Kit().AddPart(floor, {.name = "CentreSpot", .shape = M::PartShape::Cylinder, .position = {0, 0.02f, 0},
                          .size = {16.0f, 0.02f, 16.0f}, .material = "Floor"});

    GameObject* walls = GameObject::Create("Walls", arena->transform());
    walls->SetLayer(Layer("SimpleStaticObject"));
    // The walls are centred on the edge of the arena, so half of their thickness lies outside it.
    // The north and south ones are longer by one thickness and so reach the outer faces of the
    // side walls, which closes the corners.
    const float h = DerbyScene::kHalfSize, y = kWallHeight * 0.5f, t = 1.0f;
    const std::array<std::pair<const char*, std::pair<Vector3, Vector3>>, 4> sides{{
        {"WallNorth", {{0, y, h}, {span + t, kWallHeight, t}}},
        {"WallSouth", {{0, y, -h}, {span + t, kWallHeight, t}}},
        {"WallEast", {{h, y, 0}, {t, kWallHeight, span}}},
        {"WallWest", {{-h, y, 0}, {t, kWallHeight, span}}},
    }};
    for (const auto& [name, place] : sides)
        Kit().AddPart(walls, {.name = name, .position = place.first, .size = place.second, .material = "Wall",
                              .collision = M::PartCollision::Solid});
    // Tyre stacks in the corners: something to see the walls by.
    for (const float x : {-h + 2.0f, h - 2.0f})
        for (const float z : {-h + 2.0f, h - 2.0f})
            Kit().AddPart(walls, {.name = "TyreStack", .shape = M::PartShape::Cylinder, .position = {x, 0.6f, z},
                                  .size = {2.4f, 1.2f, 2.4f}, .material = "Tyres", .collision = M::PartCollision::Solid});

    // Barrels that crash but do not hurt, and a ball.
    GameObject* props = GameObject::Create("Props", arena->transform());
    int n = 0;
    for (const Vector3& at : {Vector3(-14, 0, 24), Vector3(14, 0, 24), Vector3(-14, 0, -22), Vector3(14, 0, -22)}) {
        GameObject* barrel = GameObject::Create("Barrel", props->transform());
        barrel->SetLayer(Layer("SmallDynamic"));
        // Half the drum's height of 1.2, so it stands on the floor and does not start sunk into
        // it.
        barrel->transform()->SetPosition(at + Vector3(0, 0.6f, 0));
        Kit().AddPart(barrel, {.name = "Drum" + std::to_string(n++), .shape = M::PartShape::Cylinder, .size = {0.9f, 1.2f, 0.9f},
                               .material = "Barrel", .collision = M::PartCollision::Solid});
        barrel->AddComponent<Engine::RigidBody>()->SetMass(60.0f);
    }
    GameObject* ball = GameObject::Create("Soccer", props->transform());
    ball->SetTag("Soccer");
    ball->SetLayer(Layer("SmallDynamic"));
    // The ball is 1.6 across, so a centre at 0.8 has it just touching the floor.
    ball->transform()->SetPosition({9.0f, 0.8f, -6.0f});
    Kit().AddPart(ball, {.name = "Ball", .shape = M::PartShape::Sphere, .size = {1.6f, 1.6f, 1.6f}, .material = "Ball",
                         .collision = M::PartCollision::Solid});
    auto* ballBody = ball->AddComponent<Engine::RigidBody>();
    ballBody->SetMass(8.0f);
    // Without some drag so light a ball would keep rolling for long after a hit.
    ballBody->SetDrag(0.3f);
}

void BuildLight() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(55.0f, -35.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetColor({1.0f, 0.93f, 0.82f, 1.0f});
    // The sun lights one side only; these colours fill the rest, from the sky above, the horizon
    // and the ground below.
    auto* lighting = sun->AddComponent<SceneLighting>();
    lighting->ambientLight = {0.42f, 0.42f, 0.46f, 1.0f};
    lighting->skyColor = {0.45f, 0.55f, 0.72f, 1.0f};
    lighting->equatorColor = {0.50f, 0.48f, 0.46f, 1.0f};
    lighting->groundColor = {0.28f, 0.25f, 0.22f, 1.0f};
}

// --- the cars ----------------------------------------------------------------------------------------------

Engine::ParticleSystem* Smoke(GameObject* car, const char* name, const Engine::Color& colour, float rate) {
    // The emitter rides on the car at the front, but its particles live in world space, so the
    // puffs trail behind a moving car instead of travelling with it. The rate sets the density: 14
    // a second with a mean life of 1.6 seconds keeps about 22 puffs in the air.
    GameObject* at = GameObject::Create(name, car->transform());
    at->transform()->SetLocalPosition({0.0f, 1.0f, 1.6f});
    auto* smoke = at->AddComponent<Engine::ParticleSystem>();
    auto& main = smoke->main();
    main.loop = true;
    main.playOnAwake = true;
    main.duration = 1.0f;
    main.startLifetime = Engine::MinMaxCurve(1.2f, 2.0f);
    main.startSpeed = Engine::MinMaxCurve(1.0f, 2.2f);
    main.startSize = Engine::MinMaxCurve(0.35f, 0.8f);
    main.startColor = Engine::MinMaxGradient(colour, colour);
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    smoke->emission().rateOverTime = rate;
    smoke->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    smoke->shape().radius = 0.3f;
    // Left inactive with playOnAwake set, so switching the object on is all it takes to start the
    // smoke.
    at->SetActive(false);
    return smoke;
}

// A body part that comes off in a hard hit: held still on the car until then, its collider off.
GameObject* Breakable(GameObject* car, const char* name, const Vector3& at, const Vector3& size, const char* material) {
    // The visible mesh is made without collision, and the box is added to the part itself, next to
    // its body. While the body is kinematic the part simply follows its parent; to fall off it
    // needs both the kinematic flag cleared and the box enabled, or it would drop through the
    // floor.
    GameObject* part = GameObject::Create(name, car->transform());
    part->SetLayer(Layer("SmallDynamic"));
    part->transform()->SetLocalPosition(at);
    Kit().AddPart(part, {.name = "Mesh", .size = size, .material = material});
    auto* box = part->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetEnabled(false);
    auto* body = part->AddComponent<Engine::RigidBody>();
    body->SetMass(15.0f);
    body->SetIsKinematic(true);
    return part;
}

// What BuildCar hands back so that Build can link the player's script and the AI scripts the same
// way. The two tyre lists run in parallel: tyreGuards[i] sits over tyres[i]. The pointers do not
// own anything; the objects belong to the scene.
struct DerbyCarBuild {
    GameObject* root = nullptr;
    PackageCarController* controller = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> tyreGuards, tyres;
    std::vector<Engine::Ref<GameObject>> breakables;
    Engine::ParticleSystem* dark = nullptr;
    Engine::ParticleSystem* white = nullptr;
};

// A derby car: the sedan on the package's controller with one solid box (so a checkpoint or a ram is met once),
// four parts to lose, two tyre guards and its smoke. Every derby car is tagged "Player": a ramming car.
DerbyCarBuild BuildCar(const std::string& name, const Engine::Color& paint, const Vector3& at, float yaw) {
    DerbyCarBuild out;
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    Vehicles::CarShape shape;
    shape.paint = paint;
    Vehicles::SedanParts parts = Vehicles::SedanModel::Build(*root, shape);
    root->SetTag("Player");
    // Removed at once and not at the end of the frame, so that the object is gone before the
    // controller and the other parts are added.
    GameObject::DestroyImmediate(parts.source);
    // The cabin's box goes too, which leaves the body box as the car's one solid shape. A model
    // without a Cabin child is simply left as it is.
    if (Engine::Transform* cabin = parts.collider->transform()->Find("Cabin")) GameObject::DestroyImmediate(cabin->gameObject());

    auto* body = root->GetComponent<Engine::RigidBody>();
    body->SetDrag(0.05f);
    body->SetAngularDrag(1.0f);
    // Sweeps the body along its path between physics steps, so a fast car does not pass through a
    // wall or another car that it would otherwise skip over.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    auto* car = root->AddComponent<PackageCarController>();
    // Relies on the order of the model's tire list: 0 and 1 are the front pair, 2 and 3 the rear
    // pair. The guards further down depend on the same order.
    for (int i = 0; i < 4; ++i) {
        GameObject* tire = parts.tires[static_cast<std::size_t>(i)];
        tire->AddComponent<Game::Vehicle::SimpleWheelController>();
        (i < 2 ? car->FrontWheels : car->RearWheels).emplace_back(tire->GetComponent<Engine::WheelCollider>());
    }
    // The player's limit; Build lowers it to 60 for the AI cars.
    car->MaxSpeed = 90.0f;
    auto* engine = root->AddComponent<Engine::AudioSource>();
    // The looped engine sound stays silent until something plays it, so a parked car makes no
    // noise during the intro.
    engine->SetPlayOnAwake(false);
    engine->SetLoop(true);
    engine->SetSpatialBlend(0.7f);
    engine->SetClip(Audio::SoundLibrary::Get("EngineGear2"));
    car->EngineAudioSource = engine;
    out.root = root;
    out.controller = car;

    // The upper edge of the car's shell. The spoiler and the mirrors are placed relative to it, so
    // they follow when the shape gets higher or lower; their X and Z places, and the whole of the
    // bull bar's, are fixed numbers.
    const float top = shape.shellBottom + shape.shellSize.y;
    out.breakables = {Breakable(root, "Spoiler", {0, top + 0.12f, -2.05f}, {1.5f, 0.12f, 0.3f}, "Chrome"),
                      Breakable(root, "BullBar", {0, 0.62f, 2.32f}, {1.4f, 0.3f, 0.16f}, "Chrome"),
                      Breakable(root, "MirrorLeft", {-1.0f, top + 0.05f, 0.75f}, {0.18f, 0.14f, 0.22f}, "Rust"),
                      Breakable(root, "MirrorRight", {1.0f, top + 0.05f, 0.75f}, {0.18f, 0.14f, 0.22f}, "Rust")};
    for (int i = 0; i < 2; ++i) {
        GameObject* tire = parts.tires[static_cast<std::size_t>(i)];
        GameObject* guard = GameObject::Create(i == 0 ? "TyreGuardLeft" : "TyreGuardRight", root->transform());
        // The guard hangs from the car and not from the tire, so it does not spin with the wheel.
        // The offset of 0.45 is along the world's up axis, which suits a car that has only been
        // turned about that axis so far.
        guard->transform()->SetPosition(tire->transform()->position() + Vector3(0, 0.45f, 0));
        guard->transform()->SetRotation(root->transform()->rotation());
        Kit().AddPart(guard, {.name = "Guard", .size = {0.30f, 0.06f, 0.8f}, .material = "Rust"});
        out.tyreGuards.emplace_back(guard->transform());
        out.tyres.emplace_back(tire->transform());
    }
    out.dark = Smoke(root, "DarkSmoke", {0.12f, 0.12f, 0.12f, 0.85f}, 14.0f);
    out.white = Smoke(root, "WhiteSmoke", {0.85f, 0.85f, 0.85f, 0.6f}, 8.0f);
    return out;
}

// The AI car's bar over its roof: "HealthBar" scales from its left end.
Engine::Transform* AiHealthBar(GameObject* car) {
    GameObject* holder = GameObject::Create("HealthBarHolder", car->transform());
    holder->transform()->SetLocalPosition({0.0f, 2.1f, 0.0f});
    Kit().AddPart(holder, {.name = "Back", .size = {1.7f, 0.16f, 0.06f}, .material = "BarBack"});
    GameObject* bar = GameObject::Create("HealthBar", holder->transform());
    // The bar's origin lies at the left end of the fill, 0.8 from the middle, and the fill is
    // shifted 0.8 back to the right. Scaling the bar in X therefore shrinks it towards the left:
    // at a scale of 0.5 the fill runs from -0.8 to 0. The small step in Z puts it in front of the
    // backing for a viewer behind the car.
    bar->transform()->SetLocalPosition({-0.8f, 0.0f, -0.04f});
    Kit().AddPart(bar, {.name = "Fill", .position = {0.8f, 0, 0}, .size = {1.6f, 0.12f, 0.06f}, .material = "BarFill"});
    return bar->transform();
}

// --- checkpoint and pickups --------------------------------------------------------------------------------

GameObject* Volume(const char* name, const char* tag, const Vector3& at, const Vector3& size) {
    // The given position is a point on the floor, not the middle of the box: the trigger is raised
    // by half its height, so one 3 units high is centred at 1.5. Signs and gates added as parts
    // are children and move along when the volume is moved.
    GameObject* volume = GameObject::Create(name);
    volume->SetTag(tag);
    volume->transform()->SetPosition(at);
    auto* trigger = volume->AddComponent<Engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetCenter({0, size.y * 0.5f, 0});
    trigger->SetSize(size);
    return volume;
}

// The result keeps the order of the input, so index i is the point at at[i], in an object named
// with the same number. An empty list gives a bare holder and no points.
std::vector<Engine::Ref<Engine::Transform>> Points(const char* holderName, const char* pointName, const std::vector<Vector3>& at) {
    GameObject* holder = GameObject::Create(holderName);
    std::vector<Engine::Ref<Engine::Transform>> points;
    for (std::size_t i = 0; i < at.size(); ++i) {
        GameObject* point = GameObject::Create(std::string(pointName) + std::to_string(i), holder->transform());
        point->transform()->SetPosition(at[i]);
        points.emplace_back(point->transform());
    }
    return points;
}

void BuildWreck(GameObject& root) {
    // Only the shell is solid. The cabin and the hood are there for the look, each tilted at its
    // own angle so that the car seems crushed, and nothing can catch on them.
    root.SetLayer(Layer("SimpleStaticObject"));
    Kit().AddPart(&root, {.name = "Shell", .shape = M::PartShape::RoundedBox, .position = {0, 0.5f, 0}, .size = {1.8f, 0.6f, 4.3f},
                          .euler = {0, 0, 4}, .material = "Wreck", .collision = M::PartCollision::Solid, .radius = 0.08f});
    Kit().AddPart(&root, {.name = "Cabin", .shape = M::PartShape::Wedge, .position = {0.1f, 1.0f, -0.3f}, .size = {1.5f, 0.4f, 2.2f},
                          .euler = {0, 0, 8}, .material = "Rust", .topFront = 0.6f, .topBack = 0.4f});
    Kit().AddPart(&root, {.name = "Hood", .position = {-0.2f, 0.86f, 1.6f}, .size = {1.5f, 0.08f, 0.9f}, .euler = {-14, 6, 0},
                          .material = "Rust"});
}

void BuildRocketHit(GameObject& root) {
    // A single flash: no steady emission, one burst of 40 sparks at time 0 and no loop. Each spark
    // lives 0.6 seconds, as long as the system's duration, so all are gone when it ends.
    auto* burst = root.AddComponent<Engine::ParticleSystem>();
    auto& main = burst->main();
    main.loop = false;
    main.duration = 0.6f;
    main.startLifetime = Engine::MinMaxCurve(0.6f);
    main.startSpeed = Engine::MinMaxCurve(3.0f, 7.0f);
    main.startSize = Engine::MinMaxCurve(0.2f, 0.5f);
    main.startColor = Engine::MinMaxGradient({1.0f, 0.6f, 0.1f, 1.0f}, {1.0f, 0.2f, 0.05f, 1.0f});
    burst->emission().rateOverTime = 0.0f;
    burst->emission().bursts = {Engine::ParticleBurst{0.0f, 40}};
}

// Ready copies of a template, inactive under their holder.
GameObject* Pool(const char* name, const char* templateName, int count) {
    GameObject* holder = GameObject::Create(name);
    for (int i = 0; i < count; ++i) {
        // The template has to be registered by now. A copy keeps its place under the holder, so
        // the holder's transform is all the derby manager needs to reach the whole pool.
        GameObject* copy = Engine::Object::Instantiate(Engine::Templates::Get(templateName), holder->transform());
        copy->SetActive(false);
    }
    return holder;
}

// --- sound ---------------------------------------------------------------------------------------------------

Engine::AudioSource* Source(GameObject* on, const char* clip = nullptr) {
    // Plain stereo sound, equally loud wherever the cars are. The clip may be left out for a
    // source that is given different clips over time.
    auto* source = on->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
    if (clip) source->SetClip(Audio::SoundLibrary::Get(clip));
    return source;
}

DerbyAudioManager* BuildAudio() {
    GameObject* object = GameObject::Create("DerbyAudio");
    auto* audio = object->AddComponent<DerbyAudioManager>();
    // Three separate sources, so a crash or a pickup sound need not take over the source that
    // counts down. Only the beep has a fixed clip; the others are given theirs from the clips
    // listed below.
    audio->beepAudioSource = Source(object, "CountdownBeep");
    audio->generalAudioSource = Source(object);
    audio->crashAudioSource = Source(object);
    audio->soccerHitClip = Audio::SoundLibrary::Get("MeleeHit");
    audio->crashHitClips = {Audio::SoundLibrary::Get("CarCrash"), Audio::SoundLibrary::Get("CarCrashStrong"),
                            Audio::SoundLibrary::Get("CarHit")};
    audio->derbyCheckPoint = Audio::SoundLibrary::Get("PickupCollectible");
    audio->derbyCheckPointEnemy = Audio::SoundLibrary::Get("Fail");
    audio->healtPickUpClip = Audio::SoundLibrary::Get("PickupHealth");
    audio->rocketPickUpClip = Audio::SoundLibrary::Get("PickupAmmo");
    return audio;
}

// --- cameras and the intro ---------------------------------------------------------------------------------

GameObject* BuildMiniMap() {
    GameObject* map = GameObject::Create("MiniMap");
    map->transform()->SetPosition({0.0f, 60.0f, 0.0f});
    map->transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = map->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the height of the view, so the map shows the arena with 2
    // units to spare at either edge. On a 16:9 screen the rectangle below is square, as 0.18 * 16
    // equals 0.32 * 9, so the sides fit as well.
    camera->SetOrthographicSize(DerbyScene::kHalfSize + 2.0f);
    // A higher depth draws the map after the main view and so on top of it, in the upper right
    // corner.
    camera->SetDepth(5.0f);
    camera->SetRect({0.80f, 0.62f, 0.18f, 0.32f});
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
    map->SetActive(false);
    return map;
}

// The intro's camera flies from high over the arena down behind the player's car; at its end the timeline
// switches on the derby's start.
GameObject* BuildIntro(GameObject* start) {
    // A black camera that fills the screen until the intro takes over.
    GameObject* preIntro = GameObject::Create("PreIntro");
    auto* preCamera = preIntro->AddComponent<Engine::Camera>();
    preCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    preCamera->SetBackgroundColor({0, 0, 0, 1});

    GameObject* intro = GameObject::Create("IntroCutScene");
    // Everything below is built under an inactive parent, so the director, which plays on awake,
    // cannot start before it has its timeline and its binding.
    intro->SetActive(false);
    GameObject* cameraObject = GameObject::Create("IntroCamera", intro->transform());
    cameraObject->SetTag("MainCamera");
    const Vector3 high(-30.0f, 30.0f, -45.0f);
    // With the player at (0, 0.05, -24) this is (0, 3.25, -32), behind and above a car that faces
    // +Z. Taking it from PlayerStart keeps the flight right if the start moves.
    const Vector3 behind = DerbyScene::PlayerStart() + Vector3(0.0f, 3.2f, -8.0f);
    cameraObject->transform()->SetPosition(high);
    // Has to follow SetPosition, as the direction is worked out from where the camera is now.
    cameraObject->transform()->LookAt(Vector3(0, 0, 0));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.45f, 0.55f, 0.72f, 1.0f});
    cameraObject->AddComponent<Engine::AudioListener>();
    // The two tweens share a length and an easing, so the camera arrives and finishes turning in
    // the same moment. The timeline below uses the same length; a different one would start the
    // derby before or after the landing.
    Engine::DOMove(cameraObject->transform(), behind, DerbyScene::IntroSeconds).SetEase(Engine::Ease::InOutSine);
    Engine::DORotate(cameraObject->transform(), {12.0f, 0.0f, 0.0f}, DerbyScene::IntroSeconds).SetEase(Engine::Ease::InOutSine);

    GameObject* titleCanvas = Engine::RectTransform::Create("IntroCanvas", intro->transform())->gameObject();
    titleCanvas->SetLayer(Layer("UI"));
    titleCanvas->AddComponent<Engine::Canvas>();
    Engine::UI::Text* title = HudCanvas::AddText(titleCanvas->transform(), "Title", "DEMOLITION DERBY", 56);
    title->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});
    title->SetColor({1.0f, 0.8f, 0.1f, 1.0f});
    // The figures in this text are written out by hand, so a change to the match rules has to be
    // repeated here.
    Engine::UI::Text* line = HudCanvas::AddText(titleCanvas->transform(), "Goal", "Capture 10 checkpoints in 1:15. Keep your car in one piece!",
                                                HudCanvas::FontSize);
    line->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 60.0f});
    Engine::UI::Text* keys = HudCanvas::AddText(titleCanvas->transform(), "Keys", "W A S D / arrows: drive", HudCanvas::SmallFontSize);
    keys->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 20.0f});

    auto timeline = Engine::TimelineAsset::Create("DerbyIntro");
    auto* track = timeline->CreateActivationTrack("DerbyStart");
    // The clip covers the last 0.05 seconds of the intro: for one of 5 seconds it would run from
    // 4.95 to 5. An activation track keeps its object off outside the clip, and the post-playback
    // state leaves it on once the timeline has stopped; without that the derby could be switched
    // off again right after it began.
    track->CreateClip(DerbyScene::IntroSeconds - 0.05, 0.05);
    track->postPlaybackState = Engine::PostPlaybackState::Active;
    auto* director = intro->AddComponent<Engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->SetExtrapolationMode(Engine::DirectorWrapMode::None);
    director->SetPlayOnAwake(true);
    director->SetGenericBinding(track, start);

    GameObject* starter = GameObject::Create("IntroStarter");
    auto* enable = starter->AddComponent<Game::Missions::EnableIntro>();
    enable->intro = intro;
    enable->preIntro = preIntro;
    // Enabled after its links are set: it shows the intro now.
    enable->SetEnabled(false);
    enable->SetEnabled(true);
    return intro;
}

}  // namespace

// Used for the car and for the end of the intro flight, so that the two stay together.
Vector3 DerbyScene::PlayerStart() { return {0.0f, 0.05f, -24.0f}; }

// The first entry is where the checkpoint stands at the beginning; the whole list goes to the
// derby manager as its spawn points.
std::vector<Vector3> DerbyScene::CheckPointPoints() {
    return {{0, 0, 6}, {-20, 0, 20}, {20, 0, 20}, {-24, 0, -4}, {24, 0, -4}, {-12, 0, -18}, {12, 0, -18}, {0, 0, 26}};
}

// Build reads this list by index: the health pickup starts at entry 4 and the rocket at entry 5.
// Reordering or shortening it moves them or breaks those lookups.
std::vector<Vector3> DerbyScene::PickupPoints() {
    return {{-28, 0, 28}, {28, 0, 28}, {-28, 0, -28}, {28, 0, -28}, {0, 0, -10}, {0, 0, 16}};
}

void DerbyScene::RegisterTemplates() {
    Engine::Templates::Register(WreckTemplate, &BuildWreck);
    Engine::Templates::Register(RocketHitTemplate, &BuildRocketHit);
}

void DerbyScene::Build() {
    BuildLight();
    BuildArena();
    DerbyAudioManager* audio = BuildAudio();

    // The checkpoint: a gate over a trigger; the pickups, each a trigger round its sign.
    GameObject* checkPoint = Volume("CheckPoint", "CheckPoint", CheckPointPoints()[0], {5.0f, 3.0f, 5.0f});
    // The posts stand at the edges of the trigger, which reaches 2.5 to each side, and the beam of
    // 5.5 ends flush with their outer faces. None of these parts is solid, so cars drive straight
    // through the gate.
    for (const float x : {-2.6f, 2.6f})
        Kit().AddPart(checkPoint, {.name = "Post", .shape = M::PartShape::Cylinder, .position = {x, 1.75f, 0},
                                   .size = {0.3f, 3.5f, 0.3f}, .material = "Gate"});
    Kit().AddPart(checkPoint, {.name = "Beam", .position = {0, 3.5f, 0}, .size = {5.5f, 0.35f, 0.35f}, .material = "Gate"});
    Kit().AddPart(checkPoint, {.name = "Pad", .shape = M::PartShape::Cylinder, .position = {0, 0.02f, 0},
                               .size = {5.0f, 0.02f, 5.0f}, .material = "Gate"});
    GameObject* health = Volume("HealthPickup", "HealthPickup", PickupPoints()[4], {2.4f, 2.4f, 2.4f});
    Kit().AddPart(health, {.name = "Box", .position = {0, 1.0f, 0}, .size = {1.1f, 1.1f, 1.1f}, .material = "Health"});
    // Both bars lie just clear of the box, whose face is at -0.55 while they begin at -0.56, so
    // the cross does not flicker into it. It is on the -Z side only.
    Kit().AddPart(health, {.name = "CrossH", .position = {0, 1.0f, -0.58f}, .size = {0.8f, 0.25f, 0.04f}, .material = "Cross"});
    Kit().AddPart(health, {.name = "CrossV", .position = {0, 1.0f, -0.58f}, .size = {0.25f, 0.8f, 0.04f}, .material = "Cross"});
    GameObject* rocket = Volume("RocketPickup", "RocketPickup", PickupPoints()[5], {2.4f, 2.4f, 2.4f});
    Kit().AddPart(rocket, {.name = "Body", .shape = M::PartShape::Capsule, .position = {0, 1.0f, 0}, .size = {0.5f, 1.6f, 0.5f},
                           .euler = {90, 0, 0}, .material = "Rocket"});

    // The car camera and the cars.
    GameObject* rig = Engine::Object::Instantiate(Engine::Templates::Get(Vehicles::PackageCarTemplate::CameraName));
    rig->SetName("DerbyCamera");
    rig->SetTag("MainCamera");
    rig->AddComponent<Engine::AudioListener>();
    auto* follow = rig->GetComponent<Game::Vehicle::PackageFollowCamera>();
    // The camera rig waits, switched off, until the derby starts. The intro camera has the same
    // tag and a listener of its own, so having both active would mean two main cameras and two
    // listeners.
    follow->SetEnabled(false);
    rig->SetActive(false);

    DerbyPanelObjects panels = DerbyPanels::Build();
    auto* derby = panels.canvas->AddComponent<DerbyManager>();
    // The spawn points are separate objects from the volumes, so moving the checkpoint or a pickup
    // to one of them leaves the list itself unchanged.
    derby->pointSpawnPoint = Points("CheckPointPoints", "Point", CheckPointPoints());
    derby->healthSpawnPoint = Points("PickupPoints", "Point", PickupPoints());
    derby->checkPoint = checkPoint->transform();
    derby->healtPickUp = health->transform();
    derby->rocketPickUp = rocket->transform();
    derby->destrutiveCar = Engine::Templates::Get(WreckTemplate);
    derby->destructiveCarHolder = Pool("WreckPool", WreckTemplate, ReadyWrecks)->transform();
    derby->redRocketHitPrefab = Engine::Templates::Get(RocketHitTemplate);
    derby->hitPrefabObjectPool = Pool("RocketHitPool", RocketHitTemplate, 2)->transform();
    derby->dam = audio;
    derby->captureText = panels.captureText;
    derby->timeText = panels.timeText;
    derby->healtDialog = panels.healthDialog;
    derby->failedDialog = panels.failedDialog;
    derby->missionCompleteDialog = panels.completeDialog;
    derby->outOfTimeDialog = panels.outOfTimeDialog;

    DerbyCarBuild player = BuildCar("PlayerCar", {0.15f, 0.40f, 0.90f, 1}, PlayerStart(), 0.0f);
    // Set for the player's car only, which is what separates it from the AI cars built by the same
    // function.
    player.controller->canControl = true;
    auto* playerCar = player.root->AddComponent<DerbyCar>();
    // Off before any link is set, and left off: the script is handed to StartDerby further down.
    // The AI cars get the same treatment, along with their controllers.
    playerCar->SetEnabled(false);
    playerCar->carController = player.controller;
    playerCar->cameraConfig = follow;
    playerCar->_derbyAudioManager = audio;
    playerCar->tyreGuards = player.tyreGuards;
    playerCar->tyres = player.tyres;
    playerCar->breakAbleObjects = player.breakables;
    playerCar->healthBar = panels.healthBar;
    playerCar->darkParticles = player.dark;
    playerCar->whiteParticles = player.white;
    // The player goes in first, so he is vehicle 0 and the AI cars follow in the order they are
    // built.
    derby->vehicles.emplace_back(player.root->transform());

    GameObject* start = GameObject::Create("DerbyStart");
    auto* starter = start->AddComponent<Game::Missions::StartDerby>();
    starter->derbyCar = playerCar;
    // Each car is turned inwards: the one at (-22, -14) has a yaw of 45 and so heads towards +X
    // and +Z. Both tables are sized by AiCarCount, so raising it calls for a new row in each.
    const std::array<std::pair<Vector3, float>, AiCarCount> aiStarts{{
        {{-22, 0.05f, -14}, 45.0f}, {{22, 0.05f, -14}, -45.0f}, {{-22, 0.05f, 18}, 135.0f}, {{22, 0.05f, 18}, -135.0f}}};
    const std::array<Engine::Color, AiCarCount> paints{{
        {0.85f, 0.20f, 0.15f, 1}, {0.95f, 0.70f, 0.10f, 1}, {0.55f, 0.25f, 0.70f, 1}, {0.20f, 0.65f, 0.35f, 1}}};
    for (int i = 0; i < AiCarCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        DerbyCarBuild ai = BuildCar("AICar" + std::to_string(i + 1), paints[index], aiStarts[index].first, aiStarts[index].second);
        // Each AI driver chases the checkpoint: the derby is a race for it, with the rams on the way.
        ai.controller->SetEnabled(false);
        // The link is to the transform, not to a position, so the AI cars follow the checkpoint
        // when it moves without being told. A stopping distance of zero keeps them from braking
        // short of the trigger.
        ai.controller->ChaseTarget = checkPoint->transform();
        ai.controller->ChaseStopDistance = 0.0f;
        ai.controller->MaxSpeed = 60.0f;
        auto* aiCar = ai.root->AddComponent<AI_DerbyCar>();
        aiCar->SetEnabled(false);
        // One component serves both links: the AI cars run on the same controller class as the
        // player, steered by its chase target.
        aiCar->carController = ai.controller;
        aiCar->carAIController = ai.controller;
        aiCar->_derbyAudioManager = audio;
        aiCar->tyreGuards = ai.tyreGuards;
        aiCar->tyres = ai.tyres;
        aiCar->breakAbleObjects = ai.breakables;
        aiCar->healthBar = AiHealthBar(ai.root);
        aiCar->darkParticles = ai.dark;
        aiCar->whiteParticles = ai.white;
        derby->vehicles.emplace_back(ai.root->transform());
        // These two lists are filled together, so the same index means the same car in both.
        starter->derbyCarScripts.emplace_back(aiCar);
        starter->rccAIController.emplace_back(ai.controller);
    }
    follow->SetTarget(player.root);

    starter->canvas = panels.canvas;
    starter->rccCamera = rig;
    starter->miniMap = BuildMiniMap();
    // Must be off before the intro is built, because BuildIntro shows the intro straight away and
    // its timeline is what turns this object on. By now all the other links of the starter are in
    // place.
    start->SetActive(false);
    starter->introCutScene = BuildIntro(start);
}

}  // namespace Content
