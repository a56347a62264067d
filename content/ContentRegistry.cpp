#include "content/ContentRegistry.h"

#include "content/scenes/StartupScenes.h"

namespace Content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStartupScenes();
}

}  // namespace Content
