/*
 * Counts frames down and throws a test error when the count runs out.
 */
#include "game/tools/debug/TesterC.h"

#include "engine/core/Error.h"

namespace Game::Tools {

void TesterC::throwExceptionEvery60Updates() {
    if (updatesBeforeException < 1) {
        // Reset before the throw; otherwise the next frame would throw again.
        updatesBeforeException = 60;
        throw Engine::Error("test exception please ignore");
    }
    --updatesBeforeException;
}

}  // namespace Game::Tools
