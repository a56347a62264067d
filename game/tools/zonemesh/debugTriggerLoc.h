#pragma once
// A trigger location's marker: a wire sphere of the trigger's range in the scene view, in one of the designers'
// colours.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Inspector.h"
#include "engine/math/Color.h"

namespace Game::Tools {

enum class gizColor { Gray = 0, Blue = 1, Teal = 2, Green = 3, Yellow = 4, Orange = 5, Red = 6, Purple = 7 };

class debugTriggerLoc : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(debugTriggerLoc)
public:
    float range = 30;
    gizColor color1 = gizColor::Yellow;

    debugTriggerLoc() = default;
    explicit debugTriggerLoc(gizColor color) : color1(color) {}
    debugTriggerLoc(gizColor color, float range_) : range(range_), color1(color) {}

    void defaultSetting();
    // The colour of a value; white for any other.
    static Engine::Color getColor(gizColor color);
    void OnDrawGizmos() override;

    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
