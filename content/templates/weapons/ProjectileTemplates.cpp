#include "content/templates/weapons/ProjectileTemplates.h"

#include "content/ProjectSettings.h"
#include "content/templates/combat/DamageAreas.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/combat/effects/EffectAreaProjectile.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/BallisticProjectile.h"
#include "game/combat/weapons/HomingProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <string>

namespace Content::Weapons {

namespace {

using Content::Models::ModelBuilder;
using Content::Models::PartShape;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Casing", {0.55f, 0.58f, 0.52f, 1}},
                                   {"Warhead", {0.75f, 0.2f, 0.12f, 1}},
                                   {"Grenade", {0.24f, 0.3f, 0.18f, 1}},
                                   {"Toxic", {0.45f, 0.75f, 0.15f, 1}},
                                   {"Missile", {0.85f, 0.86f, 0.88f, 1}}});
    return kit;
}

// What the shot is and does; the damages are the template's until a launcher passes its own.
struct ShotRow {
    float radius;  // of the sphere that touches things
    bool gravity;
    float explosionRange, explosionDamage, explosionForce, hitDamage;
    Color flame;  // the trail's colour at the tail
    float trailWidth, trailTime;
};

// A rocket sets any car going up; a grenade or a missile takes a good part of one.
constexpr ShotRow kRocketShot{0.15f, false, 5.0f, 700.0f, 1500.0f, 60.0f, {1.0f, 0.4f, 0.05f, 1}, 0.16f, 0.3f};
constexpr ShotRow kGrenadeShot{0.1f, true, 4.0f, 300.0f, 1200.0f, 30.0f, {0.9f, 0.9f, 0.8f, 1}, 0.05f, 0.25f};
// Its cloud does the harm: a small blast.
constexpr ShotRow kToxicShot{0.1f, true, 2.5f, 80.0f, 400.0f, 15.0f, {0.6f, 0.95f, 0.3f, 1}, 0.05f, 0.25f};
constexpr ShotRow kMissileShot{0.15f, false, 4.5f, 400.0f, 0.0f, 60.0f, {0.5f, 0.8f, 1.0f, 1}, 0.14f, 0.45f};

// The body the shooter pushes, the touching sphere, the flame trail shown while the shot flies, and the blast.
// The body is not swept: a swept shot stops just short of a parked car's body and hangs there untouching. At
// 40 m/s a rocket moves 0.8 m a step, less than a person and its own sphere are across together.
void Shot(GameObject& root, Game::Weapons::Projectile& shot, const ShotRow& row) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(1.0f);
    body->SetUseGravity(row.gravity);
    root.AddComponent<Engine::SphereCollider>()->SetRadius(row.radius);

    GameObject* trail = GameObject::Create("Trail", root.transform());
    auto* strip = trail->AddComponent<Engine::TrailRenderer>();
    strip->SetTime(row.trailTime);
    strip->SetMinVertexDistance(0.2f);
    strip->SetStartWidth(row.trailWidth);
    strip->SetEndWidth(0.0f);
    strip->SetStartColor({1.0f, 0.85f, 0.35f, 1.0f});
    strip->SetEndColor({row.flame.r, row.flame.g, row.flame.b, 0.0f});
    trail->SetActive(false);
    shot.Trail = trail;

    shot.ExplosionPrefab = Engine::Templates::Get(ProjectileTemplates::kExplosion);
    shot.ExplosionRange = row.explosionRange;
    shot.ExplosionDamage = row.explosionDamage;
    shot.ExplosionForce = row.explosionForce;
    shot.ProjectileDamage = row.hitDamage;
}

// The blast of every shot, a pool of its own: the values a shot passes stay on the pooled blast, and the cars'
// blasts keep theirs. Buildings and the ground shield what stands behind them; the fireball is the cars'.
void Blast(GameObject& root) {
    auto* blast = root.AddComponent<Game::Effects::Explosion>();
    blast->AffectedLayerMask = ProjectSettings::LayerMaskOf(
        {"Default", "Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic", "BigBreakables"});
    blast->ExplosionBlockerLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    blast->ExplosionFxPrefab = Engine::Templates::Get("CarExplosionFx");
    blast->MaxForce = 1200.0f;
    blast->ChangeHumanOnRagdoll = true;
    blast->SmallFire = Engine::Templates::Get("CarFire");
}

