#pragma once
// The win panel's row of stars: all dark when created; SetStarts lights the first ones.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::UI {

class WinnerStarsController : public Engine::Behaviour {
    ENGINE_COMPONENT(WinnerStarsController)
public:
    std::vector<Engine::Ref<Engine::GameObject>> Stars;

    void Awake() override;
    // Lights the first count stars (all when there are fewer); none goes dark.
    void SetStarts(int count);
};

}  // namespace Game::UI
