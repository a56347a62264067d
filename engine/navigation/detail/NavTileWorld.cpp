/*
 * Builds and keeps one agent type's tiled Detour mesh and carves obstacles into it. A tile rebuild
 * rasterizes columns of compressed layers in parallel, stores them in the column map, hands them
 * to the tile cache and turns each layer into a nav tile; only the last insertion into the mesh is
 * serial. If the layers outgrow the mesh, it is recreated from the stored columns. Obstacle calls
 * merely queue operations, which the carving update later feeds to the cache within a budget.
 * Freshly built tiles are uncarved, so every rebuild path must queue the affected obstacles again.
 */
#include "engine/navigation/detail/NavTileWorld.h"

#include "engine/core/Log.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace Engine::Detail {

namespace {

constexpr int kMaxObstacles = 2048;
// Node pool of the shared query. A search that exhausts it ends with a partial result.
constexpr int kQueryNodes = 16384;
// 32-bit poly refs: tile and poly bits share 22 bits, the rest is the salt.
constexpr int kTileAndPolyBits = 22;
constexpr int kMaxPolyBits = 16;
// Sets the upper bound on capacity: 22 - 6 leaves 16 tile bits, so at most 65536 layers fit in one
// mesh.
constexpr int kMinPolyBits = 6;
constexpr float kMaxSimplificationError = 1.3f;

// Smallest power of two not below v: 65 gives 128, 64 stays 64, and 0 gives 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}
// Rounds up; exact for the powers of two that NextPow2 returns, e.g. 256 gives 8.
int Log2(unsigned int v) {
    int r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

// Poly areas become navigation area indices, poly flags one bit per area (what query filters test).
struct AreaMeshProcess final : dtTileCacheMeshProcess {
    int maxPolys = 1 << kMaxPolyBits;
    // Atomic because process runs on several threads at once during a parallel build. It
    // accumulates over mesh recreations.
    std::atomic<int> dropped{0};

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const int raster = polyAreas[i];
            // Raster area 3 becomes navigation area 2 with flag 4. The highest, 16, uses bit 15,
            // the last one an unsigned short flag has.
            if (raster >= 1 && raster <= kMaxAreas) {
                polyAreas[i] = static_cast<unsigned char>(raster - 1);
                polyFlags[i] = static_cast<unsigned short>(1u << (raster - 1));
            } else {
                // With no flag bit set, no include mask can match the polygon, so queries never
                // enter it.
                polyAreas[i] = 0;
                polyFlags[i] = 0;
            }
        }
        params->buildBvTree = true;
        // More polygons than a poly ref can number would alias other tiles' refs: drop the tile.
        if (params->polyCount > maxPolys) {
            dropped.fetch_add(1, std::memory_order_relaxed);
            // dtCreateNavMeshData refuses a mesh without polygons, so the dropped tile comes back
            // as a failed build and not as an empty one.
            params->polyCount = 0;
        }
    }
};

// Outcome of one layer build. ok with null data means the layer has no polygons, which is valid;
// ok false means the build failed. Non-null data is owned by the holder until the mesh accepts it.
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
    int tx = 0, ty = 0, layer = 0;
    bool ok = false;
};

