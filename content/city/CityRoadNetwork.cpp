/*
 * Turns a city layout into two graphs of linked points, one for vehicles and one for pedestrians,
 * and writes both as road map text. Vehicle points start at the junctions and are joined along the
 * streets. Pedestrian points follow the middle of the pavement around every block, and crosswalks
 * and bridge pavements tie those rings together. Both graphs use the same helper to split long
 * stretches, and the pedestrian one finds shared points by position, so ring and crossing
 * coordinates must agree.
 */
#include "content/city/CityRoadNetwork.h"

#include "game/city/traffic/RoadMapSerializer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Content::City {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;
using M = CityMetrics;

namespace {

// Joins a and b both ways, with evenly spaced points in between so that no edge is longer than MaxGraphEdge.
void Chain(RoadGraph& graph, RoadPoint* a, RoadPoint* b, int lanes, float speedLimit, float spacer, float y) {
    const Engine::Vector3 from = a->Point, to = b->Point;
    const float length = Engine::Vector3::Distance(from, to);
    // For 100 m this is ceil(2.22) - 1 = 2 points and three edges of 33.3 m; for 90 m it is one
    // point and two edges of exactly 45 m. The max covers two points in the same place, where the
    // formula would give -1.
    const int between = std::max(0, static_cast<int>(std::ceil(length / M::MaxGraphEdge)) - 1);
    RoadPoint* previous = a;
    for (int k = 1; k <= between; ++k) {
        Engine::Vector3 p = Engine::Vector3::LerpUnclamped(from, to, static_cast<float>(k) / static_cast<float>(between + 1));
        p.y = y;
        RoadPoint* point = graph.AddPoint(p, lanes, speedLimit);
        RoadGraph::LinkBothWays(previous, point, spacer);
        previous = point;
    }
    RoadGraph::LinkBothWays(previous, b, spacer);
}

// Pedestrian points are shared by position: the corner of a ring is also the end of a crosswalk.
class PointGrid {
public:
    explicit PointGrid(RoadGraph& graph) : graph_(graph) {}
    RoadPoint* At(float x, float z) {
        // Positions are compared in whole centimetres, so small rounding differences between a
        // ring corner and a crossing end still give the same point.
        const auto key = std::make_pair(std::lround(x * 100.0f), std::lround(z * 100.0f));
        auto it = points_.find(key);
        if (it != points_.end()) return it->second;
        RoadPoint* point = graph_.AddPoint({x, M::CurbHeight, z}, M::PedestrianLanes, RoadPoint::NoSpeedLimit);
        points_.emplace(key, point);
        return point;
    }

private:
    RoadGraph& graph_;
    std::map<std::pair<long, long>, RoadPoint*> points_;
};

// A straight pedestrian way across a road, given by its two ends on the ground plane.
struct Link2 {
    float x0, z0, x1, z1;
};

}  // namespace

RoadGraph CityRoadNetwork::BuildVehicleGraph(const CityLayout& city) {
    RoadGraph graph;
    std::vector<RoadPoint*> junctionPoints;
    junctionPoints.reserve(city.junctions.size());
    for (const Junction& j : city.junctions) {
        const Street& ns = city.northSouth[static_cast<std::size_t>(j.ns)];
        const Street& ew = city.eastWest[static_cast<std::size_t>(j.ew)];
        // A junction takes the larger lane count and the lower limit: an avenue with 2 lanes at 60
        // meeting a street with 1 lane at 40 gives 2 and 40. The points keep the order of
        // city.junctions, which the lookup below relies on.
        junctionPoints.push_back(
            graph.AddPoint(j.center, std::max(ns.lanes, ew.lanes), std::min(ns.speedLimit, ew.speedLimit)));
    }
    constexpr int n = M::StreetsPerAxis;
    auto at = [&](int ns, int ew) { return junctionPoints[static_cast<std::size_t>(ew * n + ns)]; };
    for (int ew = 0; ew < n; ++ew) {
        const Street& street = city.eastWest[static_cast<std::size_t>(ew)];
        for (int ns = 0; ns + 1 < n; ++ns) Chain(graph, at(ns, ew), at(ns + 1, ew), street.lanes, street.speedLimit, street.spacer, 0.0f);
    }
    for (int ns = 0; ns < n; ++ns) {
        const Street& street = city.northSouth[static_cast<std::size_t>(ns)];
        for (int ew = 0; ew + 1 < n; ++ew) {
            // Without this test cars would get a road over the river where no bridge stands.
            if (city.HasNorthSouthSegment(ns, ew))
                Chain(graph, at(ns, ew), at(ns, ew + 1), street.lanes, street.speedLimit, street.spacer, 0.0f);
        }
    }
    return graph;
}

