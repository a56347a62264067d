/*
 * Assembles a hero as a tree of objects and components, and registers two recipes for him, the
 * plain hero and the robot, under their template names. BuildHero makes the figure first, since
 * the weapons, cape, rope and hips need its bones; physics, sensors and the animation controller
 * follow, then the Player that gathers their pointers, and last the set-up components that refer
 * to all of these. The robot's recipe runs the same build with another look and then adds the
 * transformer. Materials and upgrade rows are kept in function statics, so heroes built later
 * share them with the first.
 */
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/hero/HeroOutfitRig.h"

#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/audio/SoundLibrary.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/hero/HeroAssets.h"
#include "content/templates/hero/HeroIdleVariants.h"
#include "content/templates/hero/HeroPowerKit.h"
#include "content/templates/hero/RobotForms.h"
#include "content/templates/hero/RopeVisual.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/weapons/WeaponKit.h"

#include "game/combat/powers/SuperKick.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/CloakResetter.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"
#include "game/hero/Rope.h"
#include "game/hero/PlayerInitializer.h"
#include "game/hero/PlayerSetuperHelper.h"
#include "game/hero/PlayerSurfaceSensor.h"
#include "game/vehicles/VehicleIkPoints.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/cloth/Cloth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <string_view>
#include <vector>

using Game::Character::CharacterController::CharacterSensor;
using Game::Character::CharacterController::ClimbingSensors;
using Game::Character::CharacterController::CloakResetter;
using Game::Character::CharacterController::DontGoThroughThings;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInitializer;
using Game::Character::CharacterController::PlayerSetuperHelper;
using Game::Character::CharacterController::PlayerSurfaceSensor;
using Game::Character::CharacterController::StatsMas;
using Game::Character::Stats::StatsList;

namespace Content::Hero {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace CC = Game::Character::CharacterController;

// Index 0 is the value before a step is bought and index 5 the value after the fifth, so Health
// runs from 3500 to 7000. A row written with fewer than six numbers still compiles and fills the
// rest with 0, which would wipe out the stat at the later steps.
StatsMas Row(const char* name, StatsList stat, std::array<float, 6> values) {
    StatsMas row;
    row.name = name;
    row.stat = stat;
    row.values = values;
    return row;
}

// One value serves for both sliding and resting contact, so he needs no extra push to start
// moving. The combine mode says how this value is mixed with that of the surface he touches.
std::shared_ptr<Engine::PhysicMaterial> Friction(const char* name, float friction, Engine::PhysicMaterialCombine combine) {
    auto material = Engine::PhysicMaterial::Create(name);
    material->SetDynamicFriction(friction);
    material->SetStaticFriction(friction);
    material->SetFrictionCombine(combine);
    return material;
}

// A soft dark disc on the ground under him.
GameObject* BlobShadow(Engine::Transform* parent) {
    // Drawn once, for the first shadow, and shared by the later ones; a change to this material or
    // its texture shows under each hero.
    static const std::shared_ptr<Engine::Material> material = [] {
        constexpr int size = 32;
        auto texture = std::make_shared<Engine::Texture2D>(size, size, false);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixel centres are mapped to -1 to 1: x = 0 gives -0.969 and x = 31 gives 0.969,
                // which keeps the disc centred in the texture.
                const float u = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float v = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float r = std::sqrt(u * u + v * v);
                // Darkest in the middle and fading with the square of the distance: 0.45 at r = 0,
                // about 0.34 at r = 0.5, nothing from r = 1. Without the test the corners, where r
                // reaches 1.37, would get a negative alpha.
                const float alpha = r >= 1.0f ? 0.0f : 0.45f * (1.0f - r * r);
                texture->SetPixel(x, y, Engine::Color(0.0f, 0.0f, 0.0f, alpha));
            }
        }
        texture->Apply();
        auto m = Engine::Material::Create("Unlit/Transparent");
        m->SetMainTexture(texture);
        return m;
    }();
    GameObject* shadow = Engine::CreatePrimitive(Engine::PrimitiveType::Quad);
    shadow->SetName("BlobShadow");
    shadow->transform()->SetParent(parent, false);
    // Three centimetres above his soles, so that the quad does not lie in the same plane as flat
    // ground and flicker against it.
    shadow->transform()->SetLocalPosition({0.0f, 0.03f, 0.0f});
    // A quad stands upright when made; the quarter turn about x lays it flat.
    shadow->transform()->SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    shadow->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    // The shadow is only a picture: a collider left on it would sit between his feet and the
    // ground. It goes at once, not at the end of the frame, so that no physics step meets it.
    if (auto* collider = shadow->GetComponent<Engine::Collider>()) Engine::DestroyImmediate(collider);
    shadow->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return shadow;
}

