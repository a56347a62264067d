/*
 * Stateless helpers that work on lists and references the caller keeps. One turns a listed part
 * loose into the physics world, one maps health to a smoke level that another turns into particle
 * systems switched on or off, and one hangs guards under tyres. References that are empty are
 * skipped.
 */
#include "game/missions/DerbyCarParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Game::Missions {

void DerbyCarParts::DetachOne(std::vector<Engine::Ref<Engine::GameObject>>& parts) {
    if (parts.empty()) return;
    // The upper bound is exclusive, so the draw is a valid index; the return above keeps an empty
    // list from being drawn from.
    const auto drawn = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())));
    Engine::GameObject* part = parts[drawn].Get();
    // Erased before the null check, so an entry whose object is gone also leaves the list, though
    // nothing comes off in that call.
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(drawn));
    if (!part) return;
    if (auto* box = part->GetComponent<Engine::BoxCollider>()) box->SetEnabled(true);
    if (auto* body = part->GetComponent<Engine::RigidBody>()) body->SetIsKinematic(false);
    part->transform()->SetParent(nullptr);
}

DerbyCarParts::Smoke DerbyCarParts::SmokeFor(float health) {
    // Both bounds are strict: exactly 30 gives light smoke and exactly 60 gives none.
    if (health < 30.0f) return Smoke::Heavy;
    if (health < 60.0f) return Smoke::Light;
    return Smoke::None;
}

void DerbyCarParts::ShowSmoke(Smoke smoke, const Engine::Ref<Engine::ParticleSystem>& dark,
                              const Engine::Ref<Engine::ParticleSystem>& white) {
    auto set = [](Engine::ParticleSystem* particles, bool on) {
        if (!particles) return;
        particles->gameObject()->SetActive(on);
        if (on) particles->Play();
    };
    set(dark.Get(), smoke == Smoke::Heavy);
    set(white.Get(), smoke == Smoke::Light);
}

void DerbyCarParts::ParentTyreGuards(const std::vector<Engine::Ref<Engine::Transform>>& guards,
                                     const std::vector<Engine::Ref<Engine::Transform>>& tyres) {
    // The shorter list sets the count, so surplus guards or tyres are left as they are.
    const std::size_t count = std::min(guards.size(), tyres.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Transform* guard = guards[i].Get();
        Engine::Transform* tyre = tyres[i].Get();
        if (guard && tyre) guard->SetParent(tyre);
    }
}

}  // namespace Game::Missions