// The tile cache's own rebuild, minus obstacle marking, so many tiles can be built at once.
NavTileData BuildNavTileData(const dtTileCacheParams& tp, dtTileCacheCompressor& comp, dtTileCacheMeshProcess& proc,
                             const dtCompressedTile& tile) {
    NavTileData result;
    if (!tile.header) return result;
    result.tx = tile.header->tx;
    result.ty = tile.header->ty;
    result.layer = tile.header->tlayer;
    // A local allocator per call, so parallel builds do not share the one the cache was given.
    dtTileCacheAlloc alloc;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* cset = nullptr;
    dtTileCachePolyMesh* mesh = nullptr;
    // Every exit below must run this, since these Detour objects are raw pointers. It copes with a
    // partly finished build because unset pointers stay null.
    auto cleanup = [&] {
        if (mesh) dtFreeTileCachePolyMesh(&alloc, mesh);
        if (cset) dtFreeTileCacheContourSet(&alloc, cset);
        if (layer) dtFreeTileCacheLayer(&alloc, layer);
    };
    // Truncation is expected here: CreateMesh stores the climb as n + 0.01 voxels, so a climb of 2
    // arrives as about 2.01 and becomes 2 even with float rounding.
    const int climbVx = static_cast<int>(tp.walkableClimb / tp.ch);
    if (dtStatusFailed(dtDecompressTileCacheLayer(&alloc, &comp, tile.data, tile.dataSize, &layer)) ||
        dtStatusFailed(dtBuildTileCacheRegions(&alloc, *layer, climbVx))) {
        cleanup();
        return result;
    }
    cset = dtAllocTileCacheContourSet(&alloc);
    if (!cset || dtStatusFailed(dtBuildTileCacheContours(&alloc, *layer, climbVx, tp.maxSimplificationError, *cset))) {
        cleanup();
        return result;
    }
    mesh = dtAllocTileCachePolyMesh(&alloc);
    if (!mesh || dtStatusFailed(dtBuildTileCachePolyMesh(&alloc, *cset, *mesh))) {
        cleanup();
        return result;
    }
    // An empty layer is a success without data: BuildNavTiles then removes any old tile at this
    // place and adds none.
    if (mesh->npolys == 0) {
        result.ok = true;
        cleanup();
        return result;
    }
    dtNavMeshCreateParams params;
    // Zeroing leaves the detail mesh and off-mesh connection inputs empty; Detour then makes plain
    // triangles from the polygons.
    std::memset(&params, 0, sizeof(params));
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = tp.walkableHeight;
    params.walkableRadius = tp.walkableRadius;
    params.walkableClimb = tp.walkableClimb;
    params.tileX = tile.header->tx;
    params.tileY = tile.header->ty;
    params.tileLayer = tile.header->tlayer;
    params.cs = tp.cs;
    params.ch = tp.ch;
    dtVcopy(params.bmin, tile.header->bmin);
    dtVcopy(params.bmax, tile.header->bmax);
    // Must come before dtCreateNavMeshData, which copies the areas, flags and polygon count that
    // this call rewrites.
    proc.process(&params, mesh->areas, mesh->flags);
    result.ok = dtCreateNavMeshData(&params, &result.data, &result.size);
    cleanup();
    return result;
}

// Runs fn for 0..count-1 and returns when all calls are done. Order is unspecified with several
// threads, so fn may write only to the slot of its own index.
template <typename Fn>
void ForEachIndex(int count, int threads, Fn&& fn) {
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) fn(i);
        return;
    }
    // The arena caps the parallelism at the requested thread count, whatever the default scheduler
    // would use.
    tbb::task_arena arena(threads);
    arena.execute([&] { tbb::parallel_for(0, count, [&](int i) { fn(i); }); });
}

}  // namespace

// No mesh exists yet; the first RebuildTiles call with a non-empty tile list creates it.
NavTileWorld::NavTileWorld(const TileConfig& config, const AgentDimensions& agent)
    : config_(config), agent_(agent), alloc_(std::make_unique<dtTileCacheAlloc>()),
      process_(std::make_unique<AreaMeshProcess>()) {}

// The cache holds raw pointers to the allocator, compressor and mesh process, so it has to go
// before those members are destroyed.
NavTileWorld::~NavTileWorld() { DestroyMesh(); }

int NavTileWorld::droppedTiles() const {
    return static_cast<const AreaMeshProcess*>(process_.get())->dropped.load(std::memory_order_relaxed);
}

// Frees the Detour objects but keeps the columns and their layers, so CreateMesh can be followed
// by adding them again. It also works on a half-created mesh.
void NavTileWorld::DestroyMesh() {
    if (query_) dtFreeNavMeshQuery(query_);
    if (tileCache_) {
        // The columns own the layer data; take it back before the cache goes.
        for (auto& [key, col] : columns_) RemoveColumnFromCache(coords_[key], col);
        dtFreeTileCache(tileCache_);
    }
    if (navMesh_) dtFreeNavMesh(navMesh_);
    query_ = nullptr;
    tileCache_ = nullptr;
    navMesh_ = nullptr;
    tileCapacity_ = 0;
}

