/*
 * Offers one registered manager and converts its aim offset to world axes.
 */
#include "game/combat/TargetManager.h"

namespace {
Engine::Ref<TargetManager> g_instance;
}

TargetManager* TargetManager::Instance() { return g_instance.Get(); }

void TargetManager::Awake() { g_instance = this; }

void TargetManager::OnDestroy() {
    // A manager that has already been replaced leaves its successor registered.
    if (g_instance == this) g_instance = nullptr;
}

Engine::Vector3 TargetManager::TargetLocalOffset() const {
    const Engine::Transform* t = AutoAimTarget.Get();
    if (!t) return Engine::Vector3::zero;
    // An offset of (0, 2, 0) becomes twice the target's up axis.
    return t->right() * autoAimOffset.x + t->up() * autoAimOffset.y + t->forward() * autoAimOffset.z;
}
