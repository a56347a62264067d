#pragma once
// The city template's frame-rate display: the screen's resolution and the average frame rate over the whole run.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Tools {

class FPSDisplay : public Engine::Behaviour {
    ENGINE_COMPONENT(FPSDisplay)
public:
    int avgFrameRate = 0;
    Engine::Ref<Engine::UI::Text> display_Text;

    void Update() override;
    // The resolution in the engine's text form: "1280 x 720 @ 60Hz".
    static std::string ResolutionText(int width, int height, int refreshRate);
};

}  // namespace Game::Tools
