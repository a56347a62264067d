/*
 * Keeps one reachable panel and empties its content container on request.
 */
#include "game/economy/BonusInfoPanelManager.h"

#include "game/foundation/ExtensionMethods.h"

#include "engine/core/Transform.h"

namespace Game::Shop {

namespace {
Engine::Ref<BonusInfoPanelManager> g_instance;
}

BonusInfoPanelManager* BonusInfoPanelManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<BonusInfoPanelManager>();
    return g_instance.Get();
}

void BonusInfoPanelManager::Awake() {
    // The first panel to register stays registered; a later one does not replace it while it
    // lives.
    if (!g_instance.Get()) g_instance = this;
}

void BonusInfoPanelManager::OnDestroy() {
    // A panel that was never registered leaves the reference alone when destroyed.
    if (g_instance == this) g_instance = nullptr;
}

void BonusInfoPanelManager::ShowInfo(const std::map<std::string, std::shared_ptr<Engine::Sprite>>&, bool) {
    if (ContentContainer.Get()) Game::GlobalComponent::ExtensionMethods::DestroyChildrens(ContentContainer->transform());
}

}  // namespace Game::Shop
