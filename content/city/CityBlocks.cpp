/*
 * Turns the planned blocks of a city into boxes, props, building records and spawn points, all
 * appended to city_. Fill walks the blocks once and, by kind, lays the ground, then the contents,
 * then the street furniture along the kerb. The blocks and crosswalks must be in city_ before it
 * runs, since props are tested against the crosswalks as they are placed. The random choices all
 * draw from the one generator rng_, so adding, removing or reordering a draw changes what is
 * generated after it.
 */
#include "content/city/CityBlocks.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Content::City {

namespace {

using M = CityMetrics;

// Splits [lo, hi] into n lots with an alley (or none) between neighbours.
std::vector<std::pair<float, float>> SplitLots(Engine::Rng& rng, float lo, float hi, int n) {
    // Needs n of at least 1; with n = 1 the whole range comes back as a single lot.
    const float step = (hi - lo) / static_cast<float>(n);
    std::vector<float> cuts{lo};
    // Cuts move by at most 12% of a step, so neighbouring cuts cannot cross. From 0 to 60 with n =
    // 3 the step is 20 and the cuts fall within 2.4 m of 20 and 40.
    for (int k = 1; k < n; ++k) cuts.push_back(lo + step * static_cast<float>(k) + rng.Range(-0.12f, 0.12f) * step);
    cuts.push_back(hi);
    std::vector<std::pair<float, float>> lots;
    std::vector<float> gaps(static_cast<std::size_t>(n + 1), 0.0f);
    // gaps[k] is the alley at cuts[k]. The first and last entries stay zero, so the outer lots
    // reach lo and hi exactly.
    for (int k = 1; k < n; ++k) gaps[static_cast<std::size_t>(k)] = rng.value() < 0.45f ? 0.0f : rng.Range(3.0f, 6.0f);
    for (int k = 0; k < n; ++k) {
        // Neighbours give up half of the shared alley each, which keeps it centred on the cut.
        lots.emplace_back(cuts[static_cast<std::size_t>(k)] + gaps[static_cast<std::size_t>(k)] * 0.5f,
                          cuts[static_cast<std::size_t>(k + 1)] - gaps[static_cast<std::size_t>(k + 1)] * 0.5f);
    }
    return lots;
}

}  // namespace

void CityBlocks::Fill() {
    for (const Block& block : city_.blocks) {
        // The 0.01 absorbs rounding where a block starts right on the river's edge. The result
        // matters only to the port and riverside cases, where false means the south bank.
        const bool northBank = block.area.minZ >= M::RiverNorthEdge() - 0.01f && block.area.maxZ < M::StreetCoordinate(M::RiverNorthStreet);
        switch (block.kind) {
            case BlockKind::Buildings:
                Platform(block, Surface::Pavement);
                Buildings(block);
                KerbProps(block, false, false);
                break;
            case BlockKind::Park:
                Platform(block, Surface::Grass);
                Park(block);
                KerbProps(block, false, false);
                break;
            case BlockKind::Plaza:
                Platform(block, Surface::PlazaStone);
                Plaza(block);
                KerbProps(block, false, false);
                break;
            case BlockKind::Hospital:
                Platform(block, Surface::Pavement);
                Landmark(block, 8.0f, 22.0f, HospitalTint, "HospitalRessurectPoint");
                KerbProps(block, false, false);
                break;
            case BlockKind::Police:
                Platform(block, Surface::Pavement);
                Landmark(block, 10.0f, 14.0f, PoliceTint, "PoliceRessurectPoint");
                KerbProps(block, false, false);
                break;
            case BlockKind::Port:
                Platform(block, Surface::PlazaStone);
                Port(block, northBank, northBank ? "Port West" : "Port East");
                KerbProps(block, true, northBank);
                break;
            case BlockKind::Riverside:
                Platform(block, Surface::Grass);
                Riverside(block, northBank);
                KerbProps(block, true, northBank);
                break;
        }
    }

    // The hero starts beside the fountain of the plaza nearest the centre.
    const Block* start = nullptr;
    // Squared distances are enough for comparing. On a tie the earlier block wins, and a city
    // without a plaza gets no "PlayerStart".
    float best = 1e30f;
    for (const Block& block : city_.blocks) {
        if (block.kind != BlockKind::Plaza) continue;
        const float d = block.area.centerX() * block.area.centerX() + block.area.centerZ() * block.area.centerZ();
        if (d < best) {
            best = d;
            start = &block;
        }
    }
    // 12 m south of the centre is outside the bench ring of 9 m, and yaw 0 looks north at the
    // fountain.
    if (start) city_.spawnPoints.push_back({"PlayerStart", {start->area.centerX(), M::CurbHeight, start->area.centerZ() - 12.0f}, 0.0f});
}

