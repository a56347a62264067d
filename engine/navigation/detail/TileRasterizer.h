#pragma once
// Turns the build geometry around one tile into compressed tile-cache layers (voxelize, filter, erode,
// mark areas, split into layers). One rasterizer per worker thread: it keeps its scratch buffers.
#include "engine/navigation/detail/NavGeometry.h"

#include <DetourAlloc.h>

#include <cstdint>
#include <vector>

struct dtTileCacheCompressor;

namespace Engine::Detail {

struct TileConfig {
    float cs = 0.2f;  // cell size on x/z
    float ch = 0.1f;  // cell height
    int tileSize = 128;
    int borderSize = 5;
    int walkableHeight = 20;  // voxels
    int walkableClimb = 4;    // voxels
    int walkableRadius = 2;   // voxels
    float walkableSlopeAngle = 45.0f;

    float TileWorldSize() const { return static_cast<float>(tileSize) * cs; }
    // Bounds of tile (tx, tz) without its border; y spans everything.
    Aabb TileBounds(int tx, int tz) const;
};

// Every source the build can see. Volumes are sorted so that higher area indices come last.
struct BuildScene {
    std::vector<const TriangleSoup*> soups;
    std::vector<const AreaVolume*> volumes;
};

// One compressed layer as the tile cache stores it (header included), allocated with dtAlloc.
class LayerBlob {
public:
    LayerBlob() = default;
    LayerBlob(unsigned char* data, int size) : data_(data), size_(size) {}
    LayerBlob(LayerBlob&& o) noexcept : data_(o.data_), size_(o.size_) { o.data_ = nullptr, o.size_ = 0; }
    LayerBlob& operator=(LayerBlob&& o) noexcept {
        if (this != &o) {
            Reset();
            data_ = o.data_, size_ = o.size_;
            o.data_ = nullptr, o.size_ = 0;
        }
        return *this;
    }
    LayerBlob(const LayerBlob&) = delete;
    LayerBlob& operator=(const LayerBlob&) = delete;
    ~LayerBlob() { Reset(); }

    unsigned char* data() const { return data_; }
    int size() const { return size_; }
    void Reset() {
        if (data_) dtFree(data_);
        data_ = nullptr, size_ = 0;
    }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

class TileRasterizer {
public:
    // Appends the layers of tile (tx, tz) to out (none where nothing is walkable). False when Recast
    // failed (out of memory); out then holds no layer of this tile.
    bool BuildTile(const TileConfig& config, const BuildScene& scene, int tx, int tz, dtTileCacheCompressor& comp,
                   std::vector<LayerBlob>& out);

private:
    std::vector<int> gathered_;
    std::vector<int> tris_;
    std::vector<unsigned char> areas_;
};

}  // namespace Engine::Detail