// Drops thrown up from a ring of 0.45 m around him. The system does not start by itself; once
// played it loops until it is stopped. At 30 drops a second, each living 0.4 to 0.8 s, about 18
// are in the air at a time.
Engine::ParticleSystem* Splash(Engine::Transform* parent) {
    GameObject* splash = GameObject::Create("Splash", parent);
    auto* particles = splash->AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.playOnAwake = false;
    main.loop = true;
    main.startLifetime = Engine::MinMaxCurve(0.4f, 0.8f);
    main.startSpeed = Engine::MinMaxCurve(1.0f, 2.5f);
    main.startSize = Engine::MinMaxCurve(0.08f, 0.18f);
    main.startColor = Engine::MinMaxGradient(Engine::Color(0.85f, 0.92f, 1.0f, 0.9f), Engine::Color(0.6f, 0.75f, 0.95f, 0.7f));
    main.gravityModifier = 1.0f;
    // In world space the drops stay where they were thrown while he moves on; in local space they
    // would travel along with him.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = 30.0f;
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 0.45f;
    return particles;
}

// A fully positional source that stays quiet until it is played. It has no clip yet: the caller
// sets one, as for the stamina warning, or leaves it to the code that plays through it.
Engine::AudioSource* Source(GameObject& on, float maxDistance) {
    auto* source = on.AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(1.0f);
    source->SetMaxDistance(maxDistance);
    return source;
}

// Looks through the whole tree, hidden objects included, for an exact name and gives null when
// there is none, so callers need a fallback. Each call walks all the bones again, which suits
// building but not a frame's update.
Engine::Transform* FindBone(GameObject& root, std::string_view name) {
    for (Engine::Transform* bone : root.GetComponentsInChildren<Engine::Transform>(true)) {
        if (bone->name() == name) return bone;
    }
    return nullptr;
}

// The wall sensors on his chest: rays from 1.7 m and 0.6 m up, 1 m ahead, on the climbable layers.
void ClimbSensors(GameObject& root) {
    GameObject* holder = GameObject::Create("ClimbingSensors", root.transform());
    auto* sensors = holder->AddComponent<ClimbingSensors>();
    // Sets only a point's height; both points stay on his vertical axis and turn with him as
    // children of the holder.
    auto point = [holder](const char* name, float y) {
        Engine::Transform* at = GameObject::Create(name, holder->transform())->transform();
        at->SetLocalPosition({0.0f, y, 0.0f});
        return at;
    };
    // Just under his height of 1.78 m: a wall 1 m high is met by the lower ray alone, one of 2 m
    // by both.
    sensors->TopPoint = point("TopPoint", 1.7f);
    sensors->BottomPoint = point("BottomPoint", 0.6f);
    sensors->playerTransform = root.transform();
    sensors->HookLayerMask = ProjectSettings::LayerMaskOf({"ComplexStaticObject", "ClimbWall"});
}

