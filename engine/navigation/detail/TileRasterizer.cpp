/*
 * Voxelizes the scene geometry touching one tile, border included, and appends the result as
 * compressed layers. BuildTile works in fixed stages: find the height range, rasterize each soup,
 * filter the spans, compact them, mark volumes before and after erosion, then split into layers
 * and compress. Upright boxes are written directly as spans; other soups go through their
 * triangles, and solid ones are filled afterwards. The scratch vectors are overwritten for each
 * soup, so one rasterizer must not run two builds at once.
 */
#include "engine/navigation/detail/TileRasterizer.h"

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine::Detail {

namespace {

constexpr int kMaxLayersPerTile = 32;

// Recast objects must go back through their matching rcFree function, so each unique_ptr type gets
// its own deleter and the early returns in BuildTile release what was allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Fills the columns inside a closed shape, so its inside is not mistaken for open space between its
// bottom and its top. The top keeps the surface's area when the two meet within the climb.
bool FillSolid(rcContext& ctx, const TriangleSoup& soup, rcHeightfield& hf, int mergeThreshold) {
    const float ics = 1.0f / hf.cs;
    const float ich = 1.0f / hf.ch;
    // The shape's bounds become column indices clamped to the grid, so a shape that sticks out of
    // the tile only visits columns that exist.
    const int x0 = std::max(0, static_cast<int>(std::floor((soup.bounds.min[0] - hf.bmin[0]) * ics)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((soup.bounds.max[0] - hf.bmin[0]) * ics)));
    const int z0 = std::max(0, static_cast<int>(std::floor((soup.bounds.min[2] - hf.bmin[2]) * ics)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((soup.bounds.max[2] - hf.bmin[2]) * ics)));
    const float top = hf.bmax[1] - hf.bmin[1];
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Samples at the column's centre; a column where VerticalExtent finds nothing there
            // gets no fill.
            const float cx = hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs;
            const float cz = hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs;
            float lo, hi;
            if (!soup.VerticalExtent(cx, cz, lo, hi)) continue;
            lo -= hf.bmin[1];
            hi -= hf.bmin[1];
            if (hi < 0.0f || lo > top) continue;
            // Rounds outward to whole voxels: with ch 0.1, heights 0.25 to 0.61 give smin 2 and
            // smax 7. The lower limit smin + 1 keeps a very thin shape one voxel thick.
            const int smin = std::clamp(static_cast<int>(std::floor(lo * ich)), 0, RC_SPAN_MAX_HEIGHT);
            const int smax = std::clamp(static_cast<int>(std::ceil(hi * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                           RC_NULL_AREA, mergeThreshold))
                return false;
        }
    }
    return true;
}

// One span from bottom to top in every column the box touches; the flat top takes the box's area.
bool RasterizeUprightBox(rcContext& ctx, const TriangleSoup& soup, rcHeightfield& hf, int mergeThreshold) {
    const float ics = 1.0f / hf.cs;
    const float ich = 1.0f / hf.ch;
    const float top = hf.bmax[1] - hf.bmin[1];
    const float lo = soup.box.ymin - hf.bmin[1];
    const float hi = soup.box.ymax - hf.bmin[1];
    if (hi < 0.0f || lo > top) return true;
    const int smin = std::clamp(static_cast<int>(std::floor(lo * ich)), 0, RC_SPAN_MAX_HEIGHT);
    const int smax = std::clamp(static_cast<int>(std::ceil(hi * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
    const int x0 = std::max(0, static_cast<int>(std::floor((soup.bounds.min[0] - hf.bmin[0]) * ics)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((soup.bounds.max[0] - hf.bmin[0]) * ics)));
    const int z0 = std::max(0, static_cast<int>(std::floor((soup.bounds.min[2] - hf.bmin[2]) * ics)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((soup.bounds.max[2] - hf.bmin[2]) * ics)));
    const bool aligned = soup.box.uz == 0.0f || soup.box.ux == 0.0f;
    for (int z = z0; z <= z1; ++z) {
        // This is the cell's low corner, not its centre as in FillSolid, because BoxTouchesCell is
        // given a corner and the cell size.
        const float cz = hf.bmin[2] + static_cast<float>(z) * hf.cs;
        for (int x = x0; x <= x1; ++x) {
            const float cx = hf.bmin[0] + static_cast<float>(x) * hf.cs;
            // The bounds already clip an axis-aligned box to the columns it touches.
            if (!aligned && !soup.BoxTouchesCell(cx, cz, hf.cs)) continue;
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), soup.area,
                           mergeThreshold))
                return false;
        }
    }
    return true;
}

}  // namespace

Aabb TileConfig::TileBounds(int tx, int tz) const {
    // With the default 128 cells of 0.2 a tile is 25.6 wide, so tile (1, 0) spans 25.6 to 51.2 on
    // x and 0 to 25.6 on z.
    const float tw = TileWorldSize();
    Aabb b;
    b.min[0] = static_cast<float>(tx) * tw;
    b.min[1] = -std::numeric_limits<float>::max();
    b.min[2] = static_cast<float>(tz) * tw;
    b.max[0] = static_cast<float>(tx + 1) * tw;
    b.max[1] = std::numeric_limits<float>::max();
    b.max[2] = static_cast<float>(tz + 1) * tw;
    return b;
}

