#pragma once
// What a desktop's first-run benchmark stores: Ultra, with the full view distance. Tests that look at drawn
// frames, effects or clicks at window pixels run at it; a fresh profile without the mark plays at Low.
#include "game/foundation/BaseProfile.h"

namespace UltraQuality {

inline void Store() {
    Game::GlobalComponent::BaseProfile::StoreValue(9, "QualityLevel");
    Game::GlobalComponent::BaseProfile::StoreValue(250, "FarClipPlane");
}

}  // namespace UltraQuality
