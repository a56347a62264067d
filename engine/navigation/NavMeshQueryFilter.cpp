/*
 * Keeps per-area costs in a fixed array, with one bit in ownCosts_ telling which entries count.
 */
#include "engine/navigation/NavMeshQueryFilter.h"

#include <cmath>

namespace Engine {

float NavMeshQueryFilter::GetAreaCost(int areaIndex) const {
    if (!HasAreaCost(areaIndex)) return 1.0f;
    return costs_[static_cast<size_t>(areaIndex)];
}

bool NavMeshQueryFilter::HasAreaCost(int areaIndex) const {
    return areaIndex >= 0 && areaIndex < kMaxAreas && (ownCosts_ & (1u << areaIndex)) != 0;
}

// Indices outside 0 to 15 are ignored; NaN, infinity and costs below 1 are stored as 1.
void NavMeshQueryFilter::SetAreaCost(int areaIndex, float cost) {
    if (areaIndex < 0 || areaIndex >= kMaxAreas) return;
    costs_[static_cast<size_t>(areaIndex)] = std::isfinite(cost) && cost > 1.0f ? cost : 1.0f;
    ownCosts_ |= 1u << areaIndex;
}

// Entries without their bit are skipped, since ClearAreaCosts leaves old numbers in the array.
bool operator==(const NavMeshQueryFilter& a, const NavMeshQueryFilter& b) {
    if (a.agentTypeID_ != b.agentTypeID_ || a.areaMask_ != b.areaMask_ || a.ownCosts_ != b.ownCosts_) return false;
    for (int i = 0; i < NavMeshQueryFilter::kMaxAreas; ++i)
        if (a.HasAreaCost(i) && a.costs_[static_cast<size_t>(i)] != b.costs_[static_cast<size_t>(i)]) return false;
    return true;
}

}  // namespace Engine
