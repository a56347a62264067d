#pragma once
// The hero store's stored choice: the chosen hero's index (plain int "BirdSelect_User", 0 when missing).
#include "game/foundation/AppPreferences.h"

namespace Game::Items {

class ST_Constants {
public:
    static constexpr const char* BirdSelectKey = "BirdSelect_User";

    static int getBirdSelect() { return Game::GlobalComponent::AppPreferences::GetInt(BirdSelectKey); }
    // Not saved.
    static void setBirdSelect(int index) { Game::GlobalComponent::AppPreferences::SetInt(BirdSelectKey, index); }
};

}  // namespace Game::Items
