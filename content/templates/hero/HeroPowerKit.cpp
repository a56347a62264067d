/*
 * Sets up the hero's powers in two stages that are linked by template names. Register stores a
 * builder under each name, and Build hangs components, hidden effects, spawn points and the axe on
 * one hero, handing his components the templates it looks up by those names. Register therefore
 * has to run before Build, and so does the registration of the weapons' laser line, which the fire
 * eyes borrow. The small helpers make glows, child objects and colliding balls, and the functions
 * for the single powers combine them. Build finds the bones once and passes them on, so a missing
 * bone is dealt with in one place.
 */
#include "content/templates/hero/HeroPowerKit.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/effects/FireEyes.h"
#include "game/combat/effects/FireEyesTracer.h"
#include "game/combat/effects/SP_VomDamage.h"
#include "game/combat/powers/Grenade_PowerUp.h"
#include "game/combat/powers/Lazer_PowerUp.h"
#include "game/combat/powers/RuvoBodyRefs.h"
#include "game/combat/powers/SP_AllEffects.h"
#include "game/combat/powers/ThrowObjectCollision.h"
#include "game/combat/powers/Wave_PowerUp.h"
#include "game/combat/powers/SP_KKPower.h"
#include "game/combat/powers/SP_Vom.h"
#include "game/combat/powers/Sp_fireBAttack.h"
#include "game/combat/powers/Sp_fireBHandler.h"
#include "game/combat/weapons/Aws.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/combat/weapons/WeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

using Game::Weapons::Aws;
using Game::Character::CharacterController::Lazer_PowerUp;
using Game::Character::CharacterController::SP_AllEffects;
using Game::Character::CharacterController::Sp_fireBAttack;

using Game::Character::CharacterController::Grenade_PowerUp;
using Game::Character::CharacterController::RuvoBodyPart;
using Game::Character::CharacterController::RuvoBodyRefs;
using Game::Character::CharacterController::RuvoPowerUpPar;
using Game::Character::CharacterController::SP_KKPower;
using Game::Character::CharacterController::SP_SBHandler;
using Game::Character::CharacterController::SP_Vom;
using Game::Character::CharacterController::Sp_fireBHandler;
using Game::Character::CharacterController::ThrowObjectCollision;
using Game::Character::CharacterController::Thunder_PowerUp;
using Game::Character::CharacterController::Wave_PowerUp;

