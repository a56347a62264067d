#include "game/interface/quality/UnderwaterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<UnderwaterEffect> g_instance;
}

UnderwaterEffect* UnderwaterEffect::Instance() {
    if (!g_instance.Get()) return Engine::FindObjectOfType<UnderwaterEffect>();
    return g_instance.Get();
}

void UnderwaterEffect::Awake() { g_instance = this; }

void UnderwaterEffect::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Game::GlobalComponent