// A red cloth cape hanging from the cape bone, pinned along its top edge, kept off his body and restarted
// whenever he is shown.
void Cape(GameObject& model, Engine::CapsuleCollider* body) {
    Engine::Transform* bone = FindBone(model, Figures::HumanoidFigure::kCapeBone);
    // A figure without the cape bone simply gets no cape; the rest of the hero is built as usual.
    if (!bone) return;
    // 5 by 9 points make 45 vertices and 4 by 8 cells, so 64 triangles for the cloth to move.
    constexpr int columns = 5, rows = 9;
    constexpr float width = 0.42f, length = 0.62f;
    std::vector<Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // u runs from 0 to 1 across and v from 0 to 1 down the cape. The top edge is 0.42 m
            // wide and the hem 0.42 * 1.4 = 0.588 m, so the last vertex lies at (0.294, -0.62,
            // -0.02) from the bone.
            const float u = static_cast<float>(c) / (columns - 1), v = static_cast<float>(r) / (rows - 1);
            // Widening a little towards the hem.
            vertices.emplace_back((u - 0.5f) * width * (1.0f + 0.4f * v), -v * length, -0.02f * v);
            uvs.emplace_back(u, 1.0f - v);
        }
    }
    std::vector<int> triangles;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // The corners of one cell: a and b on the upper row, d and e below them. The first
            // cell has a = 0, b = 1, d = 5, e = 6 and gives the triangles 0 1 5 and 1 6 5.
            // Swapping two corners would turn the face to the other side.
            const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            // Facing back, the side the camera sees.
            triangles.insert(triangles.end(), {a, b, d, b, e, d});
        }
    }
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    // Normals are worked out from the triangles, so this has to follow both the vertices and the
    // indices.
    mesh->RecalculateNormals();
    // Child of the bone, because the vertices above are measured from it.
    GameObject* cape = GameObject::Create("Cape", bone);
    cape->SetLayer(model.layer());
    cape->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    static const std::shared_ptr<Engine::Material> red = [] {
        auto m = Engine::Material::Create("Standard");
        m->SetColor(Engine::Color(0.9f, 0.08f, 0.1f, 1.0f));
        return m;
    }();
    cape->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(red);
    auto* cloth = cape->AddComponent<Engine::Cloth>();
    cloth->SetDamping(0.3f);
    cloth->SetStretchingStiffness(0.9f);
    cloth->SetBendingStiffness(0.2f);
    // Row 0 was filled first, so the vertices 0 to 4 are the top edge. With another fill order
    // this would pin the wrong points and the cape would hang from its side or fall.
    for (int c = 0; c < columns; ++c) cloth->Pin(c, bone);
    // The cloth is held off the same capsule that physics uses for him, not off the figure's mesh.
    if (body) cloth->SetCapsuleColliders({body});
    cape->AddComponent<CloakResetter>()->cloak = cloth;
}