namespace Content::Hero {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

// The recipe for one particle effect. Callers fill it by position, so the field order is part of
// its use: {kGold, kWhite, 0.5f, 0.8f, 4.0f, 0.0f, 0.6f, false, 60} means size 0.5, lifetime 0.8,
// speed 4, no steady rate, radius 0.6, no loop and a burst of 60.
struct Glow {
    Color from, to;
    // Size, lifetime and speed are upper limits; AddGlow works out the lower ones. The rate is in
    // particles per second.
    float size, lifetime, speed, rate, radius;
    bool loop = true;
    int burst = 0;  // particles at once (one-shot effects)
};

constexpr Color kGold{1.0f, 0.85f, 0.3f, 1}, kOrange{1.0f, 0.45f, 0.05f, 1}, kBlue{0.35f, 0.75f, 1.0f, 1},
    kWhite{0.9f, 0.97f, 1.0f, 1}, kRed{1.0f, 0.15f, 0.1f, 1}, kGreen{0.35f, 1.0f, 0.3f, 1};

// Turns a recipe into a new particle system on the object and returns it, so a caller can change
// single settings afterwards, as the laser ends, the axe and the wave ring do.
ParticleSystem* AddGlow(GameObject* on, const Glow& g) {
    auto* particles = on->AddComponent<ParticleSystem>();
    auto& main = particles->main();
    main.loop = g.loop;
    main.playOnAwake = true;
    // A one-shot effect gets a cycle as long as its longest-lived particle. Templates made through
    // Register's effect helper replace this value with their own.
    main.duration = g.loop ? 1.0f : g.lifetime;
    // Each particle draws a random value between the two limits: a lifetime of 0.5 gives 0.3 to
    // 0.5 seconds, and a speed of 4 on the next line gives 2 to 4.
    main.startLifetime = Engine::MinMaxCurve(g.lifetime * 0.6f, g.lifetime);
    main.startSpeed = Engine::MinMaxCurve(g.speed * 0.5f, g.speed);
    main.startSize = Engine::MinMaxCurve(g.size * 0.6f, g.size);
    main.startColor = Engine::MinMaxGradient(g.from, g.to);
    // In world space, particles already emitted stay behind when the object moves, which gives
    // hands and balls a trail. Effects that have to stick to a moving point switch to local space
    // after this call.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // Leaves room for the recipes used here: the largest burst is 120, and a steady glow holds at
    // most rate times lifetime, such as 60 * 0.8 = 48 for the aura.
    main.maxParticles = 200;
    particles->emission().rateOverTime = Engine::MinMaxCurve(g.rate);
    // A one-shot recipe usually has a rate of 0, so the burst is then its only source of
    // particles.
    if (g.burst > 0) particles->emission().bursts = {Engine::ParticleBurst{.time = 0.0f, .count = g.burst}};
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    particles->shape().radius = g.radius;
    return particles;
}

// The position is local to the parent, so the child moves and turns with it.
GameObject* Child(GameObject* parent, const char* name, const Vector3& at = Vector3::zero) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

// Searches depth first, starting with the given transform itself, and returns the first exact
// match or null. The start must not be null.
Engine::Transform* FindBone(Engine::Transform* t, std::string_view name) {
    if (t->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i) {
        if (Engine::Transform* found = FindBone(t->GetChild(i), name)) return found;
    }
    return nullptr;
}

// A hand effect on a bone, hidden until a power shows it.
GameObject* HandEffect(Engine::Transform* bone, const char* name, const Glow& glow) {
    GameObject* go = GameObject::Create(name, bone);
    AddGlow(go, glow);
    // The whole object is switched off, so showing the effect means activating the object and not
    // just its particle system.
    go->SetActive(false);
    return go;
}

void Blast(GameObject& root) {
    auto* blast = root.AddComponent<Game::Effects::Explosion>();
    // What the blast acts on and what can shield from it are separate masks with no layer in
    // common.
    blast->AffectedLayerMask = ProjectSettings::LayerMaskOf(
        {"Default", "Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic", "BigBreakables"});
    blast->ExplosionBlockerLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    blast->MaxDamage = 100.0f;
    blast->ExplosionRange = 10.0f;
    blast->MaxForce = 900.0f;
    blast->ChangeHumanOnRagdoll = true;
}

// Weaker than Blast (80 damage against 100, range 8 against 10) and with a shorter list of
// affected layers: Default and BigBreakables are left out. ChangeHumanOnRagdoll is not set here,
// so the component's own default stands.
void StayingBlast(GameObject& root) {
    auto* blast = root.AddComponent<Game::Effects::SP_VomExplosion>();
    blast->AffectedLayerMask = ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic"});
    blast->ExplosionBlockerLayerMask = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    blast->MaxDamage = 80.0f;
    blast->ExplosionRange = 8.0f;
    blast->MaxForce = 700.0f;
}

// A projectile the game moves: a kinematic body with a touching trigger sphere, its glow and its handler.
template <typename Handler>
void Projectile(GameObject& root, const Glow& glow, float radius, float speed, float delayMove) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    // Gravity and impacts do not move a kinematic body, so the flight is left to the handler.
    root.AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* sphere = root.AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    AddGlow(&root, glow);
    // Any type used as Handler must have the five fields set below; a missing one is a compile
    // error where the template is used.
    auto* handler = root.AddComponent<Handler>();
    handler->zSpeed = speed;
    handler->DelayMove = delayMove;
    // Read when the builder runs, so the blast has to be registered by then. Register adds it
    // before the balls.
    handler->ExplosionDamageObj = Engine::Templates::Get(HeroPowerKit::kBlast);
    handler->DamageLayers = ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic"});
    // Breakables are listed here with the solid city parts and not in DamageLayers. The blast's
    // own mask does include them.
    handler->Explodelayer =
        ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "BigBreakables"});
}

