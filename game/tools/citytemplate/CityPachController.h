#pragma once
// The city template's patch switch: its routine would keep each patch active exactly while the player is closer
// than the patch's distance, checking every second; nothing starts it (its start is empty).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Tools {

class CityPachController : public Engine::Behaviour {
    ENGINE_COMPONENT(CityPachController)
public:
    std::vector<Engine::Ref<Engine::Transform>> patches;
    // One per patch.
    std::vector<float> distance;

    void Start() override {}
    Engine::Routine PatchRoutine();
    // One check of the routine; without the template's manager nothing changes.
    void UpdatePatches();
};

}  // namespace Game::Tools
