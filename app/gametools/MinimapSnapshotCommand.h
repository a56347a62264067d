#pragma once
// gametools minimap-snapshot --scene S --size N: the scene's capture camera fitted to the minimap's world
// rectangle renders the city once into "newMap.png" under --out, and into the named snapshot beside the
// minimap's resources there.
#include "app/gametools/OutputFolder.h"

#include <string>

namespace GameTools {

int RunMinimapSnapshot(const std::string& scene, int size, const OutputFolder& out);

}  // namespace GameTools