void Beam(GameObject& root) {
    auto* line = root.AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetStartWidth(0.45f);
    line->SetEndWidth(0.3f);
    line->SetStartColor(kWhite);
    line->SetEndColor(kBlue);
    // No end points are set here, so the line stays off until its user has placed both. The glow
    // on the same object does not depend on this switch.
    line->SetEnabled(false);
    AddGlow(&root, {kWhite, kBlue, 0.5f, 0.4f, 1.0f, 40.0f, 0.3f});
}

void BuildPowerAll(GameObject& root, Engine::Transform* rightHand) {
    auto* all = root.AddComponent<SP_AllEffects>();
    all->SuperPower1Start = Engine::Templates::Get("PowerStartFx");
    all->SuperPower1End = Engine::Templates::Get("PowerEndFx");
    all->SuperPower3Aura = Engine::Templates::Get("PowerAuraFx");
    all->SuperPower3Start = Engine::Templates::Get(HeroPowerKit::kBall);
    all->SuperPower1Hand = HandEffect(rightHand, "SuperPower1Hand", {kGold, kWhite, 0.25f, 0.5f, 0.6f, 50.0f, 0.12f});
    all->SuperPower3SpawnPoint = Child(&root, "SuperPower3SpawnPoint", {0, 1.3f, 0.9f})->transform();

    // One unit above the root's origin, so the pulse is centred on his body and not on the ground.
    GameObject* pulse = Child(&root, "PowerDamage", {0, 1.0f, 0});
    auto* damage = pulse->AddComponent<Game::Character::SP_VomDamage>();
    damage->ExplosionDamageObj = Engine::Templates::Get(HeroPowerKit::kStayingBlast)->transform();
    damage->SetEnabled(false);
    // The component itself is handed over, still disabled, so it can be switched on without a
    // search for the child.
    all->PowerDamage = damage;

    all->LazerStartPoint = Child(&root, "LazerStartPoint", {0, 1.45f, 0.35f})->transform();
    GameObject* beam = Child(&root, "Lazer");
    auto* line = beam->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetEnabled(false);
    all->lineRenderer = line;
    // Width and colour go to the component here, while Beam sets them on its line renderer
    // directly.
    all->laserWidth = 0.2f;
    all->color = kRed;
    // Both ends get the same glow, and the name decides the field: "LazerStart" goes to
    // startEffect, any other name to endEffect. Renaming the first one means changing the
    // comparison at the end of the loop too, or both ends would land in endEffect.
    for (const char* name : {"LazerStart", "LazerEnd"}) {
        GameObject* end = Child(&root, name);
        // Local, so the glow stays on the beam's end as it sweeps.
        AddGlow(end, {kRed, kOrange, 0.16f, 0.25f, 0.6f, 50.0f, 0.05f})->main().simulationSpace =
            Engine::ParticleSystemSimulationSpace::Local;
        end->SetActive(false);
        (std::string_view(name) == "LazerStart" ? all->startEffect : all->endEffect) = end->transform();
    }
    // Low and slightly behind him. It keeps AddGlow's world space, so the dust stays where he ran.
    GameObject* dust = Child(&root, "SprintDust", {0, 0.1f, -0.2f});
    all->usedSprintParticle = true;
    all->SprintParticle = {AddGlow(dust, {kWhite, kBlue, 0.2f, 0.5f, 0.5f, 30.0f, 0.25f})};
}

