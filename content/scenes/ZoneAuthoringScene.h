#pragma once
// "ZoneAuthoring": where the designers lay out a row of mission zones before wiring them: three zone outlines
// built by the mesh generator under "ZoneMeshes", three zones under "Zones" (each a handler and a trigger
// location), the zone utility with its first number 1, and a prop placed twice by mistake for the duplicate
// finder.
namespace Content::ZoneAuthoringScene {

inline constexpr const char* kName = "ZoneAuthoring";
void Build();

}  // namespace Content::ZoneAuthoringScene