// The order of the steps matters: a component is handed pointers to those made before it, so
// moving a block up can leave it with a null or an undeclared variable. The look decides the
// figure's appearance and whether there is a cape; everything else is the same for both heroes.
void BuildHero(GameObject& root, const Figures::FigureLook& look) {
    using Audio::SoundLibrary;
    root.SetTag(ProjectSettings::Tag("Player"));
    root.SetLayer(ProjectSettings::Layer("Character"));
    GameObject* model = GameObject::Create("Model", root.transform());
    Figures::HumanoidFigure::Build(*model, look);
    HeroOutfitRig::Build(*model);

    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(HeroTemplate::Radius);
    capsule->SetHeight(HeroTemplate::Height);
    // With its centre at half the height, 0.89 m, the capsule's lowest point is at y = 0, which
    // makes the root's origin the place of his soles. The shadow, the sensors and the heights
    // below count from there.
    capsule->SetCenter({0.0f, HeroTemplate::Height * 0.5f, 0.0f});
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(HeroTemplate::Mass);
    // Contacts must not tip him over; with rotation frozen, only code turns him.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    // Physics moves in fixed steps; interpolation fills in the frames between them, so he does not
    // judder on screen.
    body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    // Sweeps his path between steps, so that at high speed he does not pass through a thin wall.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    // The hero's own animator plays his controller on the figure's bones (it takes the figure's avatar when he
    // is set up).
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(Animation::HumanoidClips::Hero());
    auto* walker = root.AddComponent<Engine::NavMeshAgent>();
    walker->SetAgentTypeID(ProjectSettings::AgentType("Humanoid"));
    walker->SetSpeed(2.0f);
    // The agent may plan a way but not move or turn the transform itself; otherwise it and the
    // rigid body would pull him to two places at once.
    walker->SetUpdatePosition(false);
    walker->SetUpdateRotation(false);
    // Off from the start: an enabled agent would hold him to the navigation mesh while he is under
    // the player's control.
    walker->SetEnabled(false);

    auto* steps = Source(root, 30.0f);
    // The warning gets a source on its own child, so that its loop and its shorter range of 10 m
    // stay apart from the footsteps on the root.
    GameObject* breath = GameObject::Create("StaminaWarning", root.transform());
    auto* warning = Source(*breath, 10.0f);
    warning->SetClip(SoundLibrary::Get("StaminaWarning"));
    warning->SetLoop(true);

    auto* surface = root.AddComponent<PlayerSurfaceSensor>();
    // Water is in this mask but not in the controller's GroundLayerMask below: the sensor can meet
    // a water surface that does not count as ground to stand on.
    surface->SurfaceLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "ClimbWall",
                                                              "Water", "BigDynamic"});
    // From knee height to a little below the soles: ground within 0.15 m counts as under the feet.
    surface->TransformPositionOffset = {0.0f, 0.5f, 0.0f};
    surface->CheckingRayLenght = 0.65f;

    GameObject* sensorObject = GameObject::Create("CharacterSensor", root.transform());
    sensorObject->SetLayer(ProjectSettings::Layer("Character"));
    sensorObject->SetTag(ProjectSettings::Tag("Player"));
    // The sphere reaches from 0.3 m below his soles to 2.1 m above them. As a trigger it reports
    // what enters without pushing it; a solid sphere this wide would keep him 1.2 m away from
    // walls.
    auto* trigger = sensorObject->AddComponent<Engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(1.2f);
    trigger->SetCenter({0.0f, 0.9f, 0.0f});
    sensorObject->AddComponent<CharacterSensor>();

    GameObject::Create("SuperKick", root.transform())->AddComponent<Game::Character::SuperKick>();
    // Armed before the controller and the Player are added, since both are handed this weapon
    // controller.
    Game::Weapons::WeaponController* weapons = Weapons::WeaponKit::Arm(root, *model, nullptr);

    auto* controller = root.AddComponent<CC::AnimationController>();
    controller->surfaceSensor = surface;
    controller->characterModel = model;
    controller->weaponController = weapons;
    // The same two material objects for each hero; changing their friction at run time would
    // change it for all who use them.
    controller->advancedSettings.zeroFrictionMaterial = HeroTemplate::ZeroFriction();
    controller->advancedSettings.highFrictionMaterial = HeroTemplate::HighFriction();
    controller->advancedSettings.GroundLayerMask =
        ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "ClimbWall", "BigDynamic"});
    // Upright his capsule stands on his soles.
    controller->verticalCapsule = {0.0f, HeroTemplate::Height * 0.5f, 0.0f};
    // A jump lands as fast as it took off: below the 10 m/s at which a landing hurts.
    controller->jumpPower = 9.5f;
    // Ground and obstacles: his vault looks for walls in it, and whoever fights him finds the ground under him in it.
    controller->obstaclesLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "ClimbWall"});
    // The same two layers as the climbing sensors' HookLayerMask, so a new climbable layer has to
    // be added in both places.
    controller->wallsLayerMask = ProjectSettings::LayerMaskOf({"ComplexStaticObject", "ClimbWall"});
    controller->dragLayerMask = ProjectSettings::LayerMaskOf({"SmallDynamic", "BigDynamic", "VehicleBody", "Character", "BigBreakables"});
    controller->doNotShootThroughThisLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject"});
    controller->staminaCost = 10.0f;
    ClimbSensors(root);
    Engine::Transform* hand = FindBone(*model, "mixamorig:RightHand");
    // The rope runs from his right hand; a figure without that bone falls back to the root, so the
    // rope still has a transform to start from.
    controller->rope = RopeVisual::Build(root.transform(), hand ? hand : root.transform());
    if (look.cape) Cape(*model, capsule);

    // Added once the controller, capsule, body, agent, weapons and sound sources exist, because
    // the lines below store pointers to all of them.
    auto* hero = root.AddComponent<Player>();
    hero->Faction = CC::Faction::Player;
    hero->rootModel = model;
    // Templates are looked up by name while a hero is being built, not when his recipe is
    // registered, so this one, the wake-up template and the driver status must be registered
    // before the first hero is made.
    hero->Ragdoll = Engine::Templates::Get(HeroOutfitRig::kRagdollTemplate);
    hero->RagdollWakeUper = Engine::Templates::Get(RagdollWakeUperName);
    hero->footStepSource = steps;
    // The same source as for the footsteps: a clip or volume set through one field is heard
    // through the other too.
    hero->AudioSource = steps;
    hero->footsteps = {SoundLibrary::Get("FootstepConcrete"), SoundLibrary::Get("FootstepGrass")};
    hero->SwimSplashes = {SoundLibrary::Get("SwimSplash"), SoundLibrary::Get("FootstepWater")};
    hero->FlySounds = {SoundLibrary::Get("FlyWind")};
    hero->StaminaAduioSource = warning;
    hero->WaterEffect = Splash(root.transform());
    hero->shadowObjectP = BlobShadow(root.transform());
    hero->animController = controller;
    hero->weaponController = weapons;
    hero->collider = capsule;
    hero->rigidbody = body;
    hero->agent = walker;
    hero->BlockedLayerMask = ProjectSettings::LayerMaskOf({"SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
    // Seated he is hit through his driver status; off a motorbike his hips go back to where they stand.
    hero->DriverStatusPrefab = Engine::Templates::Get(HeroDriverStatusName);
    // The resting position is read here, while the figure still stands as built; read later it
    // could be a pose from an animation or a seat. Without hips neither field is set.
    if (Engine::Transform* hips = model->transform()->Find("mixamorig:Hips")) {
        hero->hipsNew1 = hips;
        hero->origHipLoc = hips->localPosition();
    }
    // A motorcycle hands its seat and limb points to him as he takes it; astride, his hips follow the seat.
    auto* riderPoints = root.AddComponent<Game::Vehicle::VehicleIkPoints>();
    riderPoints->animator = root.GetComponent<Engine::Animator>();
    // Takes what the hips search above has stored, so it must stay after that block.
    riderPoints->hips = hero->hipsNew1;
    controller->PlayerIKPoints = riderPoints;
    // Shots at him are aimed 1.4 m above his soles, at the chest of a man of 1.78 m, rather than
    // at his feet.
    hero->SetNPCShootVectorOffset({0.0f, 1.4f, 0.0f});
    hero->stats.upgradeValues = HeroTemplate::UpgradeRows();
    // The sensor was made before the Player, so its pointer back to him can only be filled in now.
    surface->player = hero;
    root.AddComponent<DontGoThroughThings>();
    HeroPowerKit::Build(root, *model);

    // These two only hold references to what is already on the hero, and so come last.
    auto* initializer = root.AddComponent<PlayerInitializer>();
    initializer->PlayerAm = controller;
    initializer->PlayerWc = weapons;
    initializer->PlayerStatus = hero;
    initializer->WaterSensor = surface;
    auto* helper = root.AddComponent<PlayerSetuperHelper>();
    helper->PlayerScript = hero;
    helper->WeaponController = weapons;
    helper->AnimationController = controller;
    helper->Initializer = initializer;
}

// The robot hero: the hero in steel plating who folds into the robot car at the Action control.
void BuildRobotHero(GameObject& root) {
    // Has to run first: it adds the Player and sets the rootModel that the transformer is given
    // below.
    BuildHero(root, RobotForms::Look());
    auto* hero = root.GetComponent<Player>();
    hero->IsTransformer = true;
    hero->Transformer = RobotForms::Build(root, hero->rootModel.Get(), Vehicles::CarTemplates::RobotCar, true);
}

}  // namespace

