#include "content/city/CityLayout.h"

namespace Content::City {

bool CityLayout::HasNorthSouthSegment(int ns, int ew) const {
    if (ns < 0 || ns >= CityMetrics::StreetsPerAxis || ew < 0 || ew >= CityMetrics::StreetsPerAxis - 1) return false;
    // Only the bridges cross the river row.
    return ew != CityMetrics::RiverSouthStreet || northSouth[static_cast<std::size_t>(ns)].bridge;
}

const SpawnPoint* CityLayout::FindSpawnPoint(const std::string& name) const {
    for (const SpawnPoint& point : spawnPoints) {
        if (point.name == name) return &point;
    }
    return nullptr;
}

}  // namespace Content::City