void BuildPowerVom(GameObject& root, Engine::Transform* leftHand, Engine::Transform* rightHand, Engine::Transform* spawn) {
    auto* vom = root.AddComponent<SP_Vom>();
    vom->EffectHandLeft = HandEffect(leftHand, "VomHandLeft", {kOrange, kGold, 0.25f, 0.4f, 0.5f, 40.0f, 0.1f});
    vom->EffectHandRight = HandEffect(rightHand, "VomHandRight", {kOrange, kGold, 0.25f, 0.4f, 0.5f, 40.0f, 0.1f});
    vom->PowerUp = Engine::Templates::Get("PowerUpFx");
    vom->BigBang = Engine::Templates::Get(HeroPowerKit::kBigBang);
    // Sp_fireBAttack uses this template as well, so a change to the fireball shows in both powers.
    vom->FireBall = Engine::Templates::Get(HeroPowerKit::kFireBall);
    // The same transform is given to SP_KKPower, so moving it shifts the origin of both powers.
    vom->BigBangSpawnPoint = spawn;
    vom->shootAngleLow = -4.0f;
    vom->shootAngleHigh = 4.0f;
}

void BuildPowerKK(GameObject& root, Engine::Transform* leftHand, Engine::Transform* rightHand, Engine::Transform* spawn) {
    auto* kk = root.AddComponent<SP_KKPower>();
    kk->EffectHandLeft = HandEffect(leftHand, "KKHandLeft", {kBlue, kWhite, 0.3f, 0.4f, 0.4f, 50.0f, 0.12f});
    kk->EffectHandRight = HandEffect(rightHand, "KKHandRight", {kBlue, kWhite, 0.3f, 0.4f, 0.4f, 50.0f, 0.12f});
    kk->KamaKamaMeam = Engine::Templates::Get(HeroPowerKit::kBeam);
    kk->ChargeEnergy = Engine::Templates::Get("PowerChargeFx");
    kk->DamageExplosion = Engine::Templates::Get(HeroPowerKit::kBlast);
    kk->BigBangSpawnPoint = spawn;
    // Half the range SP_Vom gets: -2 to 2 against -4 to 4.
    kk->shootAngleLow = -2.0f;
    kk->shootAngleHigh = 2.0f;
}

void BuildFireBall(GameObject& root, Engine::Transform* leftHand) {
    auto* fire = root.AddComponent<Sp_fireBAttack>();
    fire->EffectHandLeft = HandEffect(leftHand, "FireHandLeft", {kOrange, kRed, 0.2f, 0.4f, 0.4f, 40.0f, 0.08f});
    fire->FireBall = Engine::Templates::Get(HeroPowerKit::kFireBall);
}

