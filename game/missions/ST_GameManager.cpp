/*
 * Holds the settings in one shared object, built on the first Instance call, and forms the store
 * link from the running application's identifier.
 */
#include "game/missions/ST_GameManager.h"

#include "game/foundation/STATICS.h"

#include "engine/core/Application.h"

namespace Game::Missions {

int ST_GameManager::uniqueKey = Game::GlobalComponent::STATICS::uniquePrefKey;

ST_GameManager& ST_GameManager::Instance() {
    static ST_GameManager instance;
    return instance;
}

std::string ST_GameManager::rateUsLink() { return "market://details?id=" + Engine::Application::identifier(); }

}  // namespace Game::Missions
