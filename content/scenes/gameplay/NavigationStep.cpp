// The navigation mesh of the scene's static colliders, built on the job workers while the load goes on;
// the step is done once the mesh is.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/navigation/NavigationSystem.h"

namespace Content {

bool BuildNavigationStep(GamePlayBuild&) {
    return Engine::NavigationSystem::Get().PrepareSceneLoad(Engine::SceneManager::GetBuildingScene());
}

}  // namespace Content
