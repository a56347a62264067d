// The HUD's super-power buttons with their charges and the hero power-up charges, over the on-screen controls.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/PowerButtons.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {

bool BuildPowersStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) throw Engine::Error("the power buttons need the HUD canvas: put their step after \"hud\"");
    // The first three powers move the third-person camera mode of the game camera's rig.
    Engine::Transform* thirdPerson = build.camera ? build.camera->transform()->root()->Find("ThirdPersonCamera") : nullptr;
    PowerButtons::Build(*hud, thirdPerson);
    return true;
}

}  // namespace Content
