/*
 * Builds a whole city layout from one seed in a fixed chain of steps. Streets come first, with
 * their widths and bridges; junctions, road surfaces, bridges and terrain are then computed from
 * them without further random draws. The land between the roads is divided into blocks whose kinds
 * are drawn at random, and traffic-light places are added last. All steps append to one shared
 * layout and share one random generator, so changing the order of steps or of draws changes the
 * city a seed gives. A separate lookup keeps the default city's plazas for callers that need only
 * a point on one.
 */
#include "content/city/CityGenerator.h"

#include "content/city/CityBlocks.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Content::City {

namespace {

using M = CityMetrics;
using Engine::Vector3;

constexpr int N = M::StreetsPerAxis;

// Two distinct avenue indices in 1..8, at least three streets apart.
void PickAvenues(Engine::Rng& rng, int& a, int& b) {
    // Draws until the pair fits, so the number of draws depends on the seed. For example 4 and 6
    // are drawn again, while 8 and 5 are accepted and handed back as 5 and 8, because the smaller
    // index goes into a.
    do {
        a = rng.Range(1, N - 1);
        b = rng.Range(1, N - 1);
    } while (std::abs(a - b) < 3);
    if (a > b) std::swap(a, b);
}

// Holds the generator state and the layout while one city is made. It serves for a single Run,
// which moves the layout out.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : rng_(seed) { city_.seed = seed; }

    CityLayout Run() {
        // Each step reads what earlier ones left in city_: junction arms need the bridge flags,
        // roads need the junction squares, and blocks need the street widths. The draws in
        // MakeStreets must also stay ahead of those in MakeBlocks.
        MakeStreets();
        MakeJunctions();
        MakeRoads();
        MakeBridges();
        MakeTerrain();
        MakeBlocks();
        CityBlocks(city_, rng_).Fill();
        MakeTrafficLightPlaces();
        // A member is not moved implicitly on return, so without std::move the whole layout would
        // be copied.
        return std::move(city_);
    }

private:
    void MakeStreets() {
        int nsA, nsB, ewA, ewB;
        PickAvenues(rng_, nsA, nsB);
        PickAvenues(rng_, ewA, ewB);
        // Both north-south avenues cross the river, and one more street chosen by the seed.
        int extraBridge;
        // Any street but the two avenues may be drawn, the ring streets 0 and 9 included. The
        // result is always three different bridges.
        do {
            extraBridge = rng_.Range(0, N);
        } while (extraBridge == nsA || extraBridge == nsB);

        for (int axis = 0; axis < 2; ++axis) {
            auto& list = axis == 0 ? city_.northSouth : city_.eastWest;
            const int a = axis == 0 ? nsA : ewA;
            const int b = axis == 0 ? nsB : ewB;
            for (int i = 0; i < N; ++i) {
                Street s;
                s.axis = axis == 0 ? StreetAxis::NorthSouth : StreetAxis::EastWest;
                s.index = i;
                s.coordinate = M::StreetCoordinate(i);
                // An avenue's half width is 2 lanes * 3 m + 1 m spacer = 7 m, against 3 m for the
                // default single lane. Avenue indices stay within 1..8, so the ring road is never
                // an avenue.
                if (i == a || i == b) {
                    s.avenue = true;
                    s.lanes = 2;
                    s.spacer = 1.0f;
                    s.speedLimit = 60.0f;
                } else if (i == 0 || i == N - 1) {
                    s.speedLimit = 50.0f;  // the ring road
                } else {
                    s.speedLimit = 40.0f;
                }
                s.bridge = axis == 0 && (i == a || i == b || i == extraBridge);
                list.push_back(s);
            }
        }
    }

