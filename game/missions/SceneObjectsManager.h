#pragma once
// Switches the gameplay scene's objects on as it starts, and its mission objects a few seconds later, only
// when the mode chosen in the main menu is the campaign.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Missions {

class SceneObjectsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectsManager)
public:
    // Plain preference string: the mode's name, stored by the main menu.
    static constexpr const char* ModeKey = "Mode";

    std::vector<Engine::Ref<Engine::Transform>> SceneObjectSpawner;
    std::vector<Engine::Ref<Engine::Transform>> missions;
    float missionsStartDelay = 8.0f;

    void Awake() override;

private:
    Engine::Routine missionsRoutine();
};

}  // namespace Game::Missions
