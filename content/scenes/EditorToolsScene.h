#pragma once
// "EditorTools": the designers' layout and copy tools set up to be tried by name (gametools run):
//   "Word"       a word builder over the 26 letter templates, its text "Ab c" built under "Word/Letters"
//                (its build button sends RUVO, which builds it again);
//   "Circle"     six posts for the circle formation (radius 2);  "Line" four posts for the line formation;
//   "Prices"     the price table over the ten shop items under "Prices/Items";
//   "Colliders"  the box collider copier from "Colliders/Source" onto "Colliders/Moved", which stands away
//                from the origin, turned and scaled;
//   "Roads"      road nodes under "Roads/VehicleNodes" with the node linker ("Roads/Linker") and the node
//                placer's companion ("Roads/Placer", three nodes placed).
namespace Content::EditorToolsScene {

inline constexpr const char* kName = "EditorTools";
void Build();

}  // namespace Content::EditorToolsScene
