/*
 * Builds vehicle smoke, fire, sparks and explosions out of two particle helpers: AddPlume for
 * columns that loop and AddBurst for particles thrown out once. RegisterTemplates binds each
 * effect to the name it is looked up by, and the blast template points to the fireball and fire
 * templates through those names. BuildExplosionSFX reuses the same fireball for a scene object
 * whose emitters wait to be played.
 */
#include "content/templates/effects/VehicleEffects.h"

#include "content/ProjectSettings.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/effects/ExplosionSFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/ParticleSystem.h"

namespace Content::Effects {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MinMaxCurve;
using Engine::MinMaxGradient;
using Engine::ParticleSystem;

// Filled by position in the constants below, so a field added or moved here shifts their values.
// Here grow is the size factor reached at the end of a particle's life, not a speed: kSmokeLow
// starts at up to 0.5 and ends at up to 0.5 * 3.0 = 1.5.
struct Plume {
    const char* name;
    Color from, to;             // start colours
    Color end;                  // colour at the end of a particle's life (faded out)
    float rate, lifetime, speed, size, grow, radius, angle;
    float rise;                 // upward drift, m/s
};

// A looping column of particles rising from the object (smoke, flames).
ParticleSystem* AddPlume(GameObject* go, const Plume& p) {
    auto* particles = go->AddComponent<ParticleSystem>();
    auto& main = particles->main();
    main.loop = true;
    main.duration = 2.0f;
    main.startLifetime = MinMaxCurve(p.lifetime * 0.7f, p.lifetime);
    main.startSpeed = MinMaxCurve(p.speed * 0.6f, p.speed);
    main.startSize = MinMaxCurve(p.size * 0.7f, p.size);
    main.startRotation = MinMaxCurve(0.0f, 360.0f);
    main.startColor = MinMaxGradient(p.from, p.to);
    // Simulated in the world, so smoke already given off stays behind when the vehicle drives on.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // Room to spare for the present plumes: the densest, kSmokeBlack, has about 24 * 3.5 = 84
    // particles alive at most. A higher rate or a longer life has to keep rate times lifetime
    // under this cap.
    main.maxParticles = 200;
    particles->emission().rateOverTime = p.rate;
    auto& shape = particles->shape();
    shape.shapeType = Engine::ParticleSystemShapeType::Cone;
    shape.angle = p.angle;
    shape.radius = p.radius;
    auto& velocity = particles->velocityOverLifetime();
    velocity.enabled = true;
    velocity.y = p.rise;
    // The drift is in world axes, so the plume rises straight up even from a car that is tilted or
    // on its roof.
    velocity.space = Engine::ParticleSystemSimulationSpace::World;
    auto& size = particles->sizeOverLifetime();
    size.enabled = true;
    // A factor on the start size over the particle's life; above 1 the plume spreads, as the smoke
    // does, and below 1 it tapers, as the flames do with 0.3.
    size.size = MinMaxCurve(1.0f, Engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, p.grow}});
    auto& colour = particles->colorOverLifetime();
    colour.enabled = true;
    Engine::Gradient fade;
    // Opacity falls slowly to 0.8 at 60% of the life and then runs out to 0, so particles thin out
    // instead of vanishing at full strength.
    fade.SetKeys({{Color::white, 0.0f}, {p.end, 1.0f}}, {{1.0f, 0.0f}, {0.8f, 0.6f}, {0.0f, 1.0f}});
    colour.color = MinMaxGradient(fade);
    particles->rotationOverLifetime().enabled = true;
    particles->rotationOverLifetime().z = MinMaxCurve(-40.0f, 40.0f);
    return particles;
}