// Rows differ in kind: Health holds plain amounts, Top speed starts at 1, the defences start at 0.
// The numbers rise with each step except in Bullet scatter, 1 down to 0.5, and Fast-fly stamina, 3
// down to 1, where less is better.
const std::vector<StatsMas>& HeroTemplate::UpgradeRows() {
    static const std::vector<StatsMas> rows = {
        Row("Health", StatsList::Health, {3500, 4000, 4600, 5300, 6100, 7000}),
        Row("Health regeneration", StatsList::HealthRegeneration, {5, 8, 12, 16, 20, 25}),
        Row("Stamina", StatsList::Stamina, {100, 120, 150, 180, 220, 260}),
        Row("Stamina regeneration", StatsList::StaminaRegeneration, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}),
        Row("Top speed", StatsList::DrivingMaxSpeed, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f}),
        Row("Acceleration", StatsList::CarAcceleration, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f}),
        Row("Melee damage", StatsList::MeleeWeaponDamage, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}),
        Row("Melee speed", StatsList::MeleeWeaponAttackSpeed, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Row("Bullet scatter", StatsList::ScatterBullets, {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}),
        Row("Super-fly speed", StatsList::SuperFlySpeedMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Row("Fast-fly stamina", StatsList::SuperFlySprintStaminaCost, {3, 2.6f, 2.2f, 1.8f, 1.4f, 1}),
        Row("Explosion damage", StatsList::ExplosionDamageMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Row("Explosion force", StatsList::ExplosionForceMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}),
        Row("Bullet defence", StatsList::BulletsDefence, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}),
        Row("Energy defence", StatsList::EnergyDefence, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}),
        Row("Explosion defence", StatsList::ExplosionsDefence, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}),
        Row("Health drops", StatsList::HealthPickupChance, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f}),
        Row("Armour drops", StatsList::BodyArmorPickupChance, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f}),
    };
    return rows;
}