// The pavement ring and what lies inside it, all up to kerb height.
void CityBlocks::Platform(const Block& block, Surface inside) {
    const Area& a = block.area;
    const float h = M::CurbHeight;
    // Paved kinds need no separate ring, so one box covers the block.
    if (inside == Surface::Pavement || inside == Surface::PlazaStone) {
        city_.boxes.push_back(Span(a.minX, -1.0f, a.minZ, a.maxX, h, a.maxZ, inside));
        return;
    }
    const float w = M::SidewalkWidth;
    city_.boxes.push_back(Span(a.minX, -1.0f, a.minZ, a.maxX, h, a.minZ + w, Surface::Pavement));
    city_.boxes.push_back(Span(a.minX, -1.0f, a.maxZ - w, a.maxX, h, a.maxZ, Surface::Pavement));
    // The side strips stop short of the two strips above, so the corners are covered once and no
    // two tops overlap at the same height.
    city_.boxes.push_back(Span(a.minX, -1.0f, a.minZ + w, a.minX + w, h, a.maxZ - w, Surface::Pavement));
    city_.boxes.push_back(Span(a.maxX - w, -1.0f, a.minZ + w, a.maxX, h, a.maxZ - w, Surface::Pavement));
    city_.boxes.push_back(Span(a.minX + w, -1.0f, a.minZ + w, a.maxX - w, h, a.maxZ - w, inside));
}

// Records the building and its box together. The record is appended last in city_.buildings, which
// Buildings relies on when it reads back().tint for a machine room.
void CityBlocks::AddBuilding(const Area& footprint, float height, std::uint8_t tint) {
    Building building;
    building.footprint = footprint;
    building.height = height;
    building.tint = tint;
    city_.buildings.push_back(building);
    city_.boxes.push_back(Span(footprint.minX, M::CurbHeight, footprint.minZ, footprint.maxX, building.top(),
                               footprint.maxZ, Surface::Building, true, true, tint));
}