// From one smoke stage to the next the rate goes 6, 14, 24 and the rise 0.6, 0.9, 1.3, while the
// colour darkens; keep these steps apart so the damage stages can be told from each other.
const Plume kSmokeLow{"Smoke", {0.80f, 0.80f, 0.80f, 0.5f}, {0.65f, 0.65f, 0.68f, 0.6f}, {0.7f, 0.7f, 0.7f, 1}, 6, 2.5f, 0.6f, 0.5f, 3.0f, 0.2f, 12, 0.6f};
const Plume kSmokeMedium{"Smoke", {0.45f, 0.45f, 0.46f, 0.7f}, {0.30f, 0.30f, 0.32f, 0.8f}, {0.4f, 0.4f, 0.4f, 1}, 14, 3.0f, 0.8f, 0.7f, 3.5f, 0.25f, 15, 0.9f};
const Plume kSmokeBlack{"Smoke", {0.12f, 0.11f, 0.11f, 0.85f}, {0.05f, 0.05f, 0.05f, 0.95f}, {0.15f, 0.14f, 0.14f, 1}, 24, 3.5f, 1.0f, 0.9f, 4.0f, 0.3f, 15, 1.3f};
// Short-lived and quick: in 0.6 s the drift alone lifts a flame by up to 2.2 * 0.6 = 1.32 m.
const Plume kFlames{"Flames", {1.00f, 0.85f, 0.30f, 1.0f}, {1.00f, 0.45f, 0.08f, 1.0f}, {0.6f, 0.1f, 0.02f, 1}, 40, 0.6f, 0.5f, 0.7f, 0.3f, 0.35f, 10, 2.2f};

void Smoke(GameObject& root, const Plume& smoke, bool flames) {
    AddPlume(&root, smoke);
    // The flames get a child object of their own, since the root already carries the smoke's
    // particle system.
    if (flames) AddPlume(GameObject::Create("Flames", root.transform()), kFlames);
}

// Also filled by position, in the calls below. The min and max pairs are the ranges a particle's
// life, speed and size are drawn from.
struct Burst {
    float duration;
    float lifeMin, lifeMax, speedMin, speedMax, sizeMin, sizeMax;
    Color from, to;
    float gravity;
    float at;  // seconds into the effect
    int count;
    Engine::ParticleSystemShapeType shape;
    float radius, angle;
};

// Particles thrown out once, in the world.
ParticleSystem* AddBurst(GameObject* go, const Burst& b) {
    auto* particles = go->AddComponent<ParticleSystem>();
    auto& main = particles->main();
    main.loop = false;
    main.duration = b.duration;
    main.startLifetime = MinMaxCurve(b.lifeMin, b.lifeMax);
    main.startSpeed = MinMaxCurve(b.speedMin, b.speedMax);
    main.startSize = MinMaxCurve(b.sizeMin, b.sizeMax);
    main.startColor = MinMaxGradient(b.from, b.to);
    main.gravityModifier = b.gravity;
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, the single burst set next is the only source of particles.
    particles->emission().rateOverTime = 0.0f;
    particles->emission().bursts = {{b.at, b.count, 1, 0.01f}};
    particles->shape().shapeType = b.shape;
    particles->shape().radius = b.radius;
    particles->shape().angle = b.angle;
    return particles;
}

using Shape = Engine::ParticleSystemShapeType;