bool TileRasterizer::BuildTile(const TileConfig& cfg, const BuildScene& scene, int tx, int tz,
                               dtTileCacheCompressor& comp, std::vector<LayerBlob>& out) {
    Aabb box = cfg.TileBounds(tx, tz);
    // The border gives the filters and the erosion real neighbours beyond the tile's edge, so
    // seams between tiles are not treated as the end of the ground. With the defaults it adds 5 *
    // 0.2 = 1.0 on each side.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    box.min[0] -= border;
    box.min[2] -= border;
    box.max[0] += border;
    box.max[2] += border;

    // Height range of what touches the tile.
    float minY = std::numeric_limits<float>::max();
    // The range starts inverted, so minY > maxY below means that no soup touched the box.
    float maxY = -std::numeric_limits<float>::max();
    for (const TriangleSoup* s : scene.soups) {
        if (!s->bounds.Valid() || !s->bounds.OverlapsXZ(box)) continue;
        minY = std::min(minY, s->bounds.min[1]);
        maxY = std::max(maxY, s->bounds.max[1]);
    }
    if (minY > maxY) return true;  // nothing here
    // Room above the highest surface so an agent standing on it still fits.
    maxY += static_cast<float>(cfg.walkableHeight) * cfg.ch;

    rcContext ctx(false);
    const int size = cfg.tileSize + 2 * cfg.borderSize;
    float bmin[3] = {box.min[0], minY, box.min[2]};
    float bmax[3] = {box.max[0], maxY, box.max[2]};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, cfg.cs, cfg.ch)) return false;

    // Stays false when bounds overlap but no triangle was gathered; the tile then ends without
    // layers.
    bool any = false;
    for (const TriangleSoup* s : scene.soups) {
        if (!s->bounds.Valid() || !s->bounds.OverlapsXZ(box)) continue;
        if (s->upright) {
            if (!RasterizeUprightBox(ctx, *s, *solid, cfg.walkableClimb)) return false;
            any = true;
            continue;
        }
        gathered_.clear();
        s->Gather(box, gathered_);
        if (gathered_.empty()) continue;
        const int nt = static_cast<int>(gathered_.size());
        tris_.resize(static_cast<size_t>(nt) * 3);
        for (int i = 0; i < nt; ++i) {
            // Gathered triangle t owns indices 3t to 3t + 2: triangle 7 copies 21, 22 and 23. The
            // vertices are not copied, so the indices keep pointing into the soup's own array.
            const int t = gathered_[static_cast<size_t>(i)];
            tris_[3 * i] = s->tris[3 * t];
            tris_[3 * i + 1] = s->tris[3 * t + 1];
            tris_[3 * i + 2] = s->tris[3 * t + 2];
        }
        // Must be cleared for each soup: rcMarkWalkableTriangles only writes the triangles that
        // are flat enough and leaves the others as they were.
        areas_.assign(static_cast<size_t>(nt), 0);
        const int nv = static_cast<int>(s->verts.size() / 3);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, s->verts.data(), nv, tris_.data(), nt, areas_.data());
        for (unsigned char& a : areas_) a = a == RC_WALKABLE_AREA ? s->area : RC_NULL_AREA;
        if (!rcRasterizeTriangles(&ctx, s->verts.data(), nv, tris_.data(), areas_.data(), nt, *solid,
                                  cfg.walkableClimb))
            return false;
        // Runs after the triangles so the fill can merge with the surface spans already present,
        // whose area has to survive on top.
        if (s->solid && !FillSolid(ctx, *s, *solid, cfg.walkableClimb)) return false;
        any = true;
    }
    if (!any) return true;

    // The order matters: this filter makes low obstacles walkable again and would override the
    // ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    solid.reset();

    // "Not Walkable" volumes go before erosion so agents keep their radius away from them too.
    for (const AreaVolume* v : scene.volumes) {
        if (v->area != kNullArea || !v->bounds.OverlapsXZ(box)) continue;
        rcMarkConvexPolyArea(&ctx, v->outline.data(), static_cast<int>(v->outline.size() / 3), v->hmin, v->hmax,
                             RC_NULL_AREA, *chf);
    }
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // Recast leaves spans that are already null alone, so these volumes cannot bring back eroded
    // ground. Where volumes overlap the later one wins, which is why the order in the scene
    // matters.
    for (const AreaVolume* v : scene.volumes) {
        if (v->area == kNullArea || !v->bounds.OverlapsXZ(box)) continue;
        rcMarkConvexPolyArea(&ctx, v->outline.data(), static_cast<int>(v->outline.size() / 3), v->hmin, v->hmax,
                             v->area, *chf);
    }

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
    // Takes the border back off, so the layers cover only the tile itself.
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) return false;

    // Remembers where this tile starts, so a failure can cut off its layers and leave those of
    // other tiles in place.
    const size_t firstOut = out.size();
    const int nlayers = std::min(lset->nlayers, kMaxLayersPerTile);
    for (int i = 0; i < nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // These header fields are single bytes, so tileSize must not exceed 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data,
                                                 &dataSize))) {
            out.resize(firstOut);
            return false;
        }
        // The layer was given room for its uncompressed size; keep only the bytes it uses.
        auto* fitted = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(dataSize), DT_ALLOC_PERM));
        if (fitted) std::memcpy(fitted, data, static_cast<size_t>(dataSize));
        // Freed before the check, so both outcomes release the first buffer.
        dtFree(data);
        if (!fitted) {
            out.resize(firstOut);
            return false;
        }
        // The blob takes over the buffer and later frees it with dtFree, so it has to come from
        // dtAlloc.
        out.emplace_back(fitted, dataSize);
    }
    return true;
}

}  // namespace Engine::Detail
