#pragma once
// Marks the rectangle that stands for the map's world area (the map tools find it by this); the colour is
// the editor's box around it.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Game::MiniMap {

class WorldSpaceForMiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldSpaceForMiniMap)
public:
    Engine::Color GizmoColor{1.0f, 1.0f, 1.0f, 0.75f};
};

}  // namespace Game::MiniMap
