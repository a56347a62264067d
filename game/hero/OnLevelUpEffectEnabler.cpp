/*
 * Links the level manager's event to an effect object: Awake hides the effect and subscribes
 * Activate, which shows it again at a level-up.
 */
#include "game/hero/OnLevelUpEffectEnabler.h"

#include "game/hero/LevelManager.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/Log.h"

namespace Game::Character::CharacterController {

void OnLevelUpEffectEnabler::Awake() {
    if (Engine::GameObject* effect = Effect.Get()) effect->SetActive(false);
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->OnLevelUpAction += Engine::Bind(this, &OnLevelUpEffectEnabler::Activate);
    } else {
        Engine::Log::Error("{}: no level manager to show level-ups of", name());
    }
}

void OnLevelUpEffectEnabler::OnDestroy() {
    // Unsubscribes so that the event does not call a destroyed component; the manager may already
    // be gone.
    if (LevelManager* levels = LevelManager::Instance()) levels->OnLevelUpAction.Remove(Engine::Bind(this, &OnLevelUpEffectEnabler::Activate));
}

void OnLevelUpEffectEnabler::Activate() {
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // A missing hub counts as being on foot.
    if (hub && hub->inVehicle) return;
    if (Engine::GameObject* effect = Effect.Get()) effect->SetActive(true);
}

}  // namespace Game::Character::CharacterController