    void MakeJunctions() {
        city_.junctions.resize(static_cast<std::size_t>(N * N));
        for (int ew = 0; ew < N; ++ew) {
            for (int ns = 0; ns < N; ++ns) {
                // Must match the indexing in CityLayout::junction: ns 3 and ew 2 give 2 * 10 + 3 =
                // 23.
                Junction& j = city_.junctions[static_cast<std::size_t>(ew * N + ns)];
                j.ns = ns;
                j.ew = ew;
                j.center = {M::StreetCoordinate(ns), 0.0f, M::StreetCoordinate(ew)};
                j.halfX = city_.northSouth[static_cast<std::size_t>(ns)].halfWidth();
                j.halfZ = city_.eastWest[static_cast<std::size_t>(ew)].halfWidth();
                // The north arm of one junction and the south arm of the next row's come from the
                // same segment test, so the two ends of a road agree. In row 0 the south test
                // passes -1, which the test answers with false.
                if (city_.HasNorthSouthSegment(ns, ew)) j.arms |= ArmNorth;
                if (city_.HasNorthSouthSegment(ns, ew - 1)) j.arms |= ArmSouth;
                if (ns < N - 1) j.arms |= ArmEast;
                if (ns > 0) j.arms |= ArmWest;
            }
        }
    }

    // Records the drivable area and draws it as a slab 0.1 m thick with its top at 0. It has no
    // collider because the solid ground box from MakeTerrain has its top at the same height.
    void AddRoadSurface(const Area& area) {
        city_.roadAreas.push_back(area);
        city_.boxes.push_back(Span(area.minX, -0.1f, area.minZ, area.maxX, 0.0f, area.maxZ, Surface::Road, false, true));
    }

    void MakeRoads() {
        constexpr float cw = M::CrosswalkWidth;
        for (const Junction& j : city_.junctions) {
            const float x = j.center.x, z = j.center.z;
            const Area square{x - j.halfX, z - j.halfZ, x + j.halfX, z + j.halfZ};
            city_.roadAreas.push_back(square);
            city_.boxes.push_back(
                Span(square.minX, -0.1f, square.minZ, square.maxX, 0.0f, square.maxZ, Surface::Junction, false, true));
            auto crosswalk = [&](const Area& a) {
                city_.crosswalks.push_back(a);
                city_.boxes.push_back(Span(a.minX, -0.1f, a.minZ, a.maxX, 0.0f, a.maxZ, Surface::Crosswalk, false, true));
            };
            // Crosswalks lie outside the junction square. With a centre at z 50 and a half extent
            // of 3 m, the northern one runs from z 53 to 56, and the road surface starts at 56.
            if (j.arms & ArmNorth) crosswalk({square.minX, square.maxZ, square.maxX, square.maxZ + cw});
            if (j.arms & ArmSouth) crosswalk({square.minX, square.minZ - cw, square.maxX, square.minZ});
            if (j.arms & ArmEast) crosswalk({square.maxX, square.minZ, square.maxX + cw, square.maxZ});
            if (j.arms & ArmWest) crosswalk({square.minX - cw, square.minZ, square.minX, square.maxZ});
        }
        // Road between the crosswalks of neighbouring junctions.
        for (int ew = 0; ew < N; ++ew) {
            for (int ns = 0; ns < N; ++ns) {
                const Junction& j = city_.junction(ns, ew);
                // Each junction adds only the stretches to its east and north, so no road is made
                // twice. Between ordinary streets at x -50 and 50 the surface runs from -44 to 44,
                // which leaves out 3 m of junction and 3 m of crosswalk at each end.
                if (ns < N - 1) {
                    const Junction& e = city_.junction(ns + 1, ew);
                    AddRoadSurface({j.center.x + j.halfX + cw, j.center.z - j.halfZ, e.center.x - e.halfX - cw,
                                    j.center.z + j.halfZ});
                }
                if (j.arms & ArmNorth) {
                    const Junction& n = city_.junction(ns, ew + 1);
                    const Area road{j.center.x - j.halfX, j.center.z + j.halfZ + cw, j.center.x + j.halfX,
                                    n.center.z - n.halfZ - cw};
                    // This row has a north arm only where a bridge stands. The road area stays one
                    // piece over the river, while the asphalt is drawn in two parts that stop at z
                    // -318 and start again at z -282.
                    if (ew != M::RiverSouthStreet) {
                        AddRoadSurface(road);
                    } else {
                        // Over the river the bridge deck is the road; draw the asphalt only on the banks.
                        city_.roadAreas.push_back(road);
                        city_.boxes.push_back(Span(road.minX, -0.1f, road.minZ, road.maxX, 0.0f, M::RiverSouthEdge(),
                                                   Surface::Road, false, true));
                        city_.boxes.push_back(Span(road.minX, -0.1f, M::RiverNorthEdge(), road.maxX, 0.0f, road.maxZ,
                                                   Surface::Road, false, true));
                    }
                }
            }
        }
    }

