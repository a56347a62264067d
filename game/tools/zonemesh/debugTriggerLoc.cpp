/*
 * Draws the marker on each gizmo pass from the two inspector fields, range and color1, with
 * getColor turning the choice into a colour.
 */
#include "game/tools/zonemesh/debugTriggerLoc.h"

#include "engine/core/Gizmos.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

// Restores the same values as the member initialisers in the header, so the two places must change
// together.
void debugTriggerLoc::defaultSetting() {
    color1 = gizColor::Yellow;
    range = 30;
}

Engine::Color debugTriggerLoc::getColor(gizColor color) {
    switch (color) {
    case gizColor::Gray: return {0.5f, 0.5f, 0.5f, 1};
    case gizColor::Blue: return {0, 0, 1, 1};
    case gizColor::Teal: return {0, 0.5f, 0.5f, 1};
    case gizColor::Green: return {0, 1, 0, 1};
    case gizColor::Yellow: return {1, 0.92156863f, 0.01568628f, 1};
    case gizColor::Orange: return {1, 0.46078432f, 0.00784314f, 1};
    case gizColor::Red: return {1, 0, 0, 1};
    case gizColor::Purple: return {0.5f, 0, 0.5f, 1};
    }
    // Reached when the enum holds a number outside its list, such as 9, which no case catches.
    return {1, 1, 1, 1};
}

void debugTriggerLoc::OnDrawGizmos() {
    Engine::Gizmos::SetColor(getColor(color1));
    Engine::Gizmos::DrawWireSphere(transform()->position(), range);
}

void debugTriggerLoc::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("range", &debugTriggerLoc::range);
    t.Field("color1", &debugTriggerLoc::color1);
}

}  // namespace Game::Tools

using Game::Tools::debugTriggerLoc;
ENGINE_INSPECTOR(debugTriggerLoc)
