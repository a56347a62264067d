#include "game/tools/citytemplate/PlayerEarning.h"

#include "engine/prefs/PreferenceStore.h"

#include <string>

namespace Game::Tools {

void PlayerEarning::Awake() {
    Instance = this;
    // Kept in memory until the next save, as every counter write is.
    if (!Engine::Prefs::HasKey(CoinsKey)) Engine::Prefs::SetInt(CoinsKey, FirstCoins);
    UpdateEarning();
}

void PlayerEarning::UpdateEarning() {
    if (playerEarning) playerEarning->SetText("$" + std::to_string(Engine::Prefs::GetInt(CoinsKey, 0)));
}

}  // namespace Game::Tools