    void MakeBridges() {
        const float south = M::RiverSouthEdge(), north = M::RiverNorthEdge();
        for (const Street& s : city_.northSouth) {
            if (!s.bridge) continue;
            const float x = s.coordinate, hw = s.halfWidth(), pw = M::SidewalkWidth;
            // The deck area includes both pavements but not the railings: 2 * (3 + 3) = 12 m wide
            // on an ordinary street and 2 * (7 + 3) = 20 m on an avenue.
            city_.bridgeDecks.push_back({x - hw - pw, south, x + hw + pw, north});
            // Deck (the road surface), pavements and railings, and a pier in the middle of the river.
            city_.boxes.push_back(Span(x - hw, -1.0f, south, x + hw, 0.0f, north, Surface::Bridge, true, true));
            city_.boxes.push_back(
                Span(x - hw - pw, -1.0f, south, x - hw, M::CurbHeight, north, Surface::Pavement, true, true));
            city_.boxes.push_back(
                Span(x + hw, -1.0f, south, x + hw + pw, M::CurbHeight, north, Surface::Pavement, true, true));
            city_.boxes.push_back(Span(x - hw - pw - 0.3f, -1.0f, south, x - hw - pw, M::CurbHeight + 1.0f, north,
                                       Surface::Railing, true, true));
            city_.boxes.push_back(Span(x + hw + pw, -1.0f, south, x + hw + pw + 0.3f, M::CurbHeight + 1.0f, north,
                                       Surface::Railing, true, true));
            // The pier fills the gap from the river bed at -5 to the underside of the deck at -1,
            // and is 3 m long in the direction of the bridge.
            city_.boxes.push_back(Span(x - hw, M::RiverBed, M::RiverCenterZ - 1.5f, x + hw, -1.0f,
                                       M::RiverCenterZ + 1.5f, Surface::Bridge, true, true));
        }
    }

