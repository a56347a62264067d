/*
 * Keeps the emitter whose Awake ran last as the shared instance, and forgets it when that emitter
 * is destroyed.
 */
#include "game/combat/weapons/TraceSFX.h"

namespace Game::Weapons {

namespace {
Engine::Ref<TraceSFX> g_instance;
}

TraceSFX* TraceSFX::Instance() { return g_instance.Get(); }

void TraceSFX::Awake() {
    GunSFX::Awake();
    g_instance = this;
}

void TraceSFX::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Game::Weapons
