#pragma once
// The navigation mesh of one agent type: a tiled Detour mesh whose tiles come from a tile cache, so
// obstacles carve by rebuilding only the tiles they touch. Tiles are rasterized in parallel; adding to
// the mesh is serial. The column store owns every compressed layer, which lets the mesh be recreated
// with more room without rasterizing again.
#include "engine/navigation/detail/NavCompressor.h"
#include "engine/navigation/detail/TileRasterizer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct dtTileCacheMeshProcess;
struct dtTileCacheAlloc;

namespace Engine::Detail {

struct TileCoord {
    int x = 0, z = 0;
    bool operator==(const TileCoord&) const = default;
    bool operator<(const TileCoord& o) const { return z != o.z ? z < o.z : x < o.x; }
};

struct AgentDimensions {
    float radius = 0.5f;
    float height = 2.0f;
    float climb = 0.4f;
};

// Carving shape in world space. Cylinder: center is the bottom centre. Box: center is the box centre,
// turned by yaw (radians, about +Y) only.
struct ObstacleShape {
    enum class Kind { Cylinder, Box };
    Kind kind = Kind::Box;
    float center[3] = {0, 0, 0};
    float halfExtents[3] = {0.5f, 0.5f, 0.5f};
    float yaw = 0;
    float radius = 0.5f;
    float height = 2.0f;
};

class NavTileWorld {
public:
    NavTileWorld(const TileConfig& config, const AgentDimensions& agent);
    ~NavTileWorld();
    NavTileWorld(const NavTileWorld&) = delete;
    NavTileWorld& operator=(const NavTileWorld&) = delete;

    const TileConfig& config() const { return config_; }
    const AgentDimensions& agent() const { return agent_; }

    // Rasterizes the given tiles from scene and replaces them in the mesh. threads <= 1 builds on the
    // calling thread. False when some tile failed (the others are in).
    bool RebuildTiles(const BuildScene& scene, const std::vector<TileCoord>& tiles, int threads);
    void Clear();

    int ObstacleCount() const { return static_cast<int>(obstacles_.size()); }
    int AddObstacle(const ObstacleShape& shape);
    void MoveObstacle(int id, const ObstacleShape& shape);
    void RemoveObstacle(int id);
    // Hands queued obstacle changes to the tile cache and rebuilds up to maxTileBuilds touched tiles.
    // True when nothing is left to do.
    bool UpdateCarving(int maxTileBuilds);
    bool CarvingUpToDate() const;

    dtNavMesh* navMesh() const { return navMesh_; }
    dtNavMeshQuery* query() const { return query_; }
    // Changes whenever the mesh object is recreated (crowds and cached poly refs must start over).
    std::uint64_t meshGeneration() const { return meshGeneration_; }
    // Changes whenever any tile changed.
    std::uint64_t tileRevision() const { return tileRevision_; }
    int TileLayerCount() const { return layerCount_; }
    int PolygonLimitPerTile() const { return maxPolys_; }
    int droppedTiles() const;

private:
    struct Column {
        std::vector<LayerBlob> layers;
        std::vector<unsigned int> refs;  // tile-cache refs of the layers
    };
    struct Obstacle {
        ObstacleShape shape;  // expanded by the agent size
        unsigned int ref = 0;  // tile-cache obstacle, 0 when not handed over
        bool alive = true;
        bool queued = false;
    };
    enum class OpKind { Add, Remove };
    struct Op {
        OpKind kind;
        int id;            // Add
        unsigned int ref;  // Remove
    };

    bool CreateMesh(int tileCapacity);
    void DestroyMesh();
    bool AddColumnToCache(const TileCoord& c, Column& col);
    void RemoveColumnFromCache(const TileCoord& c, Column& col);
    bool BuildNavTiles(const std::vector<unsigned int>& refs, int threads);
    void RequeueObstaclesTouching(const std::vector<TileCoord>& tiles);
    void QueueAdd(int id);
    static std::int64_t Key(const TileCoord& c) {
        return (static_cast<std::int64_t>(c.z) << 32) ^ static_cast<std::uint32_t>(c.x);
    }
    ObstacleShape Expand(const ObstacleShape& s) const;

    TileConfig config_;
    AgentDimensions agent_;
    NavCompressor compressor_;
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtNavMesh* navMesh_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    int tileCapacity_ = 0;
    int maxPolys_ = 0;
    int layerCount_ = 0;
    std::uint64_t meshGeneration_ = 0;
    std::uint64_t tileRevision_ = 0;
    std::unordered_map<std::int64_t, Column> columns_;
    std::unordered_map<std::int64_t, TileCoord> coords_;
    std::vector<Obstacle> obstacles_;
    std::vector<int> freeObstacles_;
    std::deque<Op> ops_;
    bool cacheBusy_ = false;
    bool obstacleLimitReported_ = false;
};

}  // namespace Engine::Detail
