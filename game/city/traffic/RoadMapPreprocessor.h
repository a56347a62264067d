#pragma once
// Editor-time baking of the authoring graph (Node components) into a road map: one RoadPoint per linked node,
// then every edge longer than TrafficManager::NodesMaxDistance split into even parts.
#include "game/city/traffic/Node.h"
#include "game/city/traffic/RoadGraph.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Game::Traffic {

class RoadMapPreprocessor {
public:
    // The road-map text of the baked nodes; the empty string without a node array. Raises Engine::Error when
    // a node links to a node without links of its own (or to nothing): run CureNodes first.
    std::string PrebuildRoadPoints(const std::vector<Node*>* nodes);
    // The same bake, as points (the array is the point set: nodes depth first, then the split points).
    RoadGraph BakeRoadPoints(const std::vector<Node*>& nodes);

    // Makes the authoring graph two-way: links to nothing or to the node itself go, and a link back with the
    // same spacer is added wherever the target does not link back.
    static void CureNodes(const std::vector<Node*>& nodes);

    // Splits the edges of rp that are longer than NodesMaxDistance (each edge once: edges towards a point that
    // was already handled are left alone). New points join graph's array.
    void RoadPointDistanceBypass(RoadPoint* rp, RoadGraph& graph);
    // Every point of the graph through RoadPointDistanceBypass, in creation order.
    void SplitLongEdges(RoadGraph& graph);

    void Rebuild() {}  // an editor entry that does nothing

private:
    void NodeBypass(Node* start, RoadGraph& graph);

    std::unordered_set<const Node*> visitedNodes_;
    std::unordered_map<const Node*, RoadPoint*> nodeToPoint_;
    std::unordered_set<const RoadPoint*> splitPoints_;
};

}  // namespace Game::Traffic
