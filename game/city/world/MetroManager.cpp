#include "game/city/world/MetroManager.h"

namespace {
Engine::Ref<MetroManager> g_instance;
}

MetroManager* MetroManager::Instance() { return g_instance.Get(); }

void MetroManager::Awake() { g_instance = this; }

void MetroManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
