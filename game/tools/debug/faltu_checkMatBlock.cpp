/*
 * Starts a routine that waits once and then recolours a list of renderers in one pass.
 */
#include "game/tools/debug/faltu_checkMatBlock.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace Game::Tools {

void faltu_checkMatBlock::Start() { StartRoutine(Recolour()); }

Engine::Routine faltu_checkMatBlock::Recolour() {
    co_await Engine::WaitSeconds(RecolourDelay);
    for (const auto& ref : rends) {
        Engine::Renderer* renderer = ref.Get();
        // References are resolved after the wait, so a renderer gone by then is skipped.
        if (!renderer) continue;
        const float r = Engine::Random::value();
        const float g = Engine::Random::value();
        const float b = Engine::Random::value();
        // Overwritten on each pass, so it ends as the last renderer's colour.
        clr = Engine::Color(r, g, b, 1.0f);
        renderer->material()->SetColor(clr);
    }
}

}  // namespace Game::Tools
