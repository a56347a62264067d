#pragma once
// A point of the baked road or sidewalk graph and its outgoing edges.
//
// The graph is cyclic (neighbours normally link to each other), so links are plain pointers into the
// RoadGraph that owns every point; a point lives exactly as long as its graph.
#include "engine/math/Vector3.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Game::Traffic {

class RoadPoint;

class RoadLink {
public:
    RoadLink() = default;
    RoadLink(RoadPoint* link, float spacerLineWidth, bool isDebug = false)
        : Link(link), SpacerLineWidth(spacerLineWidth), IsDebug(isDebug) {}

    RoadPoint* Link = nullptr;     // the point this edge leads to; may be empty
    float SpacerLineWidth = 0.0f;  // half the width of the median strip between the two directions, metres
    bool IsDebug = false;          // kept in the files, unused at run time
};

class RoadPoint {
public:
    // The largest single-precision value: no speed limit.
    static constexpr float NoSpeedLimit = 3.4028235e38f;

    Engine::Vector3 Point;
    // Outgoing edges. A slot may be empty (a split edge whose far end has no link back leaves one).
    std::vector<std::optional<RoadLink>> RoadLinks;
    int LineCount = 1;  // lanes per direction on the road leaving this point
    float SpeedLimit = NoSpeedLimit;  // km/h
    bool isDone = false;              // run-time mark, never stored

    // Number of link slots, empty ones included: 2 is a plain road point, more a crossing, 1 a dead end.
    int linkCount() const { return static_cast<int>(RoadLinks.size()); }
    // Target of slot i; nullptr for an empty slot, a link without a target or an index out of range.
    RoadPoint* LinkTarget(int index) const;
    // SpacerLineWidth of the first link to toNode, or 0.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;
    // The first link to toNode, or nullptr.
    RoadLink* FindLinkTo(const RoadPoint* toNode);
    const RoadLink* FindLinkTo(const RoadPoint* toNode) const;
    // Appends a link (no check for an existing one).
    void AddLink(RoadPoint* to, float spacerLineWidth = 0.0f) { RoadLinks.emplace_back(RoadLink(to, spacerLineWidth)); }
};

}  // namespace Game::Traffic
