/*
 * Logs one text resource, prefixed with "file", when the component starts.
 */
#include "game/foundation/FileDataLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Game::GlobalComponent {

void FileDataLoad::Start() { Engine::Log::Info("file{}", Engine::Resources::LoadText("binary.fun")); }

}  // namespace Game::GlobalComponent
