/*
 * Keeps a reference to the latest woken blend and passes its animation's OnEnd on to the OnDone
 * listeners.
 */
#include "game/interface/menus/BlackBlend.h"

#include "engine/core/Ref.h"

namespace Game::UI {

namespace {
Engine::Ref<BlackBlend> g_instance;
}

BlackBlend* BlackBlend::Instance() { return g_instance.Get(); }

void BlackBlend::Awake() { g_instance = this; }

void BlackBlend::OnDestroy() {
    // A newer blend may already hold the slot, and an older one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

void BlackBlend::OnEnd() {
    if (OnDone.count() > 0) OnDone.Invoke();
}

}  // namespace Game::UI