    void MakeTerrain() {
        const float w = M::BoundaryWall, south = M::RiverSouthEdge(), north = M::RiverNorthEdge();
        // Solid ground on both banks; its faces at the river are the quay walls, drawn by thin boxes.
        city_.boxes.push_back(Span(-w, M::GroundBottom, north, w, 0.0f, w, Surface::Ground, true, false));
        city_.boxes.push_back(Span(-w, M::GroundBottom, -w, w, 0.0f, south, Surface::Ground, true, false));
        city_.boxes.push_back(Span(-w, M::GroundBottom, south, w, M::RiverBed, north, Surface::RiverBed, true, true));
        // Up to a metre below the ground the block platforms themselves face the river; below that, and beside
        // the sector grid, these do.
        city_.boxes.push_back(Span(-w, M::RiverBed, north, w, -1.0f, north + 0.5f, Surface::Wall, false, true, 1));
        city_.boxes.push_back(Span(-w, M::RiverBed, south - 0.5f, w, -1.0f, south, Surface::Wall, false, true, 1));
        // Covers the strips from 500 to 520 m on either side, where no block reaches, so there the
        // face has to rise to 0 instead of -1.
        for (float side : {-1.0f, 1.0f}) {
            const float x0 = side < 0 ? -w : M::HalfSize, x1 = side < 0 ? -M::HalfSize : w;
            city_.boxes.push_back(Span(x0, -1.0f, north, x1, 0.0f, north + 0.5f, Surface::Wall, false, true, 1));
            city_.boxes.push_back(Span(x0, -1.0f, south - 0.5f, x1, 0.0f, south, Surface::Wall, false, true, 1));
        }
        // The verge between the sector grid and the boundary wall.
        const float h = M::HalfSize;
        // The north and south strips take the full width with the corners, so the side strips
        // below only run between -500 and 500 and do not overlap them. The side strips also leave
        // the river open, between z -318 and -282.
        city_.boxes.push_back(Span(-w, -0.1f, h, w, 0.0f, w, Surface::Grass, false, true));
        city_.boxes.push_back(Span(-w, -0.1f, -w, w, 0.0f, -h, Surface::Grass, false, true));
        for (float side : {-1.0f, 1.0f}) {
            const float x0 = side < 0 ? -w : h, x1 = side < 0 ? -h : w;
            city_.boxes.push_back(Span(x0, -0.1f, north, x1, 0.0f, h, Surface::Grass, false, true));
            city_.boxes.push_back(Span(x0, -0.1f, -h, x1, 0.0f, south, Surface::Grass, false, true));
        }
        // Boundary walls (they also close the river).
        const float top = M::BoundaryWallHeight;
        // The north and south walls are 1 m longer at each end, which closes the corners that the
        // east and west walls leave. They start at -6, below the river bed.
        city_.boxes.push_back(Span(-w - 1.0f, M::GroundBottom, w, w + 1.0f, top, w + 1.0f, Surface::Wall, true, true));
        city_.boxes.push_back(Span(-w - 1.0f, M::GroundBottom, -w - 1.0f, w + 1.0f, top, -w, Surface::Wall, true, true));
        city_.boxes.push_back(Span(-w - 1.0f, M::GroundBottom, -w, -w, top, w, Surface::Wall, true, true));
        city_.boxes.push_back(Span(w, M::GroundBottom, -w, w + 1.0f, top, w, Surface::Wall, true, true));

        WaterVolume river;
        // The volume reaches from the bed at -5 to the surface at -1.5: centre -3.25 and height
        // 3.5, so surface() gives -1.5 again.
        river.center = {0.0f, (M::RiverBed + M::WaterSurface) * 0.5f, M::RiverCenterZ};
        river.size = {2.0f * w, M::WaterSurface - M::RiverBed, north - south};
        city_.water.push_back(river);
    }

    // x extent of the cell between north-south streets a-1 and a (0 and N: the city's edges).
    std::pair<float, float> CellX(int a) const {
        // Cells are counted 0 to N, one more than the streets, so both ends need the city's edge
        // in place of a street. Between ordinary streets 0 and 1, cell 1 runs from -447 to -353;
        // cell 0 runs from -500 to -453.
        const float left = a == 0 ? -M::HalfSize
                                  : city_.northSouth[static_cast<std::size_t>(a - 1)].coordinate +
                                        city_.northSouth[static_cast<std::size_t>(a - 1)].halfWidth();
        const float right = a == N ? M::HalfSize
                                   : city_.northSouth[static_cast<std::size_t>(a)].coordinate -
                                         city_.northSouth[static_cast<std::size_t>(a)].halfWidth();
        return {left, right};
    }
    std::pair<float, float> CellZ(int b) const {
        // The same rule along z with the east-west streets; cell 2 is the river row.
        const float bottom = b == 0 ? -M::HalfSize
                                    : city_.eastWest[static_cast<std::size_t>(b - 1)].coordinate +
                                          city_.eastWest[static_cast<std::size_t>(b - 1)].halfWidth();
        const float top = b == N ? M::HalfSize
                                 : city_.eastWest[static_cast<std::size_t>(b)].coordinate -
                                       city_.eastWest[static_cast<std::size_t>(b)].halfWidth();
        return {bottom, top};
    }

