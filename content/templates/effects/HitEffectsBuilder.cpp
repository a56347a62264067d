#include "content/templates/effects/HitEffectsBuilder.h"

#include "game/combat/effects/BaseHitEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Content {

namespace {

struct Burst {
    const char* name;
    Engine::Color from, to;
    float speedMin, speedMax, size, lifetime, gravity;
};

Engine::GameObject* MakeBurst(Engine::Transform* parent, const Burst& burst) {
    Engine::GameObject* go = Engine::GameObject::Create(burst.name, parent);
    go->SetActive(false);
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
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
    return go;
}

}  // namespace

void HitEffectsBuilder::Build(Engine::Transform* parent) {
    Engine::GameObject* blood =
        MakeBurst(parent, {"BloodHitEffect", {0.45f, 0.0f, 0.02f, 1}, {0.75f, 0.05f, 0.05f, 1}, 1.0f, 3.0f, 0.07f, 0.6f, 1.0f});
    blood->AddComponent<Game::Character::Extras::BloodHitEffect>()->ParticlesPerHit = BloodDrops;
    blood->SetActive(true);
    Engine::GameObject* sparks =
        MakeBurst(parent, {"SparksHitEffect", {1.0f, 0.85f, 0.4f, 1}, {1.0f, 0.55f, 0.1f, 1}, 3.0f, 7.0f, 0.04f, 0.35f, 0.6f});
    sparks->AddComponent<Game::Character::Extras::SparksHitEffect>()->ParticlesPerHit = Sparks;
    sparks->SetActive(true);
}

}  // namespace Content