// Obstacles survive with their ids; the next CreateMesh queues the live ones again. DestroyMesh
// goes first because it still walks the columns, and the queue is emptied because its refs belong
// to the destroyed cache.
void NavTileWorld::Clear() {
    DestroyMesh();
    columns_.clear();
    coords_.clear();
    layerCount_ = 0;
    for (Obstacle& ob : obstacles_) ob.ref = 0;
    ops_.clear();
    for (Obstacle& ob : obstacles_) ob.queued = false;
    ++meshGeneration_;
    ++tileRevision_;
}

// Replaces the mesh, cache and query with empty ones; the caller adds the tiles. A request for 150
// layers gives capacity 256, hence 8 tile bits and 14 poly bits, or 16384 polygons per tile. On
// failure no mesh is left, which makes the next rebuild try again from the stored columns.
bool NavTileWorld::CreateMesh(int tileCapacity) {
    DestroyMesh();
    const unsigned int capacity = NextPow2(static_cast<unsigned int>(std::max(64, tileCapacity)));
    const int tileBits = Log2(capacity);
    const int polyBits = std::min(kMaxPolyBits, kTileAndPolyBits - tileBits);
    if (polyBits < kMinPolyBits) return false;

    // The origin stays zero here and in the cache parameters, so tile 0 starts at world 0.
    // RequeueObstaclesTouching relies on this.
    dtNavMeshParams np{};
    np.tileWidth = config_.TileWorldSize();
    np.tileHeight = config_.TileWorldSize();
    np.maxTiles = static_cast<int>(capacity);
    np.maxPolys = 1 << polyBits;
    navMesh_ = dtAllocNavMesh();
    if (!navMesh_ || dtStatusFailed(navMesh_->init(&np))) {
        DestroyMesh();
        return false;
    }
    dtTileCacheParams tp{};
    tp.cs = config_.cs;
    tp.ch = config_.ch;
    tp.width = config_.tileSize;
    tp.height = config_.tileSize;
    tp.walkableHeight = agent_.height;
    tp.walkableRadius = agent_.radius;
    // Slightly above the voxel count so the cache's own truncation gives the same climb.
    tp.walkableClimb = (static_cast<float>(config_.walkableClimb) + 0.01f) * config_.ch;
    tp.maxSimplificationError = kMaxSimplificationError;
    tp.maxTiles = static_cast<int>(capacity);
    tp.maxObstacles = kMaxObstacles;
    tileCache_ = dtAllocTileCache();
    if (!tileCache_ || dtStatusFailed(tileCache_->init(&tp, alloc_.get(), &compressor_, process_.get()))) {
        DestroyMesh();
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(navMesh_, kQueryNodes))) {
        DestroyMesh();
        return false;
    }
    static_cast<AreaMeshProcess*>(process_.get())->maxPolys = 1 << polyBits;
    maxPolys_ = 1 << polyBits;
    tileCapacity_ = static_cast<int>(capacity);
    ++meshGeneration_;
    // A new cache knows no obstacle: hand them all over again.
    ops_.clear();
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        obstacles_[i].ref = 0;
        obstacles_[i].queued = false;
        if (obstacles_[i].alive) QueueAdd(static_cast<int>(i));
    }
    return true;
}

// The coordinate is not needed, as each blob's header carries it. Layers that fail are skipped, so
// refs can be shorter than layers and must not be matched to them by index.
bool NavTileWorld::AddColumnToCache(const TileCoord&, Column& col) {
    col.refs.clear();
    bool ok = true;
    for (LayerBlob& blob : col.layers) {
        dtCompressedTileRef ref = 0;
        // Flag 0 leaves the blob's memory with the column. The blob must not be moved, resized or
        // freed until its ref is removed.
        if (dtStatusFailed(tileCache_->addTile(blob.data(), blob.size(), 0, &ref))) {
            ok = false;
            continue;
        }
        col.refs.push_back(ref);
    }
    return ok;
}

// Takes the column out of the cache and deletes the nav tiles of all its layers. The layer data
// itself stays in the column.
void NavTileWorld::RemoveColumnFromCache(const TileCoord& c, Column& col) {
    if (tileCache_) {
        for (unsigned int ref : col.refs) tileCache_->removeTile(ref, nullptr, nullptr);
    }
    col.refs.clear();
    if (navMesh_) {
        const dtMeshTile* tiles[64];
        const int n = navMesh_->getTilesAt(c.x, c.z, tiles, 64);
        for (int i = 0; i < n; ++i) navMesh_->removeTile(navMesh_->getTileRef(tiles[i]), nullptr, nullptr);
    }
}