    void MakeBlocks() {
        constexpr int riverRow = M::RiverNorthStreet;  // cells between east-west streets 1 and 2
        // Special blocks in the inner cells, each chosen once.
        std::vector<std::pair<int, int>> inner;
        // Nine columns by eight rows, as the river row is left out: 72 cells, each starting as
        // Buildings.
        for (int b = 1; b < N; ++b) {
            if (b == riverRow) continue;
            for (int a = 1; a < N; ++a) inner.emplace_back(a, b);
        }
        std::vector<BlockKind> kinds(inner.size(), BlockKind::Buildings);
        // Hospital and police station stand north of the river, at least three blocks apart.
        std::pair<int, int> hospital{-10, -10};
        auto pick = [&](BlockKind kind, int count, int minB) {
            // Cells are drawn at random and skipped if taken or too far south. The guard ends the
            // search after 10000 tries, so fewer than count blocks can be placed but the loop
            // cannot hang.
            for (int placed = 0, guard = 0; placed < count && guard < 10000; ++guard) {
                const int k = rng_.Range(0, static_cast<int>(inner.size()));
                const auto [a, b] = inner[static_cast<std::size_t>(k)];
                if (kinds[static_cast<std::size_t>(k)] != BlockKind::Buildings || b < minB) continue;
                // The distance is the larger of the column and row differences. With the hospital
                // in cell (4, 5), cell (6, 7) is only 2 away and is refused, while (7, 5) is 3
                // away and passes.
                if (kind == BlockKind::Police && std::max(std::abs(a - hospital.first), std::abs(b - hospital.second)) < 3)
                    continue;
                if (kind == BlockKind::Hospital) hospital = {a, b};
                kinds[static_cast<std::size_t>(k)] = kind;
                ++placed;
            }
        };
        // The hospital must be picked before the police station, whose test reads its cell. Both
        // also go before the parks and plazas, which may lie in any row and could take cells they
        // need.
        pick(BlockKind::Hospital, 1, 4);
        pick(BlockKind::Police, 1, 4);
        pick(BlockKind::Park, 6, 1);
        pick(BlockKind::Plaza, 5, 1);

        for (int b = 1; b < N; ++b) {
            if (b == riverRow) continue;
            const auto [z0, z1] = CellZ(b);
            for (int a = 1; a < N; ++a) {
                const auto [x0, x1] = CellX(a);
                Block block;
                block.area = {x0, z0, x1, z1};
                // The search always succeeds, because these loops visit the same cells as those
                // that filled inner.
                const auto it = std::find(inner.begin(), inner.end(), std::make_pair(a, b));
                block.kind = kinds[static_cast<std::size_t>(it - inner.begin())];
                city_.blocks.push_back(block);
            }
        }
        // Outside the ring road a frame of long blocks reaches the edge of the sector grid: a strip along the
        // south and the north edge, and on each side one strip south and one north of the river row.
        const float ringSouth = CellZ(0).second, ringNorth = CellZ(N).first;
        const float ringWest = CellX(0).second, ringEast = CellX(N).first;
        const float riverRowSouth = CellZ(riverRow).first, riverRowNorth = CellZ(riverRow).second;
        const float h = M::HalfSize;
        const Area frame[] = {{-h, -h, h, ringSouth},
                              {-h, ringNorth, h, h},
                              {-h, ringSouth, ringWest, riverRowSouth},
                              {-h, riverRowNorth, ringWest, ringNorth},
                              {ringEast, ringSouth, h, riverRowSouth},
                              {ringEast, riverRowNorth, h, ringNorth}};
        for (const Area& area : frame) city_.blocks.push_back({area, BlockKind::Buildings});

        // The river row is cut only by the bridges: a long bank on each side of the river between two bridges.
        const float southBankZ0 = CellZ(riverRow).first;
        const float northBankZ1 = CellZ(riverRow).second;
        // Bridges are visited from west to east, so the cuts come out sorted. Three bridges give 1
        // + 6 + 1 = 8 values, read in pairs as four stretches of bank. The cuts lie at the road's
        // edge, not the pavement's, because a block's area includes its own pavement.
        std::vector<float> cuts{-M::HalfSize};
        for (const Street& s : city_.northSouth) {
            if (!s.bridge) continue;
            cuts.push_back(s.coordinate - s.halfWidth());
            cuts.push_back(s.coordinate + s.halfWidth());
        }
        cuts.push_back(M::HalfSize);
        const std::size_t segments = cuts.size() / 2;
        for (std::size_t k = 0; k < segments; ++k) {
            Block north;
            north.area = {cuts[2 * k], M::RiverNorthEdge(), cuts[2 * k + 1], northBankZ1};
            // The northern port is the westernmost stretch and the southern port the easternmost,
            // so they stand at opposite ends of the river.
            north.kind = k == 0 ? BlockKind::Port : BlockKind::Riverside;
            Block south;
            south.area = {cuts[2 * k], southBankZ0, cuts[2 * k + 1], M::RiverSouthEdge()};
            south.kind = k + 1 == segments ? BlockKind::Port : BlockKind::Riverside;
            city_.blocks.push_back(south);
            city_.blocks.push_back(north);
        }
    }

