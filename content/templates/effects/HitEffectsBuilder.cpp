/*
 * Sets up the particle bursts shown when a hit lands. Build first makes sure the splash templates
 * exist, then creates the blood and the spark object, each kept inactive until its effect
 * component is filled in. Both objects and the splash templates go through Configure, which leaves
 * a system silent; a splash then switches itself back on.
 */
#include "content/templates/effects/HitEffectsBuilder.h"

#include "game/combat/effects/BaseHitEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

namespace Content {

namespace {

struct Burst {
    const char* name;
    Engine::Color from, to;
    float speedMin, speedMax, size, lifetime, gravity;
};

// The lower ends are fractions of the given values, so particles of one burst differ: kBlood, with
// lifetime 0.6 and size 0.07, gets lives of 0.36 to 0.6 s and sizes of 0.035 to 0.07.
void Configure(Engine::ParticleSystem* particles, const Burst& burst) {
    auto& main = particles->main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = burst.lifetime;
    main.startLifetime = Engine::MinMaxCurve(burst.lifetime * 0.6f, burst.lifetime);
    main.startSpeed = Engine::MinMaxCurve(burst.speedMin, burst.speedMax);
    main.startSize = Engine::MinMaxCurve(burst.size * 0.5f, burst.size);
    main.startColor = Engine::MinMaxGradient(burst.from, burst.to);
    main.gravityModifier = burst.gravity;
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    particles->emission().enabled = false;  // bursts only, when a hit lands
    auto& shape = particles->shape();
    shape.shapeType = Engine::ParticleSystemShapeType::Sphere;
    shape.radius = 0.05f;
}

Engine::GameObject* MakeBurst(Engine::Transform* parent, const Burst& burst) {
    Engine::GameObject* go = Engine::GameObject::Create(burst.name, parent);
    // Stays inactive on return; the caller adds the effect component, sets its fields and only
    // then activates the object.
    go->SetActive(false);
    Configure(go->AddComponent<Engine::ParticleSystem>(), burst);
    return go;
}

// A splash: its drops burst as soon as the pool hands the copy out, and fall while it is out.
void BuildSplash(Engine::GameObject& root, const Burst& burst, int drops) {
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    Configure(particles, burst);
    // Has to come after Configure, which turns both playOnAwake and the emission off.
    particles->main().playOnAwake = true;
    auto& emission = particles->emission();
    emission.enabled = true;
    emission.rateOverTime = 0.0f;
    emission.bursts = {{0.0f, drops, 1, 0.01f}};
}

const Burst kBlood{"BloodHitEffect", {0.45f, 0.0f, 0.02f, 1}, {0.75f, 0.05f, 0.05f, 1}, 1.0f, 3.0f, 0.07f, 0.6f, 1.0f};

}  // namespace

void HitEffectsBuilder::RegisterTemplates() {
    // The three splashes are registered together, so the first name answers for all of them and a
    // repeated call ends here.
    if (Engine::Templates::Has(BloodSplashes[0])) return;
    // A fine spray, a heavier gush and a dark spatter.
    const struct {
        Burst burst;
        int drops;
    } splashes[] = {
        {{BloodSplashes[0], {0.55f, 0.0f, 0.03f, 1}, {0.8f, 0.06f, 0.06f, 1}, 1.5f, 3.5f, 0.05f, 0.6f, 1.0f}, 16},
        {{BloodSplashes[1], {0.45f, 0.0f, 0.02f, 1}, {0.7f, 0.04f, 0.04f, 1}, 0.8f, 2.2f, 0.1f, 0.8f, 1.2f}, 10},
        {{BloodSplashes[2], {0.3f, 0.0f, 0.01f, 1}, {0.5f, 0.02f, 0.02f, 1}, 1.0f, 2.8f, 0.08f, 0.7f, 1.0f}, 12},
    };
    // The builder captures its splash by value because the array is local to this function.
    for (const auto& splash : splashes)
        Engine::Templates::Register(splash.burst.name, [splash](Engine::GameObject& root) { BuildSplash(root, splash.burst, splash.drops); });
}

void HitEffectsBuilder::Build(Engine::Transform* parent) {
    // Must run before the loop below looks the splashes up by name.
    RegisterTemplates();
    Engine::GameObject* blood = MakeBurst(parent, kBlood);
    auto* bloodEffect = blood->AddComponent<Game::Character::Extras::BloodHitEffect>();
    bloodEffect->ParticlesPerHit = BloodDrops;
    for (const char* name : BloodSplashes) bloodEffect->BloodSFXPrefabs.emplace_back(Engine::Templates::Get(name));
    blood->SetActive(true);
    Engine::GameObject* sparks =
        MakeBurst(parent, {"SparksHitEffect", {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.55f, 0.1f, 1}, 3.0f, 7.0f, 0.04f, 0.35f, 0.6f});
    sparks->AddComponent<Game::Character::Extras::SparksHitEffect>()->ParticlesPerHit = Sparks;
    sparks->SetActive(true);
}

}  // namespace Content
