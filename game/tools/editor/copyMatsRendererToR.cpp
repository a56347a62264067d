/*
 * Pairs the lists by index: unequal lengths change nothing, and a pair with an empty reference on
 * either side is skipped.
 */
#include "game/tools/editor/copyMatsRendererToR.h"

#include "engine/core/Log.h"

namespace Game::Tools {

void copyMatsRendererToR::RUVO() {
    if (source.size() != target.size()) {
        Engine::Log::Info("length not same!");
        return;
    }
    for (std::size_t i = 0; i < source.size(); ++i)
        if (source[i].Get() && target[i].Get()) target[i]->SetSharedMaterial(source[i]->sharedMaterial());
    Engine::Log::Info("changed!");
}

}  // namespace Game::Tools
