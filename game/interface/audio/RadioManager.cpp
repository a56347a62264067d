/*
 * Registers the radio from Awake to OnDestroy and selects station 0. Unlike MusicManager, it does
 * not switch the player on when it wakes.
 */
#include "game/interface/audio/RadioManager.h"

#include "game/interface/SceneSingleton.h"

namespace Game::GlobalComponent {

namespace {
Game::UI::SceneSingleton<RadioManager> g_instance;
}

RadioManager* RadioManager::Instance() { return g_instance.Get(); }

void RadioManager::Awake() {
    g_instance.Register(this);
    currentIndex = 0;
    EnableStation();
}

void RadioManager::OnDestroy() { g_instance.Unregister(this); }

}  // namespace Game::GlobalComponent