void CityBlocks::Buildings(const Block& block) {
    // With the further 0.3 m taken off each lot below, walls stay 0.8 m behind the pavement ring,
    // and lots without an alley still stand 0.6 m apart.
    const Area inner = block.area.Inset(M::SidewalkWidth + 0.5f);
    // Lots of 20 to 35 m along each side.
    const int nx = std::max(1, static_cast<int>(inner.width() / rng_.Range(20.0f, 35.0f)));
    // The division truncates, so lots average at least the drawn size: 70 m with a draw of 30
    // gives two of about 35 m. The lower limit of 1 keeps a narrow block as one lot and spares
    // SplitLots a division by zero.
    const int nz = std::max(1, static_cast<int>(inner.depth() / rng_.Range(20.0f, 35.0f)));
    const auto xs = SplitLots(rng_, inner.minX, inner.maxX, nx);
    const auto zs = SplitLots(rng_, inner.minZ, inner.maxZ, nz);
    const float distance = std::sqrt(block.area.centerX() * block.area.centerX() + block.area.centerZ() * block.area.centerZ());
    // Falls from 1 at the city's centre to 0 at 550 m and stays there.
    const float downtown = std::max(0.0f, 1.0f - distance / 550.0f);
    // Some blocks are stepped: each roof a short jump above the last, so the hero can climb them without walls.
    const bool terrace = rng_.value() < 0.25f;
    // Counts only lots that are built on, so a lot skipped as too small leaves no double step in
    // the terrace: 5 m, 8.5 m, 12 m and so on.
    int step = 0;
    for (const auto& [x0, x1] : xs) {
        for (const auto& [z0, z1] : zs) {
            const Area lot = Area{x0, z0, x1, z1}.Inset(0.3f);
            if (lot.width() < 4.0f || lot.depth() < 4.0f) continue;
            float height;
            if (terrace) {
                height = 5.0f + 3.5f * static_cast<float>(step++);
            } else {
                // The square keeps tall towers close to the centre. At the centre the limit is 6 +
                // 14 + 75 = 95 m; at 275 m downtown is 0.5, so the last term adds at most 18.75 m;
                // from 550 m on, roofs stay within 20 m and get no machine room.
                height = 6.0f + rng_.Range(0.0f, 14.0f) + downtown * downtown * rng_.Range(0.0f, 75.0f);
            }
            AddBuilding(lot, height, static_cast<std::uint8_t>(rng_.Range(0, BuildingTints)));
            if (!terrace && height > 20.0f && rng_.value() < 0.4f) {
                // A machine room on the roof.
                const float cx = lot.centerX(), cz = lot.centerZ(), top = M::CurbHeight + height;
                // The room is only a box, not an entry in city_.buildings. Its base is worked out
                // as kerb height plus height and has to agree with building.top(), or it would
                // float or sink.
                city_.boxes.push_back(Span(cx - 2.5f, top, cz - 2.5f, cx + 2.5f, top + 3.0f, cz + 2.5f, Surface::Building,
                                           true, true, city_.buildings.back().tint));
            }
        }
    }
}

void CityBlocks::Park(const Block& block) {
    const Area inner = block.area.Inset(M::SidewalkWidth + 2.0f);
    const float cx = inner.centerX(), cz = inner.centerZ();
    // Trees stand on an 11 m grid moved by up to 2 m, so grid neighbours stay at least 7 m apart.
    // Starting 4 m in and stopping 3 m short keeps the moved trees inside the inner area.
    for (float x = inner.minX + 4.0f; x < inner.maxX - 3.0f; x += 11.0f) {
        for (float z = inner.minZ + 4.0f; z < inner.maxZ - 3.0f; z += 11.0f) {
            const float px = x + rng_.Range(-2.0f, 2.0f), pz = z + rng_.Range(-2.0f, 2.0f);
            const bool onPath = std::fabs(px - cx) < 3.0f || std::fabs(pz - cz) < 3.0f;
            // 100 is a radius of 10 m squared, which also clears the benches placed 8 m from the
            // fountain.
            const bool nearFountain = (px - cx) * (px - cx) + (pz - cz) * (pz - cz) < 100.0f;
            // The random draw comes last and is made only for spots that pass the first two tests;
            // about 55% of those get a tree.
            if (onPath || nearFountain || rng_.value() > 0.55f) continue;
            city_.props.push_back({PropKind::Tree, {px, M::CurbHeight, pz}, rng_.Range(0.0f, 360.0f)});
        }
    }
    city_.props.push_back({PropKind::Fountain, {cx, M::CurbHeight, cz}, 0.0f});
    for (int k = 0; k < 4; ++k) {
        const float yaw = 90.0f * static_cast<float>(k);
        const float r = 8.0f, rad = yaw * 0.017453292f;
        // The bench sits in direction yaw from the fountain and is turned by 180 to face it: for
        // yaw 90 it stands 8 m east and looks west. 0.017453292 turns degrees into radians.
        city_.props.push_back({PropKind::Bench, {cx + std::sin(rad) * r, M::CurbHeight, cz + std::cos(rad) * r}, yaw + 180.0f});
    }
}

