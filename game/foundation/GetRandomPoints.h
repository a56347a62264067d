#pragma once
// Scatters the children of `points` over the children of `par` (an editor tool).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::GlobalComponent {

class GetRandomPoints : public Engine::Behaviour {
    ENGINE_COMPONENT(GetRandomPoints)
public:
    Engine::Ref<Engine::Transform> par;
    Engine::Ref<Engine::Transform> points;

    void RUVO();
    // min(m, candidates) distinct candidate positions in the order drawn.
    std::vector<Engine::Vector3> GetRandomPositions(int m) const;
};

}  // namespace Game::GlobalComponent