// Needs a live mesh and cache. The parallel part only reads the cache and fills one slot per ref;
// the mesh is changed afterwards on the calling thread.
bool NavTileWorld::BuildNavTiles(const std::vector<unsigned int>& refs, int threads) {
    const dtTileCacheParams& tp = *tileCache_->getParams();
    std::vector<NavTileData> built(refs.size());
    ForEachIndex(static_cast<int>(refs.size()), threads, [&](int i) {
        const dtCompressedTile* tile = tileCache_->getTileByRef(refs[static_cast<size_t>(i)]);
        if (tile) built[static_cast<size_t>(i)] = BuildNavTileData(tp, compressor_, *process_, *tile);
    });
    bool ok = true;
    for (NavTileData& t : built) {
        // Also catches a ref the cache no longer knows, since its slot keeps the default ok =
        // false.
        if (!t.ok) {
            ok = false;
            continue;
        }
        const dtTileRef old = navMesh_->getTileRefAt(t.tx, t.ty, t.layer);
        if (old) navMesh_->removeTile(old, nullptr, nullptr);
        if (!t.data) continue;
        // On success the mesh owns the data and frees it with the tile; on failure it is still
        // ours, hence the dtFree.
        if (dtStatusFailed(navMesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            ok = false;
        }
    }
    return ok;
}

bool NavTileWorld::RebuildTiles(const BuildScene& scene, const std::vector<TileCoord>& requested, int threads) {
    std::vector<TileCoord> tiles = requested;
    // Duplicates must go: a tile listed twice would have its old layers subtracted twice from the
    // layer count below.
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    if (tiles.empty()) return true;

    struct Result {
        std::vector<LayerBlob> layers;
        bool ok = true;
    };
    std::vector<Result> results(tiles.size());
    // Each thread keeps its own rasterizer across the tiles it builds, so no two BuildTile calls
    // share one.
    tbb::enumerable_thread_specific<TileRasterizer> rasterizers;
    ForEachIndex(static_cast<int>(tiles.size()), threads, [&](int i) {
        Result& r = results[static_cast<size_t>(i)];
        const TileCoord& c = tiles[static_cast<size_t>(i)];
        r.ok = rasterizers.local().BuildTile(config_, scene, c.x, c.z, compressor_, r.layers);
    });

    bool ok = true;
    int newLayerCount = layerCount_;
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto it = columns_.find(Key(tiles[i]));
        if (it != columns_.end()) newLayerCount -= static_cast<int>(it->second.layers.size());
        newLayerCount += static_cast<int>(results[i].layers.size());
    }
    // Counted before anything is replaced. With capacity 64 and 60 layers, a tile growing from 1
    // layer to 6 gives 65, so the mesh is recreated with CreateMesh(97), i.e. capacity 128.
    const bool recreate = !navMesh_ || newLayerCount > tileCapacity_;

    for (size_t i = 0; i < tiles.size(); ++i) {
        const TileCoord& c = tiles[i];
        const std::int64_t key = Key(c);
        auto it = columns_.find(key);
        if (it != columns_.end()) {
            // The cache points into this column's blobs, so its entries go before the column is
            // erased.
            RemoveColumnFromCache(c, it->second);
            columns_.erase(it);
            coords_.erase(key);
        }
        if (!results[i].ok) ok = false;
        // Columns without layers are not stored, so both maps hold the same keys. A failed tile
        // without layers leaves a hole, as its old column is already gone.
        if (results[i].layers.empty()) continue;
        Column& col = columns_[key];
        coords_[key] = c;
        col.layers = std::move(results[i].layers);
    }
    layerCount_ = newLayerCount;

    if (recreate) {
        // Room to grow without recreating at every small change.
        if (!CreateMesh(layerCount_ + layerCount_ / 2)) return false;
        std::vector<unsigned int> refs;
        refs.reserve(static_cast<size_t>(layerCount_));
        for (auto& [key, col] : columns_) {
            if (!AddColumnToCache(coords_[key], col)) ok = false;
            refs.insert(refs.end(), col.refs.begin(), col.refs.end());
        }
        // Hash order is not build order: sort for a deterministic mesh.
        std::sort(refs.begin(), refs.end());
        if (!BuildNavTiles(refs, threads)) ok = false;
    } else {
        std::vector<unsigned int> refs;
        for (const TileCoord& c : tiles) {
            auto it = columns_.find(Key(c));
            if (it == columns_.end()) continue;
            if (!AddColumnToCache(c, it->second)) ok = false;
            refs.insert(refs.end(), it->second.refs.begin(), it->second.refs.end());
        }
        if (!BuildNavTiles(refs, threads)) ok = false;
        // The new tiles were built without obstacle marking. The other branch needs no such call
        // because CreateMesh queues every live obstacle.
        RequeueObstaclesTouching(tiles);
    }
    ++tileRevision_;
    return ok;
}

