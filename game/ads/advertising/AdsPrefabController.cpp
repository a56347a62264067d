#include "game/ads/advertising/AdsPrefabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Game::Ads {

namespace {
bool g_created = false;
// A runtime reset starts a new run of the game.
const bool g_resetHooked = [] {
    Engine::Runtime::resetting().Add([] { g_created = false; });
    return true;
}();
}  // namespace

bool AdsPrefabController::created() { return g_created; }

void AdsPrefabController::Awake() {
    (void)g_resetHooked;
    if (g_created) {
        Engine::Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    g_created = true;
}

}  // namespace Game::Ads
