/*
 * Holds the layout helpers that need more than a line: building a box from corners, testing for a
 * road segment and finding a spawn point by name.
 */
#include "content/city/CityLayout.h"

#include <cmath>

namespace Content::City {

CityBox Span(float x0, float y0, float z0, float x1, float y1, float z1, Surface surface, bool solid, bool visible,
             std::uint8_t tint) {
    CityBox box;
    box.center = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f};
    // The absolute value keeps sizes positive when corners come swapped.
    box.size = {std::fabs(x1 - x0), std::fabs(y1 - y0), std::fabs(z1 - z0)};
    box.surface = surface;
    box.solid = solid;
    box.visible = visible;
    box.tint = tint;
    return box;
}

bool CityLayout::HasNorthSouthSegment(int ns, int ew) const {
    // Ten streets have nine segments, so ew 9 is refused, as is -1.
    if (ns < 0 || ns >= CityMetrics::StreetsPerAxis || ew < 0 || ew >= CityMetrics::StreetsPerAxis - 1) return false;
    // Only the bridges cross the river row.
    return ew != CityMetrics::RiverSouthStreet || northSouth[static_cast<std::size_t>(ns)].bridge;
}

const SpawnPoint* CityLayout::FindSpawnPoint(const std::string& name) const {
    // The first match wins; the pointer is valid only while spawnPoints is unchanged.
    for (const SpawnPoint& point : spawnPoints) {
        if (point.name == name) return &point;
    }
    return nullptr;
}

}  // namespace Content::City
