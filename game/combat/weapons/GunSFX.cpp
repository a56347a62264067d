/*
 * Gathers particle systems in Awake and replays them on each Emit, placing the object first so
 * that the burst starts at the muzzle.
 */
#include "game/combat/weapons/GunSFX.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <exception>

namespace Game::Weapons {

void GunSFX::Awake() {
    emmiters.clear();
    try {
        for (Engine::ParticleSystem* emitter : GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            emmiters.emplace_back(emitter);
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

void GunSFX::Emit(const Engine::Vector3& position, const Engine::Vector3& direction) {
    Engine::Transform* t = transform();
    t->SetPosition(position);
    // A zero direction has no heading to look along, so the previous rotation stays.
    if (direction.sqrMagnitude() > 0.0f) t->SetRotation(Engine::Quaternion::LookRotation(direction));
    for (const auto& ref : emmiters) {
        if (Engine::ParticleSystem* emitter = ref.Get()) emitter->Play(false);
    }
}

}  // namespace Game::Weapons
