#include "game/camera/TransparencyManager.h"

#include "game/camera/CameraInstance.h"

#include <algorithm>

namespace Game::Character {

namespace {
Engine::Ref<TransparencyManager> g_instance;
}

TransparencyManager* TransparencyManager::Instance() {
    if (TransparencyManager* m = g_instance.Get()) return m;
    TransparencyManager* m = CameraInstance::CreateInstance<TransparencyManager>(ObjectName);
    g_instance = m;
    return m;
}

void TransparencyManager::Awake() { g_instance = this; }

void TransparencyManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void TransparencyManager::UpdateObject(Engine::GameObject* object) {
    if (object && !IsRegistered(object)) objects.emplace_back(object);
}

bool TransparencyManager::IsRegistered(const Engine::GameObject* object) const {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.Get() == object; });
}

}  // namespace Game::Character
