/*
 * Builds two areas that hurt whoever stands in them, a burning patch and a toxic cloud. Both
 * builders follow one path: switch the root off, add the particle hazes, add a sphere trigger with
 * its damage area, connect an AreaVFX to it, and switch the root on again. The patch keeps one
 * radius, while the cloud grows and its visual follows the trigger's sphere.
 */
#include "content/templates/combat/DamageAreas.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/combat/effects/AreaVFX.h"
#include "game/combat/effects/EffectArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <string>

using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::AreaVFX;
using Game::Character::Extras::DamageOverTimeArea;

namespace Content::Combat {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MinMaxCurve;
using Engine::MinMaxGradient;
using Engine::ParticleSystem;

// Lifetime, speed and size are upper limits; AddHaze derives the lower ones as 60%, 50% and 60% of
// them. The fire's lifetime of 0.8 s thus varies from 0.48 to 0.8 s.
struct Haze {
    const char* name;
    Color from, to;
    float rate, lifetime, speed, size, rise;
};

// Particles rising from a disc of radius 1 (the area's visual scales it to the area).
ParticleSystem* AddHaze(GameObject& parent, const Haze& haze) {
    GameObject* go = GameObject::Create(haze.name, parent.transform());
    // Lays the emitting circle flat on the ground. The object's own X-Y plane becomes horizontal,
    // which is why the visuals scale X and Y but not Z.
    go->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* particles = go->AddComponent<ParticleSystem>();
    auto& main = particles->main();
    main.loop = true;
    main.startLifetime = MinMaxCurve(haze.lifetime * 0.6f, haze.lifetime);
    main.startSpeed = MinMaxCurve(haze.speed * 0.5f, haze.speed);
    main.startSize = MinMaxCurve(haze.size * 0.6f, haze.size);
    main.startColor = MinMaxGradient(haze.from, haze.to);
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().rateOverTime = MinMaxCurve(haze.rate);
    particles->shape().shapeType = Engine::ParticleSystemShapeType::Circle;
    particles->shape().radius = 1.0f;
    particles->velocityOverLifetime().enabled = true;
    particles->velocityOverLifetime().y = haze.rise;
    // The object is tipped over, so its local y is not up; world space makes the haze rise.
    particles->velocityOverLifetime().space = Engine::ParticleSystemSimulationSpace::World;
    return particles;
}

// The sphere trigger and the area; the caller holds the object off until the area is set, as the editor
// would save it (an area takes its trigger and starts its visual when it is created).
template <typename Area>
Area* AddArea(GameObject& root, float radius) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    auto* trigger = root.AddComponent<Engine::SphereCollider>();
    trigger->SetRadius(radius);
    trigger->SetIsTrigger(true);  // never part of the ground
    auto* area = root.AddComponent<Area>();
    area->AffectedLayers = ProjectSettings::LayerMaskOf({"Character", "Ragdoll"});
    return area;
}

void BuildBurningPatch(GameObject& root) {
    const float radius = DamageAreas::BurningPatchRadius;
    Models::ModelBuilder kit({{"Scorch", {0.16f, 0.07f, 0.03f, 1.0f}}});
    // The disc is 2 × 2.5 = 5 m across, and at 0.04 m thick its centre lies 0.02 m up, so it rests
    // on the ground.
    kit.AddPart(&root, {.name = "Scorch", .shape = Models::PartShape::Cylinder, .position = {0, 0.02f, 0},
                        .size = {2 * radius, 0.04f, 2 * radius}, .material = "Scorch"});
    root.SetActive(false);
    ParticleSystem* fire =
        AddHaze(root, {"Fire", {1.0f, 0.85f, 0.3f, 1}, {1.0f, 0.35f, 0.05f, 1}, 60.0f, 0.8f, 0.3f, 0.25f, 1.5f});
    ParticleSystem* smoke =
        AddHaze(root, {"Smoke", {0.15f, 0.12f, 0.1f, 0.7f}, {0.3f, 0.28f, 0.26f, 0.6f}, 12.0f, 2.0f, 0.2f, 0.45f, 1.2f});
    auto* visual = root.AddComponent<AreaVFX>();
    visual->GameObjects = {fire->gameObject(), smoke->gameObject()};
    visual->ScaleMultiplier = {1.0f, 1.0f, 0.0f};  // the flames' disc lies in their own X-Y plane
    // Equal limits keep the flames at the trigger's own radius.
    visual->MinRadius = radius;
    visual->MaxRadius = radius;
    visual->EffectDuration = 0.0f;

    auto* area = AddArea<DamageOverTimeArea>(root, radius);
    area->VisualEffects = visual;
    area->DamageType = HitEntity::DamageType::Instant;
    root.SetActive(true);
}

void BuildToxicCloud(GameObject& root) {
    root.SetActive(false);
    ParticleSystem* gas =
        AddHaze(root, {"Gas", {0.45f, 0.9f, 0.2f, 0.6f}, {0.2f, 0.6f, 0.1f, 0.5f}, 40.0f, 1.6f, 0.3f, 0.6f, 0.3f});
    auto* area = AddArea<DamageOverTimeArea>(root, 1.0f);
    area->EffectDuration = 6.0f;
    area->MinRadius = 1.0f;
    area->MaxRadius = 4.0f;
    // From 1 m, 6 s of growth at 0.5 m a second gives 1 + 3 = 4 m, so the cloud reaches its
    // maximum just as it ends. Change these four values together.
    area->GrowPerSecond = 0.5f;
    area->TicPeriod = 0.5f;
    // With a tic every half second this is 80 damage a second.
    area->DamagePerTic = 40.0f;
    area->DamageType = HitEntity::DamageType::Energy;
    auto* visual = root.AddComponent<AreaVFX>();
    visual->GameObjects = {gas->gameObject()};
    visual->ScaleMultiplier = {1.0f, 1.0f, 0.0f};
    // AddArea creates this collider, so the visual has to be set up after it.
    visual->SampleCollider = root.GetComponent<Engine::SphereCollider>();
    area->VisualEffects = visual;
    root.SetActive(true);
}

}  // namespace

void DamageAreas::RegisterTemplates() {
    Engine::Templates::Register(std::string(kBurningPatch), &BuildBurningPatch);
    Engine::Templates::Register(std::string(kToxicCloud), &BuildToxicCloud);
}

}  // namespace Content::Combat
