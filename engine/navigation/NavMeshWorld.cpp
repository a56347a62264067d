/*
 * Holds the navigation scene (sources, areas, agent types, obstacles) behind impl_ and turns it
 * into one tile mesh per agent type. SetSource converts a shape to world-space triangles or an
 * area volume and records its bounds as dirty; Build then rebuilds the tiles those bounds touch,
 * or everything for a type marked rebuildAll. Obstacles sit in one shared table and are mirrored
 * into the tile world of each type that has one, where UpdateCarving applies them. Source changes
 * do not reach the mesh until Build runs.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/detail/NavWorldImpl.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

namespace Engine {

using namespace Detail;

namespace {

constexpr float kDefaultJumpCost = 2.0f;
constexpr int kSphereSegments = 12;
// Even, so that ring 3 lies exactly on the equator and can be doubled; with an odd count no ring
// would sit there and a capsule's straight side would slant.
constexpr int kSphereRings = 6;

void TransformInto(const Matrix4x4& m, const Vector3& local, std::vector<float>& verts) {
    const Vector3 w = m.MultiplyPoint3x4(local);
    verts.push_back(w.x);
    verts.push_back(w.y);
    verts.push_back(w.z);
}

bool FiniteMatrix(const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return false;
    return true;
}

void AddBox(const Matrix4x4& m, const Vector3& size, TriangleSoup& soup) {
    const Vector3 h = size * 0.5f;
    // Vertices are stored as flat x, y, z floats, so the float count divided by three is the index
    // of the next vertex.
    const int base = static_cast<int>(soup.verts.size() / 3);
    // The bits of i pick the corner: bit 0 is +x, bit 1 is +y, bit 2 is +z. Corner 5 is (+x, -y,
    // +z), and kFaces relies on this numbering.
    for (int i = 0; i < 8; ++i)
        TransformInto(m, {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}, soup.verts);
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) {
        soup.tris.insert(soup.tris.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    }
}

// Upright capsule (or sphere when cylinderHalf is 0) around the local origin.
void AddRoundShape(const Matrix4x4& m, float radius, float cylinderHalf, TriangleSoup& soup) {
    const int base = static_cast<int>(soup.verts.size() / 3);
    // Rings from bottom pole to top pole; the equator ring is doubled to open the cylinder part.
    std::vector<std::pair<float, float>> rings;  // (y, ring radius)
    for (int r = 0; r <= kSphereRings; ++r) {
        // Runs from -90 to +90 degrees in steps of 30, so the first and last rings shrink to the
        // poles.
        const float a = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(r) / kSphereRings;
        const float y = std::sin(a) * radius;
        const float rr = std::cos(a) * radius;
        if (r * 2 == kSphereRings) {
            rings.emplace_back(y - cylinderHalf, rr);
            rings.emplace_back(y + cylinderHalf, rr);
        } else {
            rings.emplace_back(y + (r * 2 < kSphereRings ? -cylinderHalf : cylinderHalf), rr);
        }
    }
    for (const auto& [y, rr] : rings) {
        for (int s = 0; s < kSphereSegments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / kSphereSegments;
            TransformInto(m, {std::cos(a) * rr, y, std::sin(a) * rr}, soup.verts);
        }
    }
    const int nrings = static_cast<int>(rings.size());
    // Joins each ring to the one above with two triangles per segment. The seven steps over r make
    // eight rings of 12 points, so 7 * 12 * 2 = 168 triangles. In a sphere the band between the
    // two equator rings has no height.
    for (int r = 0; r + 1 < nrings; ++r) {
        for (int s = 0; s < kSphereSegments; ++s) {
            // The last segment wraps round to the first point of the ring.
            const int s1 = (s + 1) % kSphereSegments;
            const int a = base + r * kSphereSegments + s, b = base + r * kSphereSegments + s1;
            const int c = base + (r + 1) * kSphereSegments + s, d = base + (r + 1) * kSphereSegments + s1;
            soup.tris.insert(soup.tris.end(), {a, c, d, a, d, b});
        }
    }
}

// Convex hull of points in x/z (monotone chain).
std::vector<float> HullXZ(std::vector<std::pair<float, float>> pts) {
    std::sort(pts.begin(), pts.end());
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    // Too few distinct points enclose no area; the empty result makes Prepare refuse the volume.
    if (pts.size() < 3) return {};
    auto cross = [](const std::pair<float, float>& o, const std::pair<float, float>& a, const std::pair<float, float>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    // Room for both passes: the lower chain and the upper chain can each hold up to all the
    // points.
    std::vector<std::pair<float, float>> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The way back builds the other side. t keeps the loop from popping points of the finished
    // first chain, and the test for cross <= 0 also drops points lying on a straight edge.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The second pass ends on the point the first one started from, so the repeated last point is
    // cut off.
    hull.resize(k - 1);
    std::vector<float> out;
    // The outline is flat, with y written as 0; the volume carries its height range separately in
    // hmin and hmax.
    for (const auto& p : hull) out.insert(out.end(), {p.first, 0.0f, p.second});
    return out;
}

// A box whose transform only turns it about Y (any scale) is voxelized as columns.
void MarkUpright(const Matrix4x4& m, const Vector3& size, TriangleSoup& soup) {
    // Half axes of the box in world space. The horizontal ones may not rise and the vertical one
    // may not lean; otherwise the box stays an ordinary triangle soup.
    const Vector3 ax = m.MultiplyVector(Vector3::right) * (0.5f * size.x);
    const Vector3 ay = m.MultiplyVector(Vector3::up) * (0.5f * size.y);
    const Vector3 az = m.MultiplyVector(Vector3::forward) * (0.5f * size.z);
    const float eps = 1e-5f;
    if (std::abs(ax.y) > eps || std::abs(az.y) > eps || std::abs(ay.x) > eps || std::abs(ay.z) > eps) return;
    // Half lengths with scale included: a size of 4 under scale 2 gives 4. They serve as the
    // divisors below and become hx and hz, so zero width has to leave first.
    const float lx = std::sqrt(ax.x * ax.x + ax.z * ax.z);
    const float lz = std::sqrt(az.x * az.x + az.z * az.z);
    if (lx <= 0.0f || lz <= 0.0f) return;
    // Local z must be local x turned a quarter (no shear, no mirroring in x/z).
    const float ux = ax.x / lx, uz = ax.z / lx;
    if (std::abs(az.x / lz + uz) > 1e-4f || std::abs(az.z / lz - ux) > 1e-4f) return;
    const Vector3 c = m.MultiplyPoint3x4(Vector3::zero);
    TriangleSoup::UprightBox b;
    b.cx = c.x;
    b.cz = c.z;
    // Exact zeros let the rasterizer skip the per-column test for axis-aligned boxes.
    b.ux = std::abs(ux) < 1e-6f ? 0.0f : (std::abs(std::abs(ux) - 1.0f) < 1e-6f ? (ux > 0 ? 1.0f : -1.0f) : ux);
    b.uz = std::abs(uz) < 1e-6f ? 0.0f : (std::abs(std::abs(uz) - 1.0f) < 1e-6f ? (uz > 0 ? 1.0f : -1.0f) : uz);
    b.hx = lx;
    b.hz = lz;
    // The absolute value keeps ymin below ymax when the height or vertical scale is negative.
    b.ymin = c.y - std::abs(ay.y);
    b.ymax = c.y + std::abs(ay.y);
    soup.box = b;
    soup.upright = true;
}

// Fills rec with either a soup or a volume, plus world bounds. On false neither is set and the
// bounds are back at their default, so the record adds nothing to a build.
bool Prepare(const NavMeshBuildSource& src, SourceRecord& rec) {
    rec.soup.reset();
    rec.volume.reset();
    rec.bounds = Aabb{};
    if (!FiniteMatrix(src.transform) || !IsFinite(src.size)) return false;
    const Matrix4x4& m = src.transform;
    if (src.shape == NavMeshBuildSourceShape::ModifierBox) {
        auto vol = std::make_unique<AreaVolume>();
        const Vector3 h = src.size * 0.5f;
        std::vector<std::pair<float, float>> pts;
        Aabb b;
        // All eight corners are projected, because a tilted box can cast a footprint of up to six
        // sides. An axis-aligned box comes down to four distinct points.
        for (int i = 0; i < 8; ++i) {
            const Vector3 w = m.MultiplyPoint3x4({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
            pts.emplace_back(w.x, w.z);
            const float p[3] = {w.x, w.y, w.z};
            b.Add(p);
        }
        vol->outline = HullXZ(std::move(pts));
        if (vol->outline.empty()) return false;
        vol->hmin = b.min[1];
        vol->hmax = b.max[1];
        vol->areaIndex = src.area;
        vol->area = RasterAreaFromIndex(src.area);
        vol->bounds = b;
        rec.bounds = b;
        rec.volume = std::move(vol);
        return true;
    }
    auto soup = std::make_unique<TriangleSoup>();
    switch (src.shape) {
        case NavMeshBuildSourceShape::Mesh:
            if (!src.sourceMesh) return false;
            soup->verts.reserve(src.sourceMesh->vertices.size() * 3);
            for (const Vector3& v : src.sourceMesh->vertices) TransformInto(m, v, soup->verts);
            soup->tris = src.sourceMesh->indices;
            // Drops a trailing incomplete triangle: 8 indices become 6.
            soup->tris.resize(soup->tris.size() / 3 * 3);
            break;
        case NavMeshBuildSourceShape::Box:
            AddBox(m, src.size, *soup);
            break;
        case NavMeshBuildSourceShape::Sphere:
            AddRoundShape(m, std::abs(src.size.x) * 0.5f, 0.0f, *soup);
            break;
        case NavMeshBuildSourceShape::Capsule: {
            const float r = std::abs(src.size.x) * 0.5f;
            // Half the height minus one cap is the half length of the straight part: diameter 1
            // and height 2 give 1 - 0.5 = 0.5. A height below the diameter gives 0, which is a
            // sphere.
            AddRoundShape(m, r, std::max(0.0f, std::abs(src.size.y) * 0.5f - r), *soup);
            break;
        }
        case NavMeshBuildSourceShape::ModifierBox:
            break;
    }
    soup->area = RasterAreaFromIndex(src.area);
    // The generated shapes are closed and have an inside; a source mesh may be an open surface.
    soup->solid = src.shape != NavMeshBuildSourceShape::Mesh;
    soup->Finish();
    if (src.shape == NavMeshBuildSourceShape::Box) MarkUpright(m, src.size, *soup);
    if (!soup->bounds.Valid()) return false;
    rec.bounds = soup->bounds;
    rec.soup = std::move(soup);
    return true;
}

// Converts sizes in metres to whole voxels, rounding height and radius up and climb down so that
// agents are never granted more room than they have. The defaults (radius 0.5, height 2, climb
// 0.4) give voxels of about 0.167 by 0.083, so height 24, climb 4, radius 3, border 6 and tiles of
// 128.
TileConfig MakeTileConfig(const NavMeshBuildSettings& s) {
    TileConfig c;
    c.cs = s.EffectiveVoxelSize();
    c.ch = c.cs * 0.5f;
    c.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
    // The small offset absorbs float noise: a quotient a hair above 24 stays 24 instead of
    // rounding up to 25.
    c.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / c.ch - 1e-3f)));
    c.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / c.ch + 1e-3f)));
    c.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / c.cs - 1e-3f)));
    c.borderSize = c.walkableRadius + 3;
    // Leaves room for the border on both sides within 255 cells; a border of 6 allows up to 243.
    c.tileSize = std::min(s.EffectiveTileSize(), 255 - 2 * c.borderSize);
    return c;
}

// Callers run this before they store anything, so a throw leaves the existing agent types as they
// were.
void ValidateSettings(const NavMeshBuildSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(s.agentRadius) || !positive(s.agentHeight) || !std::isfinite(s.agentClimb) || s.agentClimb < 0 ||
        !std::isfinite(s.agentSlope))
        throw Error("navigation agent type " + std::to_string(s.agentTypeID) +
                    ": radius and height must be positive, climb and slope finite");
}

}  // namespace

NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {
    impl_->areas[0] = {"Walkable", 1.0f};
    impl_->areas[1] = {"Not Walkable", 1.0f};
    impl_->areas[2] = {"Jump", kDefaultJumpCost};
    // Type 0 exists from the start and RemoveSettings refuses to remove it.
    AgentTypeState& humanoid = impl_->types[0];
    humanoid.settings = NavMeshBuildSettings{};
    humanoid.name = "Humanoid";
    impl_->polys.resize(4096);
}

NavMeshWorld::~NavMeshWorld() = default;

// --- areas

int NavMeshWorld::GetAreaFromName(std::string_view name) const {
    // Turned away before the search, so it cannot match an area that has no name.
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxAreas; ++i)
        if (impl_->areas[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

std::string NavMeshWorld::GetAreaName(int index) const {
    if (index < 0 || index >= kMaxAreas) return {};
    return impl_->areas[static_cast<size_t>(index)].name;
}

// Areas 0 to 2 are built in and keep their names. Throws on a bad index, an empty name or a name
// another area holds; giving an area its own name again is allowed.
void NavMeshWorld::SetAreaName(int index, std::string name) {
    if (index < 3 || index >= kMaxAreas)
        throw Error("navigation area " + std::to_string(index) + " cannot be named: user areas are 3 to " +
                    std::to_string(kMaxAreas - 1));
    if (name.empty()) throw Error("navigation area " + std::to_string(index) + ": empty name");
    const int other = GetAreaFromName(name);
    if (other >= 0 && other != index)
        throw Error("navigation area name \"" + name + "\" is already area " + std::to_string(other));
    impl_->areas[static_cast<size_t>(index)].name = std::move(name);
}

float NavMeshWorld::GetAreaCost(int index) const {
    if (index < 0 || index >= kMaxAreas) return 1.0f;
    return impl_->areas[static_cast<size_t>(index)].cost;
}

void NavMeshWorld::SetAreaCost(int index, float cost) {
    if (index < 0 || index >= kMaxAreas) return;
    // NaN, infinity and values below 1 all become 1, the same floor NavMeshQueryFilter keeps for
    // its own costs.
    impl_->areas[static_cast<size_t>(index)].cost = std::isfinite(cost) && cost > 1.0f ? cost : 1.0f;
    ++impl_->areaCostRevision;
}

// --- agent types

AgentTypeState* NavMeshWorld::Impl::Type(int id) {
    // Uses find because operator[] would create a type for an unknown id.
    auto it = types.find(id);
    return it == types.end() ? nullptr : &it->second;
}
const AgentTypeState* NavMeshWorld::Impl::Type(int id) const {
    auto it = types.find(id);
    return it == types.end() ? nullptr : &it->second;
}

NavMeshBuildSettings NavMeshWorld::CreateSettings() {
    while (impl_->Type(impl_->nextTypeId)) ++impl_->nextTypeId;
    const int id = impl_->nextTypeId++;
    AgentTypeState& t = impl_->types[id];
    t.settings = NavMeshBuildSettings{};
    t.settings.agentTypeID = id;
    t.name = "Agent " + std::to_string(id);
    return t.settings;
}

// Throws when the id is taken or the sizes are unusable. An id at or above the counter pushes it
// on: adding type 7 makes 8 the next candidate for CreateSettings.
void NavMeshWorld::AddSettings(const NavMeshBuildSettings& settings, std::string name) {
    if (impl_->Type(settings.agentTypeID))
        throw Error("navigation agent type " + std::to_string(settings.agentTypeID) + " already exists");
    ValidateSettings(settings);
    AgentTypeState& t = impl_->types[settings.agentTypeID];
    t.settings = settings;
    t.name = std::move(name);
    if (settings.agentTypeID >= impl_->nextTypeId) impl_->nextTypeId = settings.agentTypeID + 1;
}

void NavMeshWorld::UpdateSettings(const NavMeshBuildSettings& settings) {
    AgentTypeState* t = impl_->Type(settings.agentTypeID);
    if (!t) throw Error("unknown navigation agent type " + std::to_string(settings.agentTypeID));
    ValidateSettings(settings);
    t->settings = settings;
    // New sizes: a new mesh, crowd and carving for this type.
    t->world.reset();
    // The agents' crowd indices and filter slots point into what is dropped here, so both are
    // reset below. The next Build creates the new tile world and puts the obstacles back in; until
    // then HasMesh answers false for this type.
    t->crowd.reset();
    t->crowdCapacity = 0;
    t->rebuildAll = true;
    for (auto& [id, a] : impl_->agents)
        if (a.typeId == settings.agentTypeID) {
            a.crowdIndex = -1;
            a.filterSlot = -1;
        }
    t->filters = {};
}

void NavMeshWorld::RemoveSettings(int agentTypeID) {
    if (agentTypeID == 0) return;
    // Agents of the type are kept but taken off the mesh, with no index left into the crowd that
    // goes away.
    for (auto& [id, a] : impl_->agents)
        if (a.typeId == agentTypeID) {
            a.crowdIndex = -1;
            a.filterSlot = -1;
            a.state.onMesh = false;
        }
    // Only the ids are forgotten; the carved obstacles themselves go with the type's tile world.
    for (auto& [id, ob] : impl_->obstacles) ob.perType.erase(agentTypeID);
    impl_->types.erase(agentTypeID);
}

NavMeshBuildSettings NavMeshWorld::GetSettingsByID(int agentTypeID) const {
    const AgentTypeState* t = impl_->Type(agentTypeID);
    if (!t) {
        // An unknown type is reported by agentTypeID -1, with the other fields at their defaults.
        NavMeshBuildSettings none;
        none.agentTypeID = -1;
        return none;
    }
    return t->settings;
}

int NavMeshWorld::GetSettingsCount() const { return static_cast<int>(impl_->types.size()); }

NavMeshBuildSettings NavMeshWorld::GetSettingsByIndex(int index) const {
    if (index < 0 || index >= GetSettingsCount()) return GetSettingsByID(-1);
    auto it = impl_->types.begin();
    std::advance(it, index);
    return it->second.settings;
}

std::string NavMeshWorld::GetSettingsNameFromID(int agentTypeID) const {
    const AgentTypeState* t = impl_->Type(agentTypeID);
    return t ? t->name : std::string{};
}

void NavMeshWorld::SetSettingsName(int agentTypeID, std::string name) {
    if (AgentTypeState* t = impl_->Type(agentTypeID)) t->name = std::move(name);
}

// --- sources and build

void NavMeshWorld::SetBuildThreads(int threads) { impl_->threads = std::max(0, threads); }

int NavMeshWorld::buildThreads() const {
    if (impl_->threads > 0) return impl_->threads;
    // hardware_concurrency may answer 0 when the count is unknown, hence the minimum of one
    // thread.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Adds or replaces the source under key. An equal source returns early and dirties nothing. Since
// meshes compare by pointer, changed geometry has to arrive as a new NavMeshSourceMesh object to
// be noticed.
void NavMeshWorld::SetSource(std::uint64_t key, const NavMeshBuildSource& source) {
    auto it = impl_->sources.find(key);
    if (it != impl_->sources.end() && it->second.source == source) return;
    SourceRecord rec;
    rec.source = source;
    const bool usable = Prepare(source, rec);
    if (!usable) Log::Warning("navigation source {} skipped: degenerate or not finite", key);
    // A source refused by Prepare is stored all the same, so HasSource finds it and SourceCount
    // includes it.
    if (it != impl_->sources.end()) {
        // The old place is dirtied as well as the new one; otherwise a moved shape would leave its
        // surface behind in the tiles it left.
        if (it->second.bounds.Valid()) impl_->dirtyBoxes.push_back(it->second.bounds);
        it->second = std::move(rec);
    } else {
        it = impl_->sources.emplace(key, std::move(rec)).first;
    }
    if (it->second.bounds.Valid()) impl_->dirtyBoxes.push_back(it->second.bounds);
}

void NavMeshWorld::RemoveSource(std::uint64_t key) {
    auto it = impl_->sources.find(key);
    if (it == impl_->sources.end()) return;
    // Has to come before the erase, which destroys the record holding the bounds.
    if (it->second.bounds.Valid()) impl_->dirtyBoxes.push_back(it->second.bounds);
    impl_->sources.erase(it);
}

void NavMeshWorld::ClearSources() {
    for (auto& [key, rec] : impl_->sources)
        if (rec.bounds.Valid()) impl_->dirtyBoxes.push_back(rec.bounds);
    impl_->sources.clear();
}

bool NavMeshWorld::HasSource(std::uint64_t key) const { return impl_->sources.count(key) != 0; }
int NavMeshWorld::SourceCount() const { return static_cast<int>(impl_->sources.size()); }

bool NavMeshWorld::NeedsBuild() const {
    if (!impl_->dirtyBoxes.empty()) return true;
    // A type waiting for a full rebuild counts only when there are sources to build from.
    for (const auto& [id, t] : impl_->types)
        if (t.rebuildAll && !impl_->sources.empty()) return true;
    return false;
}

void NavMeshWorld::Impl::CreateTypeWorld(AgentTypeState& type) {
    AgentDimensions dims{type.settings.agentRadius, type.settings.agentHeight, type.settings.agentClimb};
    type.world = std::make_unique<NavTileWorld>(MakeTileConfig(type.settings), dims);
    // A new tile world knows no obstacles, so all those in the shared table are added, including
    // ones that arrived before this type had a world.
    for (auto& [id, ob] : obstacles) AddObstacleToType(ob, type.settings.agentTypeID, type);
}

// Brings each agent type up to date with the sources. A failure in one type is logged and clears
// report.ok, and the loop carries on with the others.
NavMeshBuildReport NavMeshWorld::Build() {
    NavMeshBuildReport report;
    // One scene for every type, in key order so builds are repeatable.
    std::vector<std::pair<std::uint64_t, const SourceRecord*>> ordered;
    ordered.reserve(impl_->sources.size());
    for (const auto& [key, rec] : impl_->sources) ordered.emplace_back(key, &rec);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The scene borrows raw pointers into the source records, so sources must not be changed or
    // removed while the build runs.
    BuildScene scene;
    for (const auto& [key, rec] : ordered) {
        if (rec->soup) scene.soups.push_back(rec->soup.get());
        if (rec->volume) scene.volumes.push_back(rec->volume.get());
    }
    // Ascending area index puts the higher index last, which lets it win where volumes overlap;
    // the stable sort keeps key order among equals.
    std::stable_sort(scene.volumes.begin(), scene.volumes.end(),
                     [](const AreaVolume* a, const AreaVolume* b) { return a->areaIndex < b->areaIndex; });

    const int threads = buildThreads();
    for (auto& [typeId, type] : impl_->types) {
        if (!type.world) {
            impl_->CreateTypeWorld(type);
            // A new world has no tiles, so the dirty boxes alone would leave most of the scene
            // out.
            type.rebuildAll = true;
        }
        const TileConfig& cfg = type.world->config();
        const float tw = cfg.TileWorldSize();
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // A set, since neighbouring boxes often touch the same tile and each should be built once.
        std::set<TileCoord> tiles;
        // Grows the box by the border, because a tile also reads geometry just outside its edges.
        // With a 1 m border and 20 m tiles, a box from x 19.5 to 19.8 covers 18.5 to 20.8 and so
        // touches tiles 0 and 1. floor also keeps negative positions right: -0.5 falls in tile -1,
        // where a plain cast would give 0.
        auto addBox = [&](const Aabb& b) {
            const int x0 = static_cast<int>(std::floor((b.min[0] - border) / tw));
            const int x1 = static_cast<int>(std::floor((b.max[0] + border) / tw));
            const int z0 = static_cast<int>(std::floor((b.min[2] - border) / tw));
            const int z1 = static_cast<int>(std::floor((b.max[2] + border) / tw));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) tiles.insert({x, z});
        };
        if (type.rebuildAll) {
            // Old tiles go first, as those no source touches any more are not in the new list.
            type.world->Clear();
            for (const auto& [key, rec] : ordered)
                if (rec->bounds.Valid()) addBox(rec->bounds);
        } else {
            for (const Aabb& b : impl_->dirtyBoxes) addBox(b);
        }
        type.rebuildAll = false;
        // Reached after the Clear above, so a full rebuild without usable sources leaves the type
        // empty.
        if (tiles.empty()) continue;
        const std::vector<TileCoord> list(tiles.begin(), tiles.end());
        if (!type.world->RebuildTiles(scene, list, threads)) {
            report.ok = false;
            if (!type.world->navMesh())
                Log::Error("navigation mesh of agent type {}: {} tile layers do not fit 32-bit polygon references; "
                           "use larger tiles",
                           typeId, type.world->TileLayerCount());
            else
                Log::Error("navigation mesh of agent type {}: some tiles failed to build", typeId);
        }
        if (type.world->droppedTiles() > 0)
            Log::Error("navigation mesh of agent type {}: {} tiles had more than {} polygons and were left out",
                       typeId, type.world->droppedTiles(), type.world->PolygonLimitPerTile());
        report.tilesBuilt += static_cast<int>(list.size());
        report.tileLayers += type.world->TileLayerCount();
    }
    // Cleared after the loop because all types share these boxes; clearing inside it would hide
    // the changes from later types.
    impl_->dirtyBoxes.clear();
    // Carving of the rebuilt tiles and every agent's path see the new mesh next update.
    UpdateCarving(-1);
    for (auto& [id, a] : impl_->agents) {
        // Cached distances may belong to tiles just replaced, and agents off the mesh get another
        // try at being placed.
        a.remainingValid = false;
        if (!a.state.onMesh) a.placementDirty = true;
    }
    return report;
}

bool NavMeshWorld::HasMesh(int agentTypeID) const {
    const AgentTypeState* t = impl_->Type(agentTypeID);
    // A tile world alone is not enough: there must be a Detour mesh holding at least one layer.
    return t && t->world && t->world->navMesh() && t->world->TileLayerCount() > 0;
}

std::uint64_t NavMeshWorld::meshGeneration(int agentTypeID) const {
    const AgentTypeState* t = impl_->Type(agentTypeID);
    return t && t->world ? t->world->meshGeneration() : 0;
}

int NavMeshWorld::TileLayerCount(int agentTypeID) const {
    const AgentTypeState* t = impl_->Type(agentTypeID);
    return t && t->world ? t->world->TileLayerCount() : 0;
}

// --- obstacles

namespace {
ObstacleShape ToTileShape(const NavObstacleShape& s) {
    ObstacleShape o;
    if (s.kind == NavObstacleShape::Kind::Capsule) {
        o.kind = ObstacleShape::Kind::Cylinder;
        o.radius = std::abs(s.radius);
        // At least the two caps' height: radius 0.5 with height 0.4 becomes 1.
        o.height = std::max(std::abs(s.height), 2.0f * o.radius);
        ToDt(s.center, o.center);
        // A cylinder is placed by its base, a box by its centre. A capsule of height 2 centred at
        // y 1 gets its base at y 0.
        o.center[1] -= 0.5f * o.height;
    } else {
        o.kind = ObstacleShape::Kind::Box;
        ToDt(s.center, o.center);
        o.halfExtents[0] = std::abs(s.size.x) * 0.5f;
        o.halfExtents[1] = std::abs(s.size.y) * 0.5f;
        o.halfExtents[2] = std::abs(s.size.z) * 0.5f;
        // Yaw turns +X towards -Z seen from above, as Detour's box expects.
        o.yaw = s.yawDegrees * Mathf::Deg2Rad;
    }
    return o;
}
bool FiniteShape(const NavObstacleShape& s) {
    return IsFinite(s.center) && IsFinite(s.size) && std::isfinite(s.yawDegrees) && std::isfinite(s.radius) &&
           std::isfinite(s.height);
}
}  // namespace

void NavMeshWorld::Impl::AddObstacleToType(ObstacleRecord& ob, int typeId, AgentTypeState& type) {
    // A type without a tile world is passed over; CreateTypeWorld adds the obstacle when the world
    // is made.
    if (!type.world) return;
    ob.perType[typeId] = type.world->AddObstacle(ToTileShape(ob.shape));
}

// Returns the id for MoveObstacle and RemoveObstacle, or 0 when the shape is not finite and
// nothing was added. The hole appears when UpdateCarving runs.
NavMeshWorld::ObstacleId NavMeshWorld::AddObstacle(const NavObstacleShape& shape) {
    if (!FiniteShape(shape)) {
        Log::Warning("navigation obstacle with a non-finite shape ignored");
        return 0;
    }
    const ObstacleId id = impl_->nextObstacle++;
    ObstacleRecord& ob = impl_->obstacles[id];
    ob.shape = shape;
    for (auto& [typeId, type] : impl_->types) impl_->AddObstacleToType(ob, typeId, type);
    return id;
}

void NavMeshWorld::MoveObstacle(ObstacleId id, const NavObstacleShape& shape) {
    auto it = impl_->obstacles.find(id);
    if (it == impl_->obstacles.end() || !FiniteShape(shape)) return;
    // Stored before the per-type moves, so a tile world created later starts from the new shape. A
    // non-finite shape leaves the obstacle where it was.
    it->second.shape = shape;
    for (auto& [typeId, obId] : it->second.perType) {
        AgentTypeState* t = impl_->Type(typeId);
        if (t && t->world) t->world->MoveObstacle(obId, ToTileShape(shape));
    }
}

void NavMeshWorld::RemoveObstacle(ObstacleId id) {
    auto it = impl_->obstacles.find(id);
    // An unknown id is ignored, so removing an obstacle twice does nothing the second time.
    if (it == impl_->obstacles.end()) return;
    for (auto& [typeId, obId] : it->second.perType) {
        AgentTypeState* t = impl_->Type(typeId);
        if (t && t->world) t->world->RemoveObstacle(obId);
    }
    impl_->obstacles.erase(it);
}

int NavMeshWorld::ObstacleCount() const { return static_cast<int>(impl_->obstacles.size()); }

// Applies pending obstacle changes and returns false while any type still has work left, in which
// case it has to be called again. A negative limit means practically no limit.
bool NavMeshWorld::UpdateCarving(int maxTileBuilds) {
    bool done = true;
    const int budget = maxTileBuilds < 0 ? 1 << 30 : maxTileBuilds;
    // The budget holds for each type, not for the sum: a limit of 4 with two types allows up to 8
    // tile builds in a call.
    for (auto& [typeId, type] : impl_->types) {
        if (!type.world) continue;
        const std::uint64_t before = type.world->tileRevision();
        if (!type.world->UpdateCarving(budget)) done = false;
        // Only agents of a type whose tiles really changed lose their cached distance.
        if (type.world->tileRevision() != before)
            for (auto& [id, a] : impl_->agents)
                if (a.typeId == typeId) {
                    a.remainingValid = false;
                    // A hole that closed over an agent has perhaps opened again.
                    if (!a.state.onMesh) a.placementDirty = true;
                }
    }
    return done;
}

}  // namespace Engine