    void MakeTrafficLightPlaces() {
        for (std::size_t index = 0; index < city_.junctions.size(); ++index) {
            const Junction& j = city_.junctions[index];
            // Leaves out the city's corners, and the ends of streets 1 and 2 where the ring road
            // has no bridge: only two arms meet there.
            if (j.armCount() < 3) continue;
            const float x = j.center.x, z = j.center.z, d = M::CrosswalkWidth;
            auto place = [&](std::uint8_t arm, float px, float pz, float yaw) {
                if (!(j.arms & arm)) return;
                city_.trafficLights.push_back({{px, M::CurbHeight, pz}, yaw, static_cast<int>(index), arm});
            };
            // At the stop line, on the kerb to the right of the cars coming in from that arm.
            place(ArmNorth, x - j.halfX - 0.5f, z + j.halfZ + d, 0.0f);
            place(ArmEast, x + j.halfX + d, z + j.halfZ + 0.5f, 90.0f);
            place(ArmSouth, x + j.halfX + 0.5f, z - j.halfZ - d, 180.0f);
            place(ArmWest, x - j.halfX - d, z - j.halfZ - 0.5f, 270.0f);
        }
    }

    Engine::Rng rng_;
    CityLayout city_;
};

}  // namespace

CityLayout CityGenerator::Generate(std::uint32_t seed) {
    return Generator(seed).Run();
}

Engine::Vector3 CityGenerator::PlazaPoint(std::size_t plaza, float dx, float dz) {
    // The default city is generated on the first call only and its sorted plaza areas are kept for
    // the rest of the run. Later calls cost no more than a lookup.
    static const std::vector<Area> plazas = [] {
        std::vector<Area> out;
        for (const Block& block : Generate().blocks) {
            if (block.kind == BlockKind::Plaza) out.push_back(block.area);
        }
        // Comparing squared distances from the origin gives the same order as true distances,
        // without a square root.
        std::sort(out.begin(), out.end(), [](const Area& a, const Area& b) {
            return a.centerX() * a.centerX() + a.centerZ() * a.centerZ() < b.centerX() * b.centerX() + b.centerZ() * b.centerZ();
        });
        return out;
    }();
    // With five plazas, index 7 becomes 4. Were there none, at() would throw.
    const Area& area = plazas.at(std::min(plaza, plazas.size() - 1));
    return {area.centerX() + dx, CityMetrics::CurbHeight, area.centerZ() + dz};
}

}  // namespace Content::City