RoadGraph CityRoadNetwork::BuildPedestrianGraph(const CityLayout& city) {
    RoadGraph graph;
    PointGrid grid(graph);
    const float half = M::SidewalkWidth * 0.5f;

    // Crosswalks across every junction arm, and the bridge pavements.
    std::vector<Link2> crossings;
    for (const Junction& j : city.junctions) {
        // These lines lie 1.5 m outside the junction square, in the middle of the crosswalk. For a
        // centre at x 50 and a half extent of 3 m they are at 45.5 and 54.5; the neighbouring
        // block starts at 53, so its ring is at 54.5 too.
        const float w = j.center.x - j.halfX - half, e = j.center.x + j.halfX + half;
        const float s = j.center.z - j.halfZ - half, nz = j.center.z + j.halfZ + half;
        if (j.arms & ArmNorth) crossings.push_back({w, nz, e, nz});
        if (j.arms & ArmSouth) crossings.push_back({w, s, e, s});
        if (j.arms & ArmEast) crossings.push_back({e, s, e, nz});
        if (j.arms & ArmWest) crossings.push_back({w, s, w, nz});
    }
    for (const Street& street : city.northSouth) {
        if (!street.bridge) continue;
        for (float side : {-1.0f, 1.0f}) {
            const float x = street.coordinate + side * (street.halfWidth() + half);
            // The ends reach 1.5 m onto each bank, to z -319.5 and -280.5, where the bank blocks'
            // rings have their corners.
            crossings.push_back({x, M::RiverSouthEdge() - half, x, M::RiverNorthEdge() + half});
        }
    }

    // The ring of every block, through its corners and every crossing end on it.
    for (const Block& block : city.blocks) {
        const Area ring = block.area.Inset(half);
        struct Side {
            bool alongX;
            float fixed, lo, hi;
        };
        const Side sides[] = {{true, ring.minZ, ring.minX, ring.maxX},
                              {false, ring.maxX, ring.minZ, ring.maxZ},
                              {true, ring.maxZ, ring.minX, ring.maxX},
                              {false, ring.minX, ring.minZ, ring.maxZ}};
        for (const Side& side : sides) {
            std::vector<float> stops{side.lo, side.hi};
            for (const Link2& c : crossings) {
                for (int end = 0; end < 2; ++end) {
                    const float x = end ? c.x1 : c.x0, z = end ? c.z1 : c.z0;
                    const float along = side.alongX ? x : z, across = side.alongX ? z : x;
                    // Only ends on this side's line and strictly between its corners count, as the
                    // corners are already in stops. Long blocks meet crossings in mid-side this
                    // way.
                    if (std::fabs(across - side.fixed) < 0.01f && along > side.lo + 0.01f && along < side.hi - 0.01f)
                        stops.push_back(along);
                }
            }
            // std::unique drops only neighbouring repeats, so the stops must be sorted first.
            std::sort(stops.begin(), stops.end());
            stops.erase(std::unique(stops.begin(), stops.end(), [](float a, float b) { return std::fabs(a - b) < 0.01f; }),
                        stops.end());
            for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
                RoadPoint* a = side.alongX ? grid.At(stops[k], side.fixed) : grid.At(side.fixed, stops[k]);
                RoadPoint* b = side.alongX ? grid.At(stops[k + 1], side.fixed) : grid.At(side.fixed, stops[k + 1]);
                Chain(graph, a, b, M::PedestrianLanes, RoadPoint::NoSpeedLimit, 0.0f, M::CurbHeight);
            }
        }
    }
    // Where a crossing ends on a ring stop, At returns the ring's own point, and this link is what
    // joins one block to the next.
    for (const Link2& c : crossings) {
        Chain(graph, grid.At(c.x0, c.z0), grid.At(c.x1, c.z1), M::PedestrianLanes, RoadPoint::NoSpeedLimit, 0.0f,
              M::CurbHeight);
    }
    return graph;
}

CityRoadNetwork::Texts CityRoadNetwork::WriteRoadMaps(const CityLayout& city) {
    Texts texts;
    texts.vehicle = Game::Traffic::RoadMapSerializer::Write(BuildVehicleGraph(city));
    texts.pedestrian = Game::Traffic::RoadMapSerializer::Write(BuildPedestrianGraph(city));
    return texts;
}

}  // namespace Content::City
