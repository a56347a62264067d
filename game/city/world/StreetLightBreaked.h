#pragma once
// The broken street light: 5 s after it is shown its pieces go back to their marked poses and it parks itself,
// inactive, under the world-pool holder's street-light pool.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::World {

class StreetLightBreaked : public Engine::Behaviour {
    ENGINE_COMPONENT(StreetLightBreaked)
public:
    float wait = 5.0f;
    std::vector<Engine::Ref<Engine::Transform>> breakedObjs;
    // Paired with breakedObjs by index.
    std::vector<Engine::Ref<Engine::Transform>> resetPositions;

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine ResetLater();
};

}  // namespace Game::World
