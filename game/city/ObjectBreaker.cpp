/*
 * Publishes the breaker that woke last as the shared instance and records breakable props without
 * duplicates.
 */
#include "game/city/ObjectBreaker.h"

#include <algorithm>

namespace {
Engine::Ref<ObjectBreaker> g_instance;
}

ObjectBreaker* ObjectBreaker::instance() { return g_instance.Get(); }

void ObjectBreaker::Awake() { g_instance = this; }

void ObjectBreaker::OnDestroy() {
    // A newer breaker may hold the slot by now; the old one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

void ObjectBreaker::populateBreakable(Engine::GameObject* breakable) {
    if (breakable && std::find(breakables.begin(), breakables.end(), breakable) == breakables.end())
        breakables.emplace_back(breakable);
}

void ObjectBreaker::breakNow(Engine::GameObject* g) {
    if (g) g->SendMessage("destructed");
}
