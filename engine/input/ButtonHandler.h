#pragma once
// ButtonHandler: presses and releases the virtual button (or sets the virtual axis) called Name. Interface
// elements call its methods from their pointer events or bindings ("SetDownState", "SetUpState",
// "SetAxisPositiveState", "SetAxisNeutralState", "SetAxisNegativeState").
//
// A handler that is disabled (its panel closed) while it holds its button down releases it, so a name is
// never left pressed by a widget that can no longer receive the pointer's release.
#include "engine/core/Behaviour.h"

#include <string>

namespace Engine {

class ButtonHandler : public Behaviour {
    ENGINE_COMPONENT(ButtonHandler)
public:
    std::string Name;

    ButtonHandler() = default;
    // A copy starts released: the press belongs to the original.
    ButtonHandler(const ButtonHandler& other) : Behaviour(other), Name(other.Name) {}

    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState();
    void SetAxisNeutralState();
    void SetAxisNegativeState();

    bool isHeld() const { return holding_; }

    void OnDisable() override;
    static void DeclareMessages(MessageTable& m);

private:
    bool holding_ = false;
    std::string heldName_;
};

}  // namespace Engine
