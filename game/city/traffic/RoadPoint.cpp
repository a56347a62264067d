/*
 * Looks up a point's outgoing edges by slot number or by target, treating empty slots and indexes
 * out of range as no link.
 */
#include "game/city/traffic/RoadPoint.h"

namespace Game::Traffic {

RoadPoint* RoadPoint::LinkTarget(int index) const {
    if (index < 0 || index >= linkCount()) return nullptr;
    const auto& slot = RoadLinks[static_cast<std::size_t>(index)];
    return slot ? slot->Link : nullptr;
}

const RoadLink* RoadPoint::FindLinkTo(const RoadPoint* toNode) const {
    // A link may have no target, so a null toNode would otherwise match such a link as if it led
    // somewhere.
    if (!toNode) return nullptr;
    for (const auto& slot : RoadLinks) {
        if (slot && slot->Link == toNode) return &*slot;
    }
    return nullptr;
}

RoadLink* RoadPoint::FindLinkTo(const RoadPoint* toNode) {
    if (!toNode) return nullptr;
    for (auto& slot : RoadLinks) {
        if (slot && slot->Link == toNode) return &*slot;
    }
    return nullptr;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    const RoadLink* link = FindLinkTo(toNode);
    return link ? link->SpacerLineWidth : 0.0f;
}

}  // namespace Game::Traffic