void CityBlocks::Ramp(float x, float z, float yaw, float baseY) {
    // A tilted slab whose low edge lies on the ground and whose high edge is about 2.6 m up.
    constexpr float length = 10.0f, width = 4.0f, thickness = 0.5f, angle = 15.0f;
    const float rad = angle * 0.017453292f;
    CityBox ramp;
    ramp.size = {width, thickness, length};
    // x and z give the middle of the slab, so its centre is raised by half the climb and lowered
    // by half the tilted thickness. That puts the top face's low edge exactly at baseY: 5 * sin
    // 15° is 1.29 m, less 0.24 m, so the centre is 1.05 m up and the high edge 2.59 m.
    ramp.center = {x, baseY - thickness * 0.5f * std::cos(rad) + length * 0.5f * std::sin(rad), z};
    ramp.pitch = -angle;
    ramp.yaw = yaw;
    ramp.surface = Surface::Ramp;
    city_.boxes.push_back(ramp);
}

void CityBlocks::Plaza(const Block& block) {
    const Area inner = block.area.Inset(M::SidewalkWidth + 2.0f);
    const float cx = inner.centerX(), cz = inner.centerZ();
    city_.props.push_back({PropKind::Fountain, {cx, M::CurbHeight, cz}, 0.0f});
    for (int k = 0; k < 8; ++k) {
        const float yaw = 45.0f * static_cast<float>(k), rad = yaw * 0.017453292f;
        city_.props.push_back({PropKind::Bench, {cx + std::sin(rad) * 9.0f, M::CurbHeight, cz + std::cos(rad) * 9.0f}, yaw + 180.0f});
    }
    // Indexing this with Range(0, 4) relies on the whole-number Range leaving out its upper bound.
    const float yaws[] = {0.0f, 90.0f, 180.0f, 270.0f};
    Ramp(cx - inner.width() * 0.3f, cz + inner.depth() * 0.25f, yaws[rng_.Range(0, 4)], M::CurbHeight);
    // The second ramp lies diagonally opposite the first across the fountain, and its direction is
    // drawn only when it is built.
    if (rng_.value() < 0.6f) Ramp(cx + inner.width() * 0.3f, cz - inner.depth() * 0.25f, yaws[rng_.Range(0, 4)], M::CurbHeight);
}

void CityBlocks::Landmark(const Block& block, float inset, float height, std::uint8_t tint, const char* spawnName) {
    // The inset is counted from the inner edge of the pavement, so the building leaves the spawn
    // point on the pavement free. The block must be wider and deeper than twice the whole inset.
    const Area footprint = block.area.Inset(M::SidewalkWidth + inset);
    AddBuilding(footprint, height, tint);
    // The way in faces south; the spawn point is on the pavement in front of it, facing the street.
    city_.spawnPoints.push_back({spawnName, {block.area.centerX(), M::CurbHeight, block.area.minZ + M::SidewalkWidth * 0.5f}, 180.0f});
}

