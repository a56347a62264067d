#pragma once
// The danger panel ("You are drowning."): a warning with a message whose image pulses between MaxAlpha and
// MinAlpha, Duration seconds each way, while it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Game::UI {

class DangerIndicator : public Engine::Behaviour {
    ENGINE_COMPONENT(DangerIndicator)
public:
    // The panel shown and hidden (kept apart from this component, which stays live to be found); its image
    // pulses.
    Engine::Ref<Engine::GameObject> Panel;
    Engine::Ref<Engine::UI::Text> Text;
    float Duration = 1.0f;
    float MaxAlpha = 1.0f;
    float MinAlpha = 0.0f;
    bool IsActive = false;

    // The registered panel, else one found in the scene; null when none.
    static DangerIndicator* Instance();

    // Shows the panel with the message; nothing (the text kept) while it is shown already.
    void Activate(std::string_view message);
    // Hides it when shown.
    void Deactivate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> panelImage;
    // The next fade goes up.
    bool increase = true;
};

}  // namespace Game::UI
