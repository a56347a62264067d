/*
 * Restarts a particle effect at a given point and fades its material in step with the particles.
 */
#include "game/combat/samples/ParticleSystemScript.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/MaterialTweens.h"

namespace Game::Weapons {

void ParticleSystemScript::Awake() {
    if (!particle) particle = GetComponent<Engine::ParticleSystem>();
    // The particle system itself serves as the renderer, so it is resolved first.
    if (!particleRenderer) particleRenderer = particle.Get();
    if (!particleMaterial && particleRenderer) particleMaterial = particleRenderer->material();
}

void ParticleSystemScript::PlayParticleAtPosition(const Engine::Vector3& pos) {
    transform()->SetPosition(pos);
    Engine::ParticleSystem* system = particle.Get();
    if (system) system->Play();
    if (!particleMaterial) return;
    Engine::Color color = particleMaterial->color();
    // The previous fade left alpha at 0.
    color.a = 1.0f;
    particleMaterial->SetColor(color);
    const float lifetime = system ? system->main().startLifetime.constantMax : 0.0f;
    // InExpo fades late: halfway through, alpha is still about 0.97.
    Engine::DOFade(particleMaterial, 0.0f, lifetime).SetEase(Engine::Ease::InExpo);
}

}  // namespace Game::Weapons
