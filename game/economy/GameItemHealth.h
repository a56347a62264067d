#pragma once
// Health kits: used up from their owned count, automatically or from the HUD.
#include "game/economy/GameItem.h"

namespace Game::Items {

class GameItemHealth : public GameItem {
    ENGINE_COMPONENT(GameItemHealth)
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

}  // namespace Game::Items