void CityBlocks::Port(const Block& block, bool northBank, const char* spawnName) {
    const Area& a = block.area;
    const float edge = northBank ? a.minZ : a.maxZ;    // the quay
    const float out = northBank ? -1.0f : 1.0f;        // towards the water
    const float pierLength = 14.0f, pierWidth = 8.0f;
    // Piers keep clear of the pavement bands at the ends of the quay.
    std::vector<float> piers;
    // A quay over 130 m has room for two piers, 40 m and 100 m from one end: the west end on the
    // north bank, the east end on the south. piers[0] also decides where the spawn point goes, so
    // the order of the list matters.
    if (a.width() > 130.0f) {
        const float first = northBank ? a.minX + 40.0f : a.maxX - 40.0f;
        piers = {first, northBank ? first + 60.0f : first - 60.0f};
    } else {
        piers = {a.centerX()};
    }
    for (float px : piers) {
        city_.boxes.push_back(Span(px - pierWidth * 0.5f, M::RiverBed, edge, px + pierWidth * 0.5f, M::CurbHeight,
                                   edge + out * pierLength, Surface::Pier));
    }
    // Railings along the quay, open where the piers leave it and at the pavement bands of the ends.
    std::vector<std::pair<float, float>> open;
    for (float px : piers) open.emplace_back(px - pierWidth * 0.5f, px + pierWidth * 0.5f);
    // The pavement band at the east end doubles as the closing entry: without it the last stretch
    // of railing would never be added.
    open.emplace_back(a.maxX - M::SidewalkWidth, a.maxX);
    // South bank piers are listed from east to west, and the sweep below needs the openings in
    // rising x.
    std::sort(open.begin(), open.end());
    float from = a.minX + M::SidewalkWidth;
    // The railing is 0.3 m thick and lies wholly on the land side of the edge.
    const float rz0 = northBank ? edge : edge - 0.3f, rz1 = northBank ? edge + 0.3f : edge;
    // Adds a railing from the end of the last opening to the start of the next. On a quay from 0
    // to 100 with one pier at 46 to 54, the first runs from the west pavement band to 46 and the
    // second from 54 to the east band.
    for (const auto& [o0, o1] : open) {
        if (o0 > from) city_.boxes.push_back(Span(from, M::CurbHeight, rz0, o0, M::CurbHeight + 1.0f, rz1, Surface::Railing));
        from = std::max(from, o1);
    }

    // Stacks of containers on the inland half.
    const Area yard = a.Inset(M::SidewalkWidth + 3.0f);
    // The row stands 4 m inside the yard's edge farthest from the water, leaving the quay open.
    const float inlandZ = northBank ? yard.maxZ - 4.0f : yard.minZ + 4.0f;
    // Containers are 12 m long at a spacing of 16 m, which leaves 4 m to walk between stacks.
    for (float x = yard.minX + 8.0f; x + 12.0f < yard.maxX - 8.0f; x += 16.0f) {
        // With the upper bound left out this gives one or two levels, at most 5.2 m of containers.
        const int levels = rng_.Range(1, 3);
        for (int level = 0; level < levels; ++level) {
            const float y0 = M::CurbHeight + 2.6f * static_cast<float>(level);
            city_.boxes.push_back(Span(x, y0, inlandZ - 1.25f, x + 12.0f, y0 + 2.6f, inlandZ + 1.25f, Surface::Container,
                                       true, true, static_cast<std::uint8_t>(rng_.Range(0, 4))));
        }
    }
    // A drowned hero wakes on the quay at the first pier, facing the water.
    city_.spawnPoints.push_back({spawnName, {piers[0], M::CurbHeight, edge - out * 4.0f}, northBank ? 180.0f : 0.0f});
}

void CityBlocks::Riverside(const Block& block, bool northBank) {
    const Area& a = block.area;
    const float edge = northBank ? a.minZ : a.maxZ;
    const float rz0 = northBank ? edge : edge - 0.3f, rz1 = northBank ? edge + 0.3f : edge;
    // Open at both ends, where the pavement ring meets the bridge pavements.
    city_.boxes.push_back(Span(a.minX + M::SidewalkWidth, M::CurbHeight, rz0, a.maxX - M::SidewalkWidth,
                               M::CurbHeight + 1.0f, rz1, Surface::Railing));
    // The row runs 3 m inland of the pavement ring, on the grass.
    const float treeZ = northBank ? edge + M::SidewalkWidth + 3.0f : edge - M::SidewalkWidth - 3.0f;
    for (float x = a.minX + 8.0f; x < a.maxX - 8.0f; x += 12.0f) {
        if (rng_.value() < 0.8f) city_.props.push_back({PropKind::Tree, {x + rng_.Range(-1.5f, 1.5f), M::CurbHeight, treeZ}, rng_.Range(0.0f, 360.0f)});
        // Benches go halfway between tree spots, at least 4.5 m from a trunk along x even after
        // the trees' shift of 1.5 m. They face the water, and do not depend on a tree having been
        // placed.
        if (rng_.value() < 0.25f) city_.props.push_back({PropKind::Bench, {x + 6.0f, M::CurbHeight, treeZ}, northBank ? 180.0f : 0.0f});
    }
}

