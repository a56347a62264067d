// The on-screen controls, over the whole safe area of the HUD (beneath the dialogs and panels that come
// after them).
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

namespace Content {

bool BuildControlsStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) throw Engine::Error("the controls need the HUD canvas: put their step after \"hud\"");
    ControlPanels::Build(hud->Anchor(HudAnchor::Panels));
    return true;
}

}  // namespace Content
