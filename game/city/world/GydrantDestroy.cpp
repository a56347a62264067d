/*
 * Shows a water burst where a hydrant was broken. The "destructed" message, which ObjectBreaker
 * sends to a broken prop, leads here; the first break creates the shared burst and later ones move
 * and replay it.
 */
#include "game/city/world/GydrantDestroy.h"

#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Game::World {

void GydrantDestroy::DeclareMessages(Engine::MessageTable& table) { table.Add("destructed", &GydrantDestroy::destructed); }

// Taken on waking, so the burst appears where the hydrant stood and not where a hit has pushed it.
void GydrantDestroy::Awake() { origPosition = transform()->position(); }

void GydrantDestroy::destructed() {
    if (Engine::GameObject* burst = dInstance.Get()) {
        burst->transform()->SetPosition(origPosition);
        burst->SetActive(true);
        playParticles();
        return;
    }
    Engine::GameObject* burst = waterBurst.Get();
    if (!burst) return;
    // The first burst starts its particles the way the template starts them.
    Engine::GameObject* made = Engine::Object::Instantiate(burst, origPosition, Engine::Quaternion::identity);
    made->SetActive(true);
    dInstance = made;
    // The list is shared too, so particles of an earlier burst are dropped before the new ones are
    // stored.
    pArray.clear();
    for (Engine::ParticleSystem* particles : made->GetComponentsInChildren<Engine::ParticleSystem>(true)) pArray.emplace_back(particles);
}

void GydrantDestroy::playParticles() {
    for (const auto& ref : pArray)
        if (Engine::ParticleSystem* particles = ref.Get()) particles->Play(false);
}

}  // namespace Game::World
