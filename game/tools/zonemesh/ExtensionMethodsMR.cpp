/*
 * Writes a message to the info log if the caller's flag is set, followed by the context object's
 * name when one is given.
 */
#include "game/tools/zonemesh/ExtensionMethodsMR.h"

#include "engine/core/Log.h"

namespace Game::Tools {

void ExtensionMethodsMR::debugNew(std::string_view message, bool enable, const Engine::Object* context) {
    if (!enable) return;
    if (context)
        Engine::Log::Info("{} ({})", message, context->name());
    else
        Engine::Log::Info("{}", message);
}

}  // namespace Game::Tools
