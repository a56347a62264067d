// The "GamePlay" canvas with its safe-area root and the anchors the HUD's panels hang from.
#include "content/templates/interface/HudCanvas.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

namespace Content {

bool BuildHudStep(GamePlayBuild& build) {
    build.hud = HudCanvas::Build();
    return true;
}

}  // namespace Content