// Minimum takes the lower of the two values in a contact, so 0 against a floor of 0.6 gives 0 and
// he glides along walls instead of sticking to them.
const std::shared_ptr<Engine::PhysicMaterial>& HeroTemplate::ZeroFriction() {
    static const std::shared_ptr<Engine::PhysicMaterial> material = Friction("ZeroFriction", 0.0f, Engine::PhysicMaterialCombine::Minimum);
    return material;
}

// Maximum takes the higher value, so 1 against a slippery 0.2 gives 1 and he stays put on a slope.
const std::shared_ptr<Engine::PhysicMaterial>& HeroTemplate::HighFriction() {
    static const std::shared_ptr<Engine::PhysicMaterial> material = Friction("HighFriction", 1.0f, Engine::PhysicMaterialCombine::Maximum);
    return material;
}

// Must run before anyone asks for either hero by name. The helpers register first, then the two
// recipes that make use of them.
void HeroTemplate::Register() {
    HeroPowerKit::Register();
    HeroOutfitRig::RegisterTemplates();
    HeroIdleVariants::RegisterBehaviours();
    // The lambda supplies the look that BuildHero needs besides the root, and makes it anew each
    // time the recipe runs. BuildRobotHero picks its own look and can be registered directly.
    Engine::Templates::Register(kName, [](GameObject& root) { BuildHero(root, Figures::FigureLooks::Hero()); });
    Engine::Templates::Register(kRobotName, &BuildRobotHero);
}

}  // namespace Content::Hero