void BuildAxe(GameObject& root, Engine::Transform* rightHand) {
    // The resting place is a child of the hand and follows its animation, while the axe hangs
    // under the hero's root. ThrowController gets both transforms below.
    GameObject* rest = Child(rightHand->gameObject(), "axePlaceHolder", {0, 0.06f, 0.03f});
    GameObject* axe = GameObject::Create("Axe", root.transform());
    axe->SetLayer(ProjectSettings::Layer("Default"));
    // Children in the controller's order: glow, catch, trail effect, trail.
    Glow glow{kBlue, kWhite, 0.12f, 0.3f, 0.3f, 30.0f, 0.15f};
    // The glow, the flash and the sparks share the blade's position (0.1, 0.46, 0), so moving the
    // blade means moving them too.
    ParticleSystem* glowing = AddGlow(Child(axe, "Glow", {0.1f, 0.46f, 0}), glow);
    // The axe's three effects do not start by themselves; something has to play them.
    glowing->main().playOnAwake = false;
    Glow flash{kWhite, kBlue, 0.3f, 0.35f, 3.0f, 0.0f, 0.2f, false, 30};
    AddGlow(Child(axe, "Catch", {0.1f, 0.46f, 0}), flash)->main().playOnAwake = false;
    ParticleSystem* sparks = AddGlow(Child(axe, "TrailEffect", {0.1f, 0.46f, 0}), {kBlue, kWhite, 0.1f, 0.4f, 0.2f, 60.0f, 0.1f});
    sparks->main().playOnAwake = false;
    auto* trail = Child(axe, "Trail", {0.2f, 0.46f, 0})->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(0.25f);
    trail->SetMinVertexDistance(0.1f);
    trail->SetStartWidth(0.25f);
    trail->SetEndWidth(0.0f);
    trail->SetStartColor({0.6f, 0.85f, 1.0f, 0.9f});
    trail->SetEndColor({0.3f, 0.6f, 1.0f, 0.0f});
    // Without this the trail would already be drawn while he merely carries the axe.
    trail->SetEmitting(false);

    // The haft along +Y from the grip, the blade to the front (+X) at its top: it spins end over end about its
    // forward axis, which the throw turns to his left.
    using Models::ModelBuilder;
    using Models::PartShape;
    // The names given here are the keys that the parts' material fields refer to, so the two have
    // to match.
    ModelBuilder kit({{"Haft", {0.35f, 0.22f, 0.12f, 1}}, {"Blade", {0.75f, 0.82f, 0.9f, 1}}});
    kit.AddPart(axe, {.name = "Haft", .shape = PartShape::Cylinder, .position = {0, 0.22f, 0}, .size = {0.04f, 0.62f, 0.04f},
                      .material = "Haft"});
    kit.AddPart(axe, {.name = "Head", .shape = PartShape::Wedge, .position = {0.1f, 0.46f, 0}, .size = {0.2f, 0.26f, 0.03f},
                      .euler = {0, 90, 0}, .material = "Blade", .topFront = 0.04f, .topBack = 0.04f});

    auto* body = axe->AddComponent<Engine::RigidBody>();
    body->SetMass(1.0f);
    // Held, the axe must not fall or be pushed, so its body starts kinematic, and its box starts
    // disabled so that it collides with nothing.
    body->SetIsKinematic(true);
    // Not interpolated: an interpolated body let go from the hand kept showing the pose where it was let go.
    // One box on the body's own object, thin across the throw so it leaves his hand clear of his own body: the
    // sweep of continuous collision covers it whole.
    auto* box = axe->AddComponent<Engine::BoxCollider>();
    // With the size below, the box runs from -0.1 to 0.2 in x and from -0.06 to 0.56 in y,
    // measured from the grip. Resize it together with the haft and the blade.
    box->SetCenter({0.05f, 0.25f, 0});
    box->SetSize({0.3f, 0.62f, 0.06f});
    box->SetEnabled(false);
    auto* script = axe->AddComponent<Aws>();
    script->DamageLayers = ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic", "BigBreakables"});
    script->rotationSpeed = 900.0f;
    // Takes the Explosion component from the template, not the object, so the blast must already
    // be registered here.
    script->ExplosionDamageObj = Engine::Templates::Get(HeroPowerKit::kBlast)->GetComponent<Game::Effects::Explosion>();

    auto* thrower = root.AddComponent<Game::Weapons::ThrowController>();
    thrower->weapon = axe->transform();
    thrower->hand = rightHand;
    thrower->axePlaceHolder = rest->transform();
    // A child of the root, so it turns with the hero but ignores the swing of his arm.
    thrower->curvePoint = Child(&root, "curvePoint", {2.0f, 2.6f, 1.0f})->transform();
    thrower->isCameraShake = true;
    thrower->Delay = 0.05f;
}

// The power-ups' grenade: a kinematic trigger ball that flies until it touches something and blasts there.
void PowerUpGrenade(GameObject& root) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    root.AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* sphere = root.AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.18f);
    sphere->SetIsTrigger(true);
    AddGlow(&root, {kGreen, kGold, 0.3f, 0.25f, 0.3f, 60.0f, 0.12f});
    auto* flight = root.AddComponent<ThrowObjectCollision>();
    // Unlike Projectile, this hands over no explosion template; the flight script gets just the
    // attack values.
    flight->attackProp = {120, 6, ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic"})};
}

