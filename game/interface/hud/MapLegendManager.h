#pragma once
// Kept on the map legend; it holds nothing and does nothing.
#include "engine/core/Behaviour.h"

namespace Game::MiniMap {

class MapLegendManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MapLegendManager)
};

}  // namespace Game::MiniMap
