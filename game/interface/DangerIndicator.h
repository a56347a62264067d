#pragma once
// The danger panel ("You are drowning."): shown with a message, hidden again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Game::UI {

class DangerIndicator : public Engine::Behaviour {
    ENGINE_COMPONENT(DangerIndicator)
public:
    // The panel shown and hidden (kept apart from this component, which stays live to be found).
    Engine::Ref<Engine::GameObject> Panel;
    Engine::Ref<Engine::UI::Text> MessageText;

    // The registered panel, else one found in the scene; null when none.
    static DangerIndicator* Instance();

    bool IsShown() const { return shown_; }
    const std::string& Message() const { return message_; }
    // Shows the panel with the message; nothing while it is shown already.
    void Activate(std::string_view message);
    // Hides it when shown.
    void Deactivate();

    void Awake() override;
    void OnDestroy() override;

private:
    bool shown_ = false;
    std::string message_;
};

}  // namespace Game::UI