// Grey smoke left in the world along the path, a puff every 30 cm, rising and spreading.
void Smoke(GameObject& root) {
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.loop = true;
    main.playOnAwake = false;
    main.duration = 1.0f;
    main.startLifetime = Engine::MinMaxCurve(1.0f, 1.6f);
    main.startSpeed = Engine::MinMaxCurve(0.1f, 0.4f);
    main.startSize = Engine::MinMaxCurve(0.25f, 0.45f);
    main.startColor = Engine::MinMaxGradient(Color{0.75f, 0.75f, 0.75f, 0.6f}, Color{0.55f, 0.55f, 0.58f, 0.7f});
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 300;
    particles->emission().rateOverTime = Engine::MinMaxCurve(0.0f);
    particles->emission().rateOverDistance = Engine::MinMaxCurve(3.0f);
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    particles->shape().radius = 0.05f;
    auto& size = particles->sizeOverLifetime();
    size.enabled = true;
    size.size = Engine::MinMaxCurve(1.0f, Engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 3.0f}});
    auto& colour = particles->colorOverLifetime();
    colour.enabled = true;
    Engine::Gradient fade;
    fade.SetKeys({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    colour.color = Engine::MinMaxGradient(fade);
}

void Rocket(GameObject& root) {
    auto* rocket = root.AddComponent<Game::Weapons::BallisticProjectile>();
    Shot(root, *rocket, kRocketShot);
    Kit().AddPart(&root, {.name = "Casing", .shape = PartShape::Cylinder, .size = {0.1f, 0.5f, 0.1f},
                          .euler = {90, 0, 0}, .material = "Casing"});
    Kit().AddPart(&root, {.name = "Warhead", .shape = PartShape::Capsule, .position = {0, 0, 0.25f},
                          .size = {0.1f, 0.2f, 0.1f}, .euler = {90, 0, 0}, .material = "Warhead"});
    for (int i = 0; i < 2; ++i) {
        Kit().AddPart(&root, {.name = i == 0 ? "FinsH" : "FinsV", .position = {0, 0, -0.2f},
                              .size = i == 0 ? Vector3(0.24f, 0.01f, 0.1f) : Vector3(0.01f, 0.24f, 0.1f),
                              .material = "Casing"});
    }
    rocket->DetachedTrail = Engine::Templates::Get("RocketSmoke")->GetComponent<Engine::ParticleSystem>();
    rocket->DetachedTrailLifeTime = 1.8f;
}

void Grenade(GameObject& root) {
    Shot(root, *root.AddComponent<Game::Weapons::BallisticProjectile>(), kGrenadeShot);
    Kit().AddPart(&root, {.name = "Shell", .shape = PartShape::Capsule, .size = {0.09f, 0.16f, 0.09f},
                          .euler = {90, 0, 0}, .material = "Grenade"});
}

void ToxicGrenade(GameObject& root) {
    auto* grenade = root.AddComponent<Game::Weapons::EffectAreaProjectile>();
    Shot(root, *grenade, kToxicShot);
    grenade->AreaEffectPrefab = Engine::Templates::Get(std::string(Combat::DamageAreas::kToxicCloud));
    Kit().AddPart(&root, {.name = "Shell", .shape = PartShape::Capsule, .size = {0.09f, 0.16f, 0.09f},
                          .euler = {90, 0, 0}, .material = "Toxic"});
}

void HomingMissile(GameObject& root) {
    auto* missile = root.AddComponent<Game::Weapons::HomingProjectile>();
    Shot(root, *missile, kMissileShot);
    // Up 3 and ahead 2 of the muzzle first: clear of the shooter and of what stands round him.
    missile->FirstPoint = Vector3(0, 3, 2);
    missile->Speed = 20.0f;
    missile->rigidbody = root.GetComponent<Engine::RigidBody>();
    missile->sphereCollider = root.GetComponent<Engine::SphereCollider>();
    missile->sphereCollider->SetEnabled(false);
    Kit().AddPart(&root, {.name = "Body", .shape = PartShape::Capsule, .size = {0.12f, 0.7f, 0.12f},
                          .euler = {90, 0, 0}, .material = "Missile"});
    Kit().AddPart(&root, {.name = "Wings", .position = {0, 0, -0.15f}, .size = {0.4f, 0.01f, 0.15f},
                          .material = "Missile"});
}

// A thin bright beam in the world's axes; its tracer sets the points.
void LaserLine(GameObject& root) {
    auto* line = root.AddComponent<Engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetStartWidth(0.06f);
    line->SetEndWidth(0.04f);
    line->SetStartColor({0.75f, 1.0f, 1.0f, 1.0f});
    line->SetEndColor({0.2f, 0.85f, 1.0f, 0.8f});
    line->SetPositionCount(0);
}

}  // namespace

void ProjectileTemplates::RegisterTemplates() {
    Engine::Templates::Register(kExplosion, Blast);
    Engine::Templates::Register("RocketSmoke", Smoke);
    Engine::Templates::Register(kRocket, Rocket);
    Engine::Templates::Register(kGrenade, Grenade);
    Engine::Templates::Register(kHomingMissile, HomingMissile);
    Engine::Templates::Register(kToxicGrenade, ToxicGrenade);
    Engine::Templates::Register(kLaserLine, LaserLine);
}

}  // namespace Content::Weapons