// The shock wave's ring of light round his feet (a copy per impact, removed after the wave).
void PowerUpWaveRing(GameObject& root) {
    // All 120 particles leave at once. The fastest and longest-lived, moving straight out from the
    // 0.6 circle, ends about 0.6 + 9 * 0.6 = 6 units from the centre.
    auto* ring = AddGlow(&root, {kBlue, kWhite, 0.45f, 0.6f, 9.0f, 0.0f, 0.4f, false, 120});
    // Replaces the sphere that AddGlow has set, so the light starts as a ring instead of a ball.
    ring->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    ring->shape().radius = 0.6f;
    ring->main().duration = 0.8f;
}

// The hero power-ups: body references with a throwing point in front of his right shoulder, the laser's line and
// end glows under "PowerVFX", and the four power-ups on "PowerUps" in the manager's order.
void BuildPowerUps(GameObject& root) {
    // Shared by the laser and the wave; the laser adds solid layers to it.
    const auto targets = ProjectSettings::LayerMaskOf({"Character", "Ragdoll", "VehicleBody", "BigDynamic", "SmallDynamic"});
    auto* refs = root.AddComponent<RuvoBodyRefs>();
    refs->throwablePos = Child(&root, "ThrowablePos", {0.25f, 1.45f, 0.75f})->transform();

    GameObject* vfx = Child(&root, "PowerVFX");
    auto* line = Child(vfx, "LazerLine")->AddComponent<Engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetStartWidth(0.18f);
    line->SetEndWidth(0.12f);
    line->SetStartColor(kRed);
    line->SetEndColor(kOrange);
    line->SetEnabled(false);
    Engine::Transform* ends[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* end = Child(vfx, i == 0 ? "LazerStartFx" : "LazerEndFx");
        // The far end glows about twice as large as the start, 0.35 against 0.18. Local space
        // keeps both glows on the beam while it sweeps.
        AddGlow(end, {kRed, kGold, i == 0 ? 0.18f : 0.35f, 0.25f, 0.8f, 60.0f, 0.06f})->main().simulationSpace =
            Engine::ParticleSystemSimulationSpace::Local;
        end->SetActive(false);
        ends[i] = end->transform();
    }

    GameObject* ups = Child(&root, "PowerUps");
    // The order of the four AddComponent calls gives each power-up its index, so inserting one in
    // between shifts those after it.
    auto* laser = ups->AddComponent<Lazer_PowerUp>();
    // What the beam stops on: targets and the city's solid parts.
    laser->attackProp = {10, 0, targets | ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject"})};
    laser->startEffect = ends[0];
    laser->endEffect = ends[1];
    laser->offset = {0.0f, 0.02f, 0.12f};
    laser->weaponDamageType = Game::Character::CharacterController::DamageType::Energy;
    auto* grenade = ups->AddComponent<Grenade_PowerUp>();
    grenade->throwItem = Engine::Templates::Get(HeroPowerKit::kPowerUpGrenade);
    // Names the reference filled in on RuvoBodyRefs above, so moving "ThrowablePos" moves the
    // start of the throw.
    grenade->spawnPart = RuvoBodyPart::throwablePos;
    auto* wave = ups->AddComponent<Wave_PowerUp>();
    wave->attackProp = {150, 8, targets};
    wave->effect = Engine::Templates::Get(HeroPowerKit::kPowerUpWaveRing);
    // The effect is a template and not an object on the hero, so it has to be copied and cannot
    // just be switched on.
    wave->effectEnableOpt = RuvoPowerUpPar::pu_effectEn::createInstance;
    wave->effectInitOpt = RuvoPowerUpPar::pu_effectInitOpt::animEvent;
    ups->AddComponent<Thunder_PowerUp>();
}

// The fire eyes' icon for the weapon panel: two glowing eyes with their beams running off to the right.
std::shared_ptr<Engine::Sprite> FireEyesIcon() {
    constexpr int W = 64, H = 32;
    std::vector<Engine::Color> pixels(W * H, Engine::Color(1, 1, 1, 0));
    const Engine::Color eye(1.0f, 0.85f, 0.3f, 1.0f), beam(1.0f, 0.35f, 0.1f, 1.0f);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Pixels are stored row by row. The picture is symmetric from top to bottom, so it
            // looks the same whichever end row 0 is.
            Engine::Color& p = pixels[static_cast<std::size_t>(y * W + x)];
            for (const float cy : {10.0f, 22.0f}) {
                // Half a pixel is added to measure from pixel centres. Each eye is a disc of
                // radius 5 (5 * 5 = 25) round x 14. Pixel (40, 10) is 26.5 from the upper centre
                // in x, so it is no eye, but its dy of 0.5 puts it in the beam. A beam fills four
                // rows, 8 to 11 for the first eye, and columns 17 to 61.
                const float dx = static_cast<float>(x) + 0.5f - 14.0f, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= 25.0f) p = eye;
                else if (x > 16 && x < W - 2 && std::fabs(dy) <= 1.5f) p = beam;
            }
        }
    }
    auto texture = std::make_shared<Engine::Texture2D>(W, H, false);
    texture->SetPixels(pixels);
    texture->Apply(false);
    return Engine::Sprite::Create(texture);
}

