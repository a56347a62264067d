/*
 * Creates road points inside the graph's deque, where growth at the end leaves earlier points at
 * their addresses, so the raw pointers in the array and in links stay valid.
 */
#include "game/city/traffic/RoadGraph.h"

namespace Game::Traffic {

RoadPoint* RoadGraph::NewPoint() {
    return &storage_.emplace_back();
}

RoadPoint* RoadGraph::AddPoint(const Engine::Vector3& position, int lineCount, float speedLimit) {
    RoadPoint* point = NewPoint();
    point->Point = position;
    point->LineCount = lineCount;
    point->SpeedLimit = speedLimit;
    Points.push_back(point);
    return point;
}

void RoadGraph::LinkBothWays(RoadPoint* a, RoadPoint* b, float spacerLineWidth) {
    if (!a || !b || a == b) return;
    if (!a->FindLinkTo(b)) a->AddLink(b, spacerLineWidth);
    if (!b->FindLinkTo(a)) b->AddLink(a, spacerLineWidth);
}

}  // namespace Game::Traffic
