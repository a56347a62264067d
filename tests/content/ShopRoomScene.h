#pragma once
// "GamePlay"'s shop with what it stands on (managers, items, weapons) and the preview room with its unlock
// rewards, as a scene of its own for the shop tests.
#include "content/scenes/gameplay/GamePlaySteps.h"

namespace ShopRoomScene {

inline void Build() {
    Content::GamePlayBuild build;
    Content::BuildManagersStep(build);
    Content::BuildItemsStep(build);
    Content::BuildWeaponsStep(build);
    Content::BuildShopStep(build);
    Content::BuildPreviewRoomStep(build);
}

}  // namespace ShopRoomScene