// Tests the point against the crosswalks widened by margin on all four sides. Points exactly on
// the widened edge count as outside, and without crosswalks the answer is false.
bool CityBlocks::NearCrosswalk(float x, float z, float margin) const {
    for (const Area& c : city_.crosswalks) {
        if (x > c.minX - margin && x < c.maxX + margin && z > c.minZ - margin && z < c.maxZ + margin) return true;
    }
    return false;
}

// Lamps, hydrants and bins along the kerb, clear of the corners (crosswalks and traffic lights).
void CityBlocks::KerbProps(const Block& block, bool skipRiverSide, bool northBank) {
    const Area& a = block.area;
    const float k = 0.4f;  // from the kerb
    struct Side {
        float x0, z0, x1, z1, yaw;
        bool river;
    };
    // Yaw points outwards from the block, towards the road. The river flag marks the side at the
    // water: minZ on the north bank, maxZ on the south.
    const Side sides[] = {
        {a.minX, a.minZ + k, a.maxX, a.minZ + k, 180.0f, skipRiverSide && northBank},
        {a.minX, a.maxZ - k, a.maxX, a.maxZ - k, 0.0f, skipRiverSide && !northBank},
        {a.minX + k, a.minZ, a.minX + k, a.maxZ, 270.0f, false},
        {a.maxX - k, a.minZ, a.maxX - k, a.maxZ, 90.0f, false},
    };
    // One side gets a hydrant and the others bins. It is drawn before the sides are checked, so a
    // block whose drawn side is skipped ends up without a hydrant.
    const int hydrantSide = rng_.Range(0, 4);
    for (int s = 0; s < 4; ++s) {
        const Side& side = sides[s];
        if (side.river) continue;
        // Exact comparison works here because both ends of a side are built from the same
        // expression.
        const bool alongX = side.z0 == side.z1;
        const float lo = alongX ? side.x0 : side.z0, hi = alongX ? side.x1 : side.z1;
        const float length = hi - lo;
        if (length < 20.0f) continue;
        // Beyond the edges of the sector grid no pavement faces a road.
        const float fixed = alongX ? side.z0 : side.x0;
        // A kerb line on the grid's edge sits at HalfSize - 0.4, within the 1 m allowance, and is
        // skipped.
        if (std::fabs(fixed) > M::HalfSize - 1.0f) continue;
        int placed = 0;
        // Lamps keep 9 m from both corners: a 100 m side has spots at 9, 39 and 69 m. A spot
        // dropped for a crosswalk still counts in placed, because continue runs the increment.
        for (float t = lo + 9.0f; t <= hi - 9.0f; t += 30.0f, ++placed) {
            const float x = alongX ? t : side.x0, z = alongX ? side.z0 : t;
            if (NearCrosswalk(x, z, 4.0f)) continue;
            city_.props.push_back({PropKind::Lamp, {x, M::CurbHeight, z}, side.yaw});
        }
        if (placed > 0) {
            // Lands at least 15 m from both corners on sides longer than 30 m; shorter ones always
            // use lo + 15. If that spot is near a crosswalk, the side goes without a hydrant or
            // bin rather than trying again.
            const float t = lo + 15.0f + rng_.Range(0.0f, std::max(0.0f, length - 30.0f));
            const float x = alongX ? t : side.x0, z = alongX ? side.z0 : t;
            if (!NearCrosswalk(x, z, 4.0f)) {
                city_.props.push_back({s == hydrantSide ? PropKind::Hydrant : PropKind::Bin, {x, M::CurbHeight, z}, side.yaw});
            }
        }
    }
}

}  // namespace Content::City
