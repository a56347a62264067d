#pragma once
// ControlButtonManager: a virtual axis (default "Vertical") written by interface button events through
// SetAxis; registered while enabled.
#include "game/camera/WidgetAxis.h"

#include "engine/core/Behaviour.h"

#include <string>

namespace Game::Character {

class ControlButtonManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ControlButtonManager)
public:
    std::string AxisName = "Vertical";

    void OnEnable() override;
    void OnDisable() override;
    void SetAxis(float value);
    bool registered() const { return VirtualAxis.registered(); }

    static void DeclareMessages(Engine::MessageTable& m);

private:
    WidgetAxis VirtualAxis;
};

}  // namespace Game::Character
