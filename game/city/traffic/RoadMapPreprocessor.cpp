/*
 * Turns linked nodes into a RoadGraph in two stages. NodeBypass walks the links and makes one
 * point for each node that has links; RoadPointDistanceBypass then replaces long edges with chains
 * of evenly spaced points. The stages share the graph and keep sets of what they have handled,
 * emptied before a stage begins so that one preprocessor can bake repeatedly. CureNodes belongs
 * before the bake wherever a link may lead to nothing or to a node without links, because the walk
 * throws there.
 */
#include "game/city/traffic/RoadMapPreprocessor.h"

#include "game/city/traffic/RoadMapSerializer.h"
#include "game/city/traffic/TrafficManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace Game::Traffic {

namespace {

std::string NameOf(const Node* node) {
    return node ? node->gameObject()->name() : std::string("nothing");
}

}  // namespace

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Node*>* nodes) {
    if (!nodes) return {};
    return RoadMapSerializer::Write(BakeRoadPoints(*nodes));
}

RoadGraph RoadMapPreprocessor::BakeRoadPoints(const std::vector<Node*>& nodes) {
    visitedNodes_.clear();
    nodeToPoint_.clear();
    RoadGraph graph;
    for (Node* node : nodes) NodeBypass(node, graph);
    splitPoints_.clear();
    // The node points in the order they were made (the graph's array holds nothing else yet).
    const std::vector<RoadPoint*> nodePoints = graph.Points;
    // Iterates over a copy because the split appends to graph.Points, which could invalidate
    // iterators into it.
    for (RoadPoint* point : nodePoints) RoadPointDistanceBypass(point, graph);
    return graph;
}

// Depth first over the links, on an explicit stack: a long chain of nodes must not exhaust the call stack.
void RoadMapPreprocessor::NodeBypass(Node* start, RoadGraph& graph) {
    struct Frame {
        Node* node;
        RoadPoint* point;
        std::size_t next;
    };
    std::vector<Frame> frames;
    // Opens a frame for a node seen for the first time. False means there is nothing to descend
    // into: no node, a node already visited, or one without links.
    auto begin = [&](Node* node) -> bool {
        if (!node || visitedNodes_.count(node) || node->NodeLinks.empty()) return false;
        visitedNodes_.insert(node);
        RoadPoint* point = graph.AddPoint(node->transform()->position(), node->LineCount,
                                          std::isinf(node->SpeedLimit) && node->SpeedLimit > 0
                                              ? RoadPoint::NoSpeedLimit
                                              : node->SpeedLimit);
        // Slots are sized up front so that slot i of the point matches link i of the node,
        // whatever order the walk fills them in.
        point->RoadLinks.resize(node->NodeLinks.size());
        nodeToPoint_.emplace(node, point);
        frames.push_back({node, point, 0});
        return true;
    };
    begin(start);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.node->NodeLinks.size()) {
            frames.pop_back();
            continue;
        }
        Node* target = frame.node->NodeLinks[frame.next].Link.Get();
        // These are copied out of the frame because begin may grow the stack and leave the
        // reference dangling.
        Node* node = frame.node;
        RoadPoint* point = frame.point;
        const std::size_t slot = frame.next;
        if (begin(target)) continue;  // visit the target first; this slot is filled when we come back
        // A node gets its point before its links are followed, so a cycle back to a node still on
        // the stack resolves here.
        const auto known = nodeToPoint_.find(target);
        if (known == nodeToPoint_.end()) {
            throw Engine::Error("road map baking: node '" + NameOf(node) + "' links to " +
                                (target ? "node '" + NameOf(target) + "', which has no links of its own"
                                        : std::string("nothing")) +
                                " (run CureNodes first)");
        }
        point->RoadLinks[slot] = RoadLink(known->second, node->GetSpaceLineWidthToNode(target));
        ++frames.back().next;
    }
}

void RoadMapPreprocessor::CureNodes(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        std::vector<std::size_t> removals;
        for (std::size_t i = 0; i < node->NodeLinks.size(); ++i) {
            Node* target = node->NodeLinks[i].Link.Get();
            if (!target || target == node) {
                removals.push_back(i);
                continue;
            }
            bool linksBack = false;
            for (const NodeLink& back : target->NodeLinks) linksBack = linksBack || back.Link.Get() == node;
            // The target differs from the node here, so this append cannot disturb the vector
            // being iterated.
            if (!linksBack) target->NodeLinks.emplace_back(node, node->NodeLinks[i].SpacerLineWidth);
        }
        // Erases from the highest index down, so the remaining indexes still name the right links.
        for (auto it = removals.rbegin(); it != removals.rend(); ++it)
            node->NodeLinks.erase(node->NodeLinks.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint* rp, RoadGraph& graph) {
    if (!rp || !splitPoints_.insert(rp).second) return;
    const float maxDistance = TrafficManager::NodesMaxDistance;
    for (int i = 0; i < rp->linkCount(); ++i) {
        RoadPoint* to = rp->LinkTarget(i);
        if (!to || splitPoints_.count(to)) continue;
        const float d = Engine::Vector3::Distance(to->Point, rp->Point);
        if (d <= maxDistance) continue;
        // With c inner points the edge has c + 1 parts, each shorter than the limit. If the limit
        // were 10, an edge of 35 would get 3 points and 4 parts of 8.75.
        const int c = std::max(1, static_cast<int>(d / maxDistance));
        const Engine::Vector3 dir = Engine::Vector3::Normalize(to->Point - rp->Point);
        const float s = (to->GetSpaceLineWidthToNode(rp) + rp->GetSpaceLineWidthToNode(to)) * 0.5f;
        std::vector<RoadPoint*> chain;
        for (int j = 1; j <= c; ++j) {
            RoadPoint* point = graph.AddPoint(rp->Point + dir * (static_cast<float>(j) * d / static_cast<float>(c + 1)),
                                              rp->LineCount, RoadPoint::NoSpeedLimit);
            point->RoadLinks.resize(2);
            // Marked as handled at once, so the new parts are not considered for splitting again.
            splitPoints_.insert(point);
            chain.push_back(point);
        }
        for (int j = 0; j < c; ++j) {
            // Slot 0 of a chain point leads back towards rp and slot 1 leads on towards the far
            // end.
            chain[static_cast<std::size_t>(j)]->RoadLinks[0] = RoadLink(j == 0 ? rp : chain[static_cast<std::size_t>(j - 1)], s);
            if (j + 1 < c) chain[static_cast<std::size_t>(j)]->RoadLinks[1] = RoadLink(chain[static_cast<std::size_t>(j + 1)], s);
        }
        rp->RoadLinks[static_cast<std::size_t>(i)] = RoadLink(chain.front(), s);
        // The reverse link is redirected too, so both directions run through the same chain.
        if (RoadLink* back = to->FindLinkTo(rp)) *back = RoadLink(chain.back(), s);
        // Also for an edge that only leads one way: the chain must still reach its end.
        chain.back()->RoadLinks[1] = RoadLink(to, s);
    }
}

void RoadMapPreprocessor::SplitLongEdges(RoadGraph& graph) {
    splitPoints_.clear();
    const std::vector<RoadPoint*> points = graph.Points;
    for (RoadPoint* point : points) RoadPointDistanceBypass(point, graph);
}

}  // namespace Game::Traffic
