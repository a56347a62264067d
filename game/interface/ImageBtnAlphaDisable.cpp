/*
 * Gives each listed image the same alpha threshold at start; empty references are skipped.
 */
#include "game/interface/ImageBtnAlphaDisable.h"

namespace Game::UI {

void ImageBtnAlphaDisable::Start() {
    for (const auto& ref : array)
        if (Engine::UI::Image* image = ref.Get()) image->SetAlphaHitTestMinimumThreshold(minAlphaToHit);
}

}  // namespace Game::UI
