/*
 * Copies the slider's value unscaled into the group's alpha each frame.
 */
#include "game/interface/menus/LoadingUpdate.h"

namespace Game::UI {

void LoadingUpdate::Update() {
    if (progress && cg) cg->SetAlpha(progress->value());
}

}  // namespace Game::UI
