#include "game/combat/weapons/ThrowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {

namespace {
Engine::Ref<ThrowController> g_instance;
}

ThrowController* ThrowController::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<ThrowController>();
    if (!g_instance.Get()) g_instance = Engine::GameObject::Create("ThrowController")->AddComponent<ThrowController>();
    return g_instance.Get();
}

void ThrowController::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void ThrowController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Game::Weapons