// The fire eyes: a beam weapon on his head with a muzzle at each eye, held in his universal weapon slot (like the
// fists, his own body is the weapon); paid with nothing, it shoots as a gun does and its tracer draws both beams.
void BuildFireEyes(GameObject& root, Engine::Transform* head) {
    auto* weapons = root.GetComponent<Game::Weapons::WeaponController>();
    // Slot index 5 is written at the end, so six slots are needed. Without them, or without a
    // WeaponController already on the root, the hero simply gets no fire eyes.
    if (!weapons || weapons->WeaponSet.SlotCount() < 6) return;
    GameObject* eyes = Child(head->gameObject(), "FireEyes");
    eyes->SetLayer(root.layer());
    auto* weapon = eyes->AddComponent<Game::Weapons::FireEyes>();
    weapon->Name = "FireEyes";
    weapon->image = FireEyesIcon();
    weapon->Type = Game::Weapons::WeaponTypes::None;
    weapon->Archetype = Game::Weapons::WeaponArchetype::Ranged;
    weapon->AmmoType = Game::Weapons::AmmoTypes::None;
    weapon->IsFiniteAmmo = false;
    weapon->AmmoCartridgeCapacity = 1000;
    weapon->Damage = 18;
    weapon->AttackDelay = 0.2f;
    weapon->AttackDistance = 60;
    weapon->ScatterAngle = 0.0f;
    weapon->WeaponDamageType = Game::Character::CharacterController::DamageType::Energy;
    weapon->SoundAttack = Audio::SoundLibrary::Get("EnergyShot");
    // The two muzzles mirror each other in the head's space, 0.07 apart, so both beams turn with
    // his head.
    weapon->Muzzle = Child(eyes, "LeftEye", {-0.035f, 0.07f, 0.1f})->transform();
    weapon->SecondMuzzle = Child(eyes, "RightEye", {0.035f, 0.07f, 0.1f})->transform();
    auto* tracer = eyes->AddComponent<Game::Weapons::FireEyesTracer>();
    tracer->LaserPrefab = Engine::Templates::Get(Weapons::ProjectileTemplates::kLaserLine)->GetComponent<Engine::LineRenderer>();
    tracer->LifeTime = 0.15f;
    Game::Weapons::WeaponSlot& slot = weapons->WeaponSet.Slots[5];
    // Prefab and instance are the same object, since the weapon already sits on his head and needs
    // no copy. Destroying the instance would therefore leave the slot without its prefab too.
    slot.WeaponPrefab = weapon;
    slot.WeaponInstance = weapon;
}

}  // namespace

