#include "game/camera/EffectManager.h"

#include <algorithm>

namespace Game::Character::CameraEffects {

namespace {
Engine::Ref<EffectManager> g_instance;
}

EffectManager* EffectManager::Instance() { return g_instance.Get(); }

void EffectManager::Awake() { g_instance = this; }

void EffectManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void EffectManager::Register(CameraEffect* effect) {
    if (effect) effects.emplace_back(effect);
}

void EffectManager::Delete(CameraEffect* effect) {
    effects.erase(std::remove_if(effects.begin(), effects.end(), [&](const auto& e) { return e.Get() == effect; }),
                  effects.end());
}

void EffectManager::StopAll() {
    for (const auto& e : effects) {
        if (CameraEffect* effect = e.Get()) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (CameraEffect* effect = effects[i].Get()) effect->Advance();
    }
}

}  // namespace Game::Character::CameraEffects
