#include "game/hero/LevelManager.h"

#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {
Engine::Ref<LevelManager> g_instance;
}

LevelManager* LevelManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<LevelManager>();
    return g_instance.Get();
}

void LevelManager::Awake() { g_instance = this; }

void LevelManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    if (auto* counters = Game::Character::PlayerInfoManager::Instance()) {
        counters->ChangeInfoValue(Game::Character::PlayerInfoType::Experience, exp, useVIPmult);
    }
}
