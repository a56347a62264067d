#pragma once
// Stand-ins for the intro cutscene and the first-play tutorial until those exist: a caption on the HUD that
// plays for a few seconds and then reports its end to the game flow, as the real ones do.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Content {

class FlowPlaceholder : public Engine::Behaviour {
    ENGINE_COMPONENT(FlowPlaceholder)
public:
    enum class Kind { Cutscene = 0, Tutorial = 1 };

    Kind kind = Kind::Cutscene;
    float seconds = 3.0f;

    void OnEnable() override;

private:
    Engine::Routine Play();
};

}  // namespace Content
