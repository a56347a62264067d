#pragma once
// A guide line through waypoints in the world, facing the object's own Z axis, its texture tiled `distance`
// times per waypoint. Laid out each time it is enabled: moved waypoints show at the next enabling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Game::UI {

class UserNevigationArrowHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(UserNevigationArrowHandler)
public:
    std::vector<Engine::Ref<Engine::Transform>> Waypoints;
    float distance = 1.0f;
    Engine::Ref<Engine::LineRenderer> LR;

    void OnEnable() override;
};

}  // namespace Game::UI
