#pragma once
// Five seconds after it starts, gives each of its renderers' own material a random opaque colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Game::Tools {

class faltu_checkMatBlock : public Engine::Behaviour {
    ENGINE_COMPONENT(faltu_checkMatBlock)
public:
    static constexpr float RecolourDelay = 5.0f;

    std::vector<Engine::Ref<Engine::Renderer>> rends;
    // The last colour applied.
    Engine::Color clr;

    void Start() override;

private:
    Engine::Routine Recolour();
};

}  // namespace Game::Tools
