#pragma once
// The heroes the player can choose, in hero-store order: "GamePlay" places them in this order in its bootstrap's
// list, and the menu's store shows their figures in the same order, so the stored "BirdSelect_User" means the
// same hero in both.
#include "content/figures/FigureLook.h"

#include <vector>

namespace Content::Hero {

struct HeroRosterEntry {
    const char* templateName;  // the hero's template in "GamePlay"
    const char* displayName;   // the store's label
    Figures::FigureLook (*look)();
    float power, energy, stamina;  // the store's stat bars, 0 to 1
};

const std::vector<HeroRosterEntry>& HeroRoster();

}  // namespace Content::Hero