// Takes the caller's raw shape; the result is what gets stored, so it must never be expanded
// again. A box with centre y 1 and half height 1, for an agent 2 high, spans -2 to 2 afterwards:
// centre 0, half height 2. The top never moves.
Detail::ObstacleShape NavTileWorld::Expand(const ObstacleShape& s) const {
    ObstacleShape e = s;
    // Agents keep their radius from the obstacle; a surface up to one agent height below it is blocked too.
    if (s.kind == ObstacleShape::Kind::Cylinder) {
        e.radius = s.radius + agent_.radius;
        e.center[1] = s.center[1] - agent_.height;
        e.height = s.height + agent_.height;
    } else {
        e.halfExtents[0] = s.halfExtents[0] + agent_.radius;
        e.halfExtents[2] = s.halfExtents[2] + agent_.radius;
        const float top = s.center[1] + s.halfExtents[1];
        const float bottom = s.center[1] - s.halfExtents[1] - agent_.height;
        e.center[1] = 0.5f * (top + bottom);
        e.halfExtents[1] = 0.5f * (top - bottom);
    }
    return e;
}

// The operation holds the id and not the shape, so several moves before the next carving update
// collapse into one add with the latest shape.
void NavTileWorld::QueueAdd(int id) {
    Obstacle& ob = obstacles_[static_cast<size_t>(id)];
    if (ob.queued) return;
    ob.queued = true;
    ops_.push_back({OpKind::Add, id, 0});
}

// Ids are reused, last freed first, so a caller must forget an id once it is removed. An add still
// queued for the former owner is harmless: whichever add runs first takes the current shape and
// the other is skipped.
int NavTileWorld::AddObstacle(const ObstacleShape& shape) {
    int id;
    if (!freeObstacles_.empty()) {
        id = freeObstacles_.back();
        freeObstacles_.pop_back();
        obstacles_[static_cast<size_t>(id)] = Obstacle{};
    } else {
        id = static_cast<int>(obstacles_.size());
        obstacles_.emplace_back();
    }
    obstacles_[static_cast<size_t>(id)].shape = Expand(shape);
    QueueAdd(id);
    return id;
}

// Unknown and removed ids are ignored. The old cache obstacle is queued for removal by ref, ahead
// of the add, because the record's ref is cleared at once.
void NavTileWorld::MoveObstacle(int id, const ObstacleShape& shape) {
    if (id < 0 || id >= static_cast<int>(obstacles_.size()) || !obstacles_[static_cast<size_t>(id)].alive) return;
    Obstacle& ob = obstacles_[static_cast<size_t>(id)];
    ob.shape = Expand(shape);
    if (ob.ref) {
        ops_.push_back({OpKind::Remove, -1, ob.ref});
        ob.ref = 0;
    }
    QueueAdd(id);
}

void NavTileWorld::RemoveObstacle(int id) {
    if (id < 0 || id >= static_cast<int>(obstacles_.size()) || !obstacles_[static_cast<size_t>(id)].alive) return;
    Obstacle& ob = obstacles_[static_cast<size_t>(id)];
    // Without a ref the cache never got the obstacle; a pending add is then skipped because alive
    // is false.
    if (ob.ref) ops_.push_back({OpKind::Remove, -1, ob.ref});
    ob.ref = 0;
    ob.alive = false;
    freeObstacles_.push_back(id);
}