void HeroPowerKit::Register() {
    Engine::Templates::Register(kPowerUpGrenade, &PowerUpGrenade);
    Engine::Templates::Register(kPowerUpWaveRing, &PowerUpWaveRing);
    Engine::Templates::Register(kBlast, &Blast);
    Engine::Templates::Register(kStayingBlast, &StayingBlast);
    // The inner lambda copies the recipe and the duration because it is kept after Register
    // returns; references to these parameters would dangle.
    const auto effect = [](const char* name, Glow glow, float life) {
        Engine::Templates::Register(name, [glow, life](GameObject& root) {
            // Overrides the duration from AddGlow: "PowerStartFx" would get its lifetime of 0.8
            // and ends up with 1.
            AddGlow(&root, glow)->main().duration = life;
        });
    };
    effect("PowerStartFx", {kGold, kWhite, 0.5f, 0.8f, 4.0f, 0.0f, 0.6f, false, 60}, 1.0f);
    effect("PowerEndFx", {kWhite, kGold, 0.6f, 0.9f, 6.0f, 0.0f, 0.8f, false, 80}, 1.0f);
    effect("PowerAuraFx", {kBlue, kWhite, 0.45f, 0.8f, 1.0f, 60.0f, 0.9f}, 1.0f);
    effect("PowerUpFx", {kOrange, kGold, 0.5f, 0.8f, 2.0f, 50.0f, 0.8f}, 1.0f);
    effect("PowerChargeFx", {kBlue, kWhite, 0.3f, 0.4f, 0.6f, 60.0f, 0.15f}, 1.0f);
    Engine::Templates::Register(kBall, [](GameObject& root) {
        // After the glow come the trigger radius, the speed and the delay before it moves.
        Projectile<SP_SBHandler>(root, {kBlue, kWhite, 0.7f, 0.3f, 0.5f, 80.0f, 0.35f}, 0.5f, 16.0f, 0.5f);
    });
    Engine::Templates::Register(kFireBall, [](GameObject& root) {
        Projectile<Sp_fireBHandler>(root, {kOrange, kGold, 0.45f, 0.25f, 0.4f, 70.0f, 0.2f}, 0.3f, 22.0f, 0.4f);
    });
    Engine::Templates::Register(kBigBang, [](GameObject& root) {
        // Uses the same handler as kBall, so a change in SP_SBHandler affects both balls. They
        // differ in numbers and colours: radius 0.9 against 0.5, speed 9 against 16.
        Projectile<SP_SBHandler>(root, {kRed, kOrange, 1.2f, 0.4f, 0.8f, 90.0f, 0.7f}, 0.9f, 9.0f, 0.6f);
    });
    Engine::Templates::Register(kBeam, &Beam);
}

// Meant to run once per hero, because each call adds a full set of components and children.
void HeroPowerKit::Build(GameObject& root, GameObject& model) {
    Engine::Transform* left = FindBone(model.transform(), "mixamorig:LeftHand");
    Engine::Transform* right = FindBone(model.transform(), "mixamorig:RightHand");
    // Without a hand bone its effects hang on the root, so the functions below can rely on
    // non-null transforms.
    if (!left) left = root.transform();
    if (!right) right = root.transform();
    Engine::Transform* spawn = Child(&root, "BigBangSpawnPoint", {0, 1.4f, 1.0f})->transform();
    BuildPowerAll(root, right);
    BuildPowerVom(root, left, right, spawn);
    BuildPowerKK(root, left, right, spawn);
    BuildFireBall(root, left);
    BuildAxe(root, right);
    BuildPowerUps(root);
    // The head has no such fallback: without that bone the fire eyes are left out and the other
    // powers stay.
    if (Engine::Transform* head = FindBone(model.transform(), "mixamorig:Head")) BuildFireEyes(root, head);
}

}  // namespace Content::Hero