// The fireball, then a cloud of dark smoke.
void Fireball(GameObject& root) {
    // The 40 fire particles start at 0 s and live 0.5 to 0.9 s; the 25 of the cloud start at 0.1 s
    // and live 1.5 to 2.5 s, so the smoke comes out of the flash and outlasts it.
    ParticleSystem* ball = AddBurst(&root, {1.0f, 0.5f, 0.9f, 3.0f, 9.0f, 1.5f, 3.0f, {1.0f, 0.9f, 0.4f, 1}, {1.0f, 0.4f, 0.05f, 1},
                                            0.0f, 0.0f, 40, Shape::Sphere, 0.8f, 0.0f});
    ball->sizeOverLifetime().enabled = true;
    // Each ball swells from 0.6 to 1.6 times its start size: one that starts at 3.0 goes from 1.8
    // to 4.8.
    ball->sizeOverLifetime().size = MinMaxCurve(1.0f, Engine::AnimationCurve{{0.0f, 0.6f}, {1.0f, 1.6f}});
    ball->colorOverLifetime().enabled = true;
    Engine::Gradient fade;
    fade.SetKeys({{Color::white, 0.0f}, {Color{0.3f, 0.05f, 0.0f, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ball->colorOverLifetime().color = MinMaxGradient(fade);

    ParticleSystem* cloud = AddBurst(GameObject::Create("Cloud", root.transform()),
                                     {1.5f, 1.5f, 2.5f, 1.0f, 4.0f, 2.0f, 3.5f, {0.10f, 0.09f, 0.09f, 0.9f},
                                      {0.25f, 0.24f, 0.24f, 0.9f}, 0.0f, 0.1f, 25, Shape::Sphere, 1.0f, 0.0f});
    // The cloud has no gravity; this steady 1.5 m/s upward lets it lift off while it spreads.
    cloud->velocityOverLifetime().enabled = true;
    cloud->velocityOverLifetime().y = 1.5f;
    cloud->velocityOverLifetime().space = Engine::ParticleSystemSimulationSpace::World;
}

// Tiny particles in a narrow spray, gone within half a second, with enough gravity to bend their
// paths downwards.
void Sparks(GameObject& root) {
    AddBurst(&root, {0.3f, 0.2f, 0.45f, 3.0f, 7.0f, 0.03f, 0.07f, {1.0f, 0.9f, 0.5f, 1}, {1.0f, 0.6f, 0.1f, 1}, 0.8f, 0.0f, 24,
                     Shape::Cone, 0.05f, 30.0f});
}

// Carries no visuals itself: it holds the damage, range and force and names the templates to show.
// One mask lists the layers the blast acts on, the other those that shield from it, and no layer
// is in both.
void Blast(GameObject& root) {
    auto* blast = root.AddComponent<Game::Effects::Explosion>();
    blast->AffectedLayerMask =
        ProjectSettings::LayerMaskOf({"Default", "Character", "Ragdoll", "BigDynamic", "SmallDynamic", "BigBreakables"});
    blast->ExplosionBlockerLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    blast->ExplosionFxPrefab = Engine::Templates::Get("CarExplosionFx");
    blast->ExplosionRange = VehicleEffects::BlastRange;
    blast->MaxDamage = VehicleEffects::BlastDamage;
    blast->MaxForce = VehicleEffects::BlastForce;
    blast->ChangeHumanOnRagdoll = true;
    // What the blast hits burns for a while.
    blast->SmallFire = Engine::Templates::Get("CarFire");
    blast->BigFire = Engine::Templates::Get("CarFire");
}

}  // namespace

void VehicleEffects::RegisterTemplates() {
    Engine::Templates::Register("CarSmokeLow", [](GameObject& root) { Smoke(root, kSmokeLow, false); });
    Engine::Templates::Register("CarSmokeMedium", [](GameObject& root) { Smoke(root, kSmokeMedium, false); });
    Engine::Templates::Register("CarSmokeCritical", [](GameObject& root) { Smoke(root, kSmokeBlack, true); });
    Engine::Templates::Register("CarFire", [](GameObject& root) { AddPlume(&root, kFlames); });
    Engine::Templates::Register("CarExplosionFx", [](GameObject& root) { Fireball(root); });
    // Comes after CarFire and CarExplosionFx, the two templates its builder looks up.
    Engine::Templates::Register("CarExplosion", [](GameObject& root) { Blast(root); });
    Engine::Templates::Register("ScratchSparks", [](GameObject& root) { Sparks(root); });
}

GameObject* VehicleEffects::BuildExplosionSFX(Engine::Transform* parent) {
    GameObject* sfx = GameObject::Create("ExplosionSFX", parent);
    Fireball(*GameObject::Create("Emitter", sfx->transform()));
    // Covers both systems Fireball made, on the emitter and on its "Cloud" child; true includes
    // inactive objects. Without this the fireball could go off as the scene starts.
    for (auto* particles : sfx->GetComponentsInChildren<ParticleSystem>(true)) particles->main().playOnAwake = false;
    // Added last, when the emitters below it already exist and are set to wait.
    sfx->AddComponent<Game::Character::Extras::ExplosionSFX>();
    return sfx;
}

}  // namespace Content::Effects
