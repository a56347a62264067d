#include "content/ContentRegistry.h"

#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"
#include "content/scenes/StartupScenes.h"

namespace Content {

void RegisterAll() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStartupScenes();
    Figures::HumanoidFigure::RegisterTemplates();
    Figures::HumanoidRagdoll::RegisterTemplates();
}

}  // namespace Content