void NavTileWorld::RequeueObstaclesTouching(const std::vector<TileCoord>& tiles) {
    if (obstacles_.empty()) return;
    const float tw = config_.TileWorldSize();
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        Obstacle& ob = obstacles_[i];
        // An obstacle without a ref is not in the cache, so there is nothing to remove; a pending
        // add will see the new tiles anyway.
        if (!ob.alive || !ob.ref) continue;
        // Yaw is ignored: a box counts as a circle of about half the diagonal of a square with its
        // longer side.
        const float r = ob.shape.kind == ObstacleShape::Kind::Cylinder
                            ? ob.shape.radius
                            : 1.41f * std::max(ob.shape.halfExtents[0], ob.shape.halfExtents[2]);
        // Floor, not a cast, so negative positions land in the right tile: with 8 unit tiles, x =
        // -1 is tile -1. A centre at 10 with radius 3 covers tiles 0 to 1.
        const int x0 = static_cast<int>(std::floor((ob.shape.center[0] - r) / tw));
        const int x1 = static_cast<int>(std::floor((ob.shape.center[0] + r) / tw));
        const int z0 = static_cast<int>(std::floor((ob.shape.center[2] - r) / tw));
        const int z1 = static_cast<int>(std::floor((ob.shape.center[2] + r) / tw));
        const bool touches = std::any_of(tiles.begin(), tiles.end(), [&](const TileCoord& c) {
            return c.x >= x0 && c.x <= x1 && c.z >= z0 && c.z <= z1;
        });
        if (!touches) continue;
        // The cache remembers the tiles an obstacle touched by ref; the replaced tiles have new refs.
        ops_.push_back({OpKind::Remove, -1, ob.ref});
        ob.ref = 0;
        QueueAdd(static_cast<int>(i));
    }
}

bool NavTileWorld::CarvingUpToDate() const { return ops_.empty() && !cacheBusy_; }

// Alternates between handing over queued operations and letting the cache rebuild tiles. A budget
// of 0 still hands operations over but rebuilds nothing. False means call again later; progress is
// kept in the queue and the cache.
bool NavTileWorld::UpdateCarving(int maxTileBuilds) {
    if (!tileCache_) {
        cacheBusy_ = false;
        return ops_.empty();
    }
    for (int builds = 0;; ++builds) {
        while (!ops_.empty()) {
            const Op op = ops_.front();
            dtStatus status;
            if (op.kind == OpKind::Add) {
                Obstacle& ob = obstacles_[static_cast<size_t>(op.id)];
                // Removed since it was queued, or already added through an earlier entry for the
                // same id.
                if (!ob.alive || ob.ref) {
                    ob.queued = false;
                    ops_.pop_front();
                    continue;
                }
                dtObstacleRef ref = 0;
                const ObstacleShape& s = ob.shape;
                status = s.kind == ObstacleShape::Kind::Cylinder
                             ? tileCache_->addObstacle(s.center, s.radius, s.height, &ref)
                             : tileCache_->addBoxObstacle(s.center, s.halfExtents, s.yaw, &ref);
                // The cache's request list is full. The operation stays at the front, keeping the
                // order, and is retried after the update below has drained requests.
                if (status & DT_BUFFER_TOO_SMALL) break;
                ob.queued = false;
                if (dtStatusSucceed(status)) {
                    ob.ref = ref;
                } else if (!obstacleLimitReported_) {
                    obstacleLimitReported_ = true;
                    Log::Warning("navigation: more than {} carving obstacles at once; the rest do not carve",
                                 kMaxObstacles);
                }
            } else {
                status = tileCache_->removeObstacle(op.ref);
                if (status & DT_BUFFER_TOO_SMALL) break;
            }
            ops_.pop_front();
            cacheBusy_ = true;
        }
        if (!cacheBusy_ && ops_.empty()) return true;
        if (builds >= maxTileBuilds) return false;
        bool upToDate = false;
        // One call rebuilds at most one tile, which is what the budget counts. Detour ignores the
        // time step.
        tileCache_->update(0.0f, navMesh_, &upToDate);
        if (upToDate) {
            cacheBusy_ = false;
            // The cache may have caught up while operations that did not fit are still waiting;
            // then the loop goes round again. The revision rises once, when the whole backlog is
            // carved.
            if (ops_.empty()) {
                ++tileRevision_;
                return true;
            }
        }
    }
}

}  // namespace Engine::Detail
