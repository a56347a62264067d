/*
 * Keeps the list of camera effects and the one static way to reach them. Awake publishes the
 * manager in g_instance, which Create and StopAll go through, and PostUpdate advances the effects
 * that are playing. Entries whose effect is gone are skipped until Delete sweeps them out.
 */
#include "game/camera/EffectManager.h"

#include "game/camera/ExplosionCFX.h"
#include "game/camera/FireKick.h"
#include "game/camera/SprintShake.h"
#include "game/camera/Stomp.h"
#include "game/camera/Yes.h"

#include <algorithm>

namespace Game::Character::CameraEffects {

namespace {
Engine::Ref<EffectManager> g_instance;
}

EffectManager* EffectManager::Instance() { return g_instance.Get(); }

CameraEffect* EffectManager::Create(Type type) {
    switch (type) {
        case Type::Explosion: return Create<ExplosionCFX>();
        case Type::Stomp: return Create<Stomp>();
        case Type::Earthquake: return Create<Earthquake>();
        case Type::Yes: return Create<Yes>();
        case Type::No: return Create<No>();
        case Type::FireKick: return Create<FireKick>();
        case Type::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::StopAll() {
    EffectManager* manager = Instance();
    if (!manager) return;
    // Works on a copy, since an effect's stop may register or delete effects and so invalidate an
    // iterator over the live list.
    const auto snapshot = manager->effects;
    for (const auto& e : snapshot) {
        if (CameraEffect* effect = e.Get()) effect->Stop();
    }
}

void EffectManager::Awake() { g_instance = this; }

void EffectManager::OnDestroy() {
    // Clears the pointer only if it is still this manager, so a newer one that has taken over
    // stays published.
    if (g_instance == this) g_instance = nullptr;
}

void EffectManager::Register(CameraEffect* effect) {
    if (!effect) return;
    // An effect listed twice would be advanced twice per frame.
    if (std::none_of(effects.begin(), effects.end(), [&](const auto& e) { return e.Get() == effect; }))
        effects.emplace_back(effect);
}

void EffectManager::Delete(CameraEffect* effect) {
    std::erase_if(effects, [&](const auto& e) { return e.Get() == effect || !e.Get(); });
}

void EffectManager::PostUpdate() {
    // Index loop: an effect may create or delete others while it runs.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        CameraEffect* effect = effects[i].Get();
        if (effect && effect->Playing()) effect->PostUpdate();
    }
}

}  // namespace Game::Character::CameraEffects
