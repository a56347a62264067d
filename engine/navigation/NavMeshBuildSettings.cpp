#include "engine/navigation/NavMeshBuildSettings.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float NavMeshBuildSettings::EffectiveVoxelSize() const {
    float v = overrideVoxelSize ? voxelSize : agentRadius / 3.0f;
    if (!std::isfinite(v) || v <= 0.0f) v = 0.1666667f;
    // Below 1 cm a tile would cover almost nothing; above 2 m nothing fine would remain.
    return std::clamp(v, 0.01f, 2.0f);
}

int NavMeshBuildSettings::EffectiveTileSize() const {
    // A tile-cache layer is at most 255 cells wide including its border.
    return std::clamp(overrideTileSize ? tileSize : 128, 16, 224);
}

}  // namespace Engine
