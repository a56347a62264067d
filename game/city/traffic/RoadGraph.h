#pragma once
// A baked road or sidewalk graph: owns its points and keeps them in the order of the road-map array.
#include "game/city/traffic/RoadPoint.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace Game::Traffic {

class RoadGraph {
public:
    RoadGraph() = default;
    // Points are linked by address: a graph is moved, never copied (a move keeps every address).
    RoadGraph(const RoadGraph&) = delete;
    RoadGraph& operator=(const RoadGraph&) = delete;
    RoadGraph(RoadGraph&&) noexcept = default;
    RoadGraph& operator=(RoadGraph&&) noexcept = default;

    // A new point owned by the graph and not yet in the array (a point reached only through links).
    RoadPoint* NewPoint();
    // A new point appended to the array.
    RoadPoint* AddPoint(const Engine::Vector3& position, int lineCount = 1,
                        float speedLimit = RoadPoint::NoSpeedLimit);

    // The baked array in order. It may name one point more than once, and may leave out points that are
    // only reached through links; every entry is a point of this graph.
    std::vector<RoadPoint*> Points;

    // Every point the graph owns, in creation order.
    std::size_t ownedCount() const { return storage_.size(); }
    RoadPoint& owned(std::size_t index) { return storage_[index]; }
    const RoadPoint& owned(std::size_t index) const { return storage_[index]; }

    // Links both ways between a and b (each side only when it does not link there yet).
    static void LinkBothWays(RoadPoint* a, RoadPoint* b, float spacerLineWidth = 0.0f);

private:
    std::deque<RoadPoint> storage_;
};

}  // namespace Game::Traffic
