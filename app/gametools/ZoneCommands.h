#pragma once
// gametools zones --scene S: the scene's zone utility wired in its order (meshes' middle, RUVO, handler names,
// local placements, trigger markers), handler names and keys printed.
// gametools dupmeshes --scene S: stacked copies of one mesh in the scene, listed by path.
#include <string>

namespace GameTools {

int RunZones(const std::string& scene);
int RunDupMeshes(const std::string& scene, float minimumDistance);

}  // namespace GameTools
