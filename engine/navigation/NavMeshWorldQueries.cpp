/*
 * Answers path, position, ray and edge queries against the Detour mesh of one agent type. The
 * public queries share a pattern: get the dtNavMeshQuery, turn the caller's filter into a
 * dtQueryFilter, snap the input points to polygons with FindNearest, then run the Detour search
 * from those polygons. Path and ray queries write into scratch buffers held by Impl, so their
 * contents last only until the next such call and two of these calls must not overlap.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/navigation/detail/NavWorldImpl.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

using namespace Detail;

namespace {

constexpr int kMaxCorners = 256;

// Nearest polygon by true distance (Detour's own nearest prefers polygons straight below the point).
class NearestQuery final : public dtPolyQuery {
public:
    // Keeps the query by reference and both arrays by pointer, so they must outlive this object.
    NearestQuery(const dtNavMeshQuery& q, const float* center, const float* ext) : q_(q), center_(center), ext_(ext) {}
    // Detour may deliver the candidates in several batches, so the best result is kept in members
    // between calls. On equal distances the first polygon seen stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool over = false;
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], center_, closest, &over))) continue;
            // Detour clamps the query box into each tile, so polygons outside the box come back too.
            if (std::abs(closest[0] - center_[0]) > ext_[0] || std::abs(closest[1] - center_[1]) > ext_[1] ||
                std::abs(closest[2] - center_[2]) > ext_[2])
                continue;
            // Squared distance is enough for ranking: a polygon 0.5 to the side (0.25) beats one
            // 1.0 straight below (1.0).
            const float d = dtVdistSqr(center_, closest);
            if (d < bestDist) {
                bestDist = d;
                best = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }
    dtPolyRef best = 0;
    float bestDist = std::numeric_limits<float>::max();
    float bestPoint[3] = {0, 0, 0};

private:
    const dtNavMeshQuery& q_;
    const float* center_;
    const float* ext_;
};

// Turns the polygon's area index into a one-bit mask, so area 3 gives 8. A null or stale ref gives
// 0.
int AreaBit(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!ref || dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return 1 << poly->getArea();
}

void ClearHit(NavMeshHit& hit) { hit = NavMeshHit{}; }

}  // namespace

// Null means the agent type is unknown or has no mesh yet; callers must test for it before use.
dtNavMeshQuery* NavMeshWorld::Impl::Query(int agentTypeID) const {
    const AgentTypeState* t = Type(agentTypeID);
    if (!t || !t->world || !t->world->navMesh()) return nullptr;
    return t->world->query();
}

// A cost set on the filter wins over the world's cost for that area. The area must be a valid
// index into areas.
float NavMeshWorld::Impl::ResolvedCost(const NavMeshQueryFilter& filter, int area) const {
    if (filter.HasAreaCost(area)) return filter.GetAreaCost(area);
    return areas[static_cast<size_t>(area)].cost;
}

void NavMeshWorld::Impl::MakeFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out) const {
    // Detour flags are 16 bits wide, so a mask with all bits set becomes 0xFFFF. A polygon passes
    // when its flags share at least one bit with this value.
    out.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(filter.areaMask()) & 0xFFFFu));
    out.setExcludeFlags(0);
    for (int i = 0; i < kMaxAreas; ++i) out.setAreaCost(i, ResolvedCost(filter, i));
}

void NavMeshWorld::Impl::SnapExtents(int agentTypeID, float* out) const {
    const AgentTypeState* t = Type(agentTypeID);
    const float r = t ? t->settings.agentRadius : 0.5f;
    const float h = t ? t->settings.agentHeight : 2.0f;
    out[0] = std::max(2.0f * r, 1.0f);
    out[1] = std::max(h, 2.0f);
    out[2] = out[0];
}

// On failure ref is 0 and nearest is left unwritten, so callers must check the result before
// reading the point.
bool NavMeshWorld::Impl::FindNearest(dtNavMeshQuery* q, const float* pos, const float* ext, const dtQueryFilter& f,
                                     dtPolyRef& ref, float* nearest) const {
    NearestQuery nq(*q, pos, ext);
    ref = 0;
    if (dtStatusFailed(q->queryPolygons(pos, ext, &f, &nq)) || !nq.best) return false;
    ref = nq.best;
    dtVcopy(nearest, nq.bestPoint);
    return true;
}

int NavMeshWorld::Impl::StraightPath(dtNavMeshQuery* q, const float* start, const float* end, const dtPolyRef* path,
                                     int npath, int options) {
    // The three buffers are always sized together here, so testing one covers all. Positions take
    // three floats per corner.
    if (straight.size() < kMaxCorners * 3) {
        straight.resize(kMaxCorners * 3);
        straightFlags.resize(kMaxCorners);
        straightRefs.resize(kMaxCorners);
    }
    int n = 0;
    if (dtStatusFailed(q->findStraightPath(start, end, path, npath, straight.data(), straightFlags.data(),
                                           straightRefs.data(), &n, kMaxCorners, options)))
        return 0;
    return n;
}

bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                                 NavMeshPath& path) {
    // Reset before the first early return, so a failed call can't leave corners from an earlier
    // path.
    path.corners_.clear();
    path.polygons_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    path.agentTypeID_ = filter.agentTypeID();
    dtNavMeshQuery* q = impl_->Query(filter.agentTypeID());
    if (!q || !IsFinite(source) || !IsFinite(target)) return false;
    path.meshGeneration_ = meshGeneration(filter.agentTypeID());
    dtQueryFilter f;
    impl_->MakeFilter(filter, f);
    float ext[3], s[3], t[3], sp[3], tp[3];
    impl_->SnapExtents(filter.agentTypeID(), ext);
    ToDt(source, s);
    ToDt(target, t);
    dtPolyRef startRef = 0, endRef = 0;
    if (!impl_->FindNearest(q, s, ext, f, startRef, sp) || !impl_->FindNearest(q, t, ext, f, endRef, tp)) return false;
    int n = 0;
    const dtStatus status = q->findPath(startRef, endRef, sp, tp, &f, impl_->polys.data(), &n,
                                        static_cast<int>(impl_->polys.size()));
    if (dtStatusFailed(status) || n == 0) return false;
    // When the goal can't be reached, findPath still succeeds and ends at the polygon it found
    // closest to the goal. A last polygon other than endRef therefore marks a partial path.
    const bool partial = impl_->polys[static_cast<size_t>(n - 1)] != endRef;
    // Moves the target onto the last polygon reached, so the corners end inside the corridor.
    if (partial) q->closestPointOnPoly(impl_->polys[static_cast<size_t>(n - 1)], tp, tp, nullptr);
    const int nc = impl_->StraightPath(q, sp, tp, impl_->polys.data(), n, 0);
    if (nc == 0) return false;
    path.polygons_.assign(impl_->polys.begin(), impl_->polys.begin() + n);
    path.corners_.resize(static_cast<size_t>(nc));
    // Positions are packed as x, y, z, so corner 2 starts at index 6.
    for (int i = 0; i < nc; ++i) path.corners_[static_cast<size_t>(i)] = FromDt(&impl_->straight[3 * i]);
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshWorld::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                                  const NavMeshQueryFilter& filter) {
    ClearHit(hit);
    dtNavMeshQuery* q = impl_->Query(filter.agentTypeID());
    if (!q || !IsFinite(position) || !std::isfinite(maxDistance) || maxDistance <= 0.0f) return false;
    dtQueryFilter f;
    impl_->MakeFilter(filter, f);
    float p[3], ext[3] = {maxDistance, maxDistance, maxDistance}, nearest[3];
    ToDt(position, p);
    dtPolyRef ref = 0;
    if (!impl_->FindNearest(q, p, ext, f, ref, nearest)) return false;
    const float d = dtVdist(p, nearest);
    // The search box reaches further than the sphere at its corners: with maxDistance 2, an offset
    // of 1.5 on each axis is about 2.6 away. As the nearest point was chosen by true distance, no
    // other candidate can be closer.
    if (d > maxDistance) return false;
    hit.position = FromDt(nearest);
    hit.distance = d;
    hit.mask = AreaBit(*q->getAttachedNavMesh(), ref);
    hit.hit = true;
    return true;
}

// Returns true when the ray is blocked. On false, hit still carries the end position, distance and
// mask.
bool NavMeshWorld::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                           const NavMeshQueryFilter& filter) {
    ClearHit(hit);
    dtNavMeshQuery* q = impl_->Query(filter.agentTypeID());
    const bool finite = IsFinite(source) && IsFinite(target);
    dtQueryFilter f;
    impl_->MakeFilter(filter, f);
    float s[3], t[3], ext[3], sp[3];
    ToDt(source, s);
    ToDt(target, t);
    impl_->SnapExtents(filter.agentTypeID(), ext);
    dtPolyRef startRef = 0;
    // The null test must come first, because FindNearest dereferences q.
    if (!q || !finite || !impl_->FindNearest(q, s, ext, f, startRef, sp)) {
        // Not on the mesh: blocked where it starts.
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float tHit = 0, normal[3] = {0, 0, 0};
    int n = 0;
    if (dtStatusFailed(q->raycast(startRef, sp, t, &f, &tHit, normal, impl_->polys.data(), &n,
                                  static_cast<int>(impl_->polys.size())))) {
        hit.position = FromDt(sp);
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    // With no visited polygons reported, the ray is taken to end in its start polygon.
    const dtPolyRef last = n > 0 ? impl_->polys[static_cast<size_t>(n - 1)] : startRef;
    // Detour reports a wall as a fraction of the ray and sets a huge value when the end is
    // reached. From x 0 to x 10, a fraction of 0.25 stops at 2.5.
    const bool blocked = tHit <= 1.0f;
    float pos[3];
    if (blocked) {
        dtVlerp(pos, sp, t, tHit);
    } else {
        dtVcopy(pos, t);
    }
    float h = pos[1];
    // The ray is traced in the ground plane, so the height is taken from the mesh surface. If that
    // lookup fails, the height from the ray stays.
    if (dtStatusSucceed(q->getPolyHeight(last, pos, &h))) pos[1] = h;
    hit.position = FromDt(pos);
    // Measured from the snapped start, not from source.
    hit.distance = dtVdist(sp, pos);
    hit.normal = blocked ? FromDt(normal) : Vector3::zero;
    hit.mask = AreaBit(*q->getAttachedNavMesh(), last);
    hit.hit = blocked;
    return blocked;
}

bool NavMeshWorld::FindClosestEdge(const Vector3& position, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    ClearHit(hit);
    dtNavMeshQuery* q = impl_->Query(filter.agentTypeID());
    if (!q || !IsFinite(position)) return false;
    dtQueryFilter f;
    impl_->MakeFilter(filter, f);
    float p[3], ext[3], sp[3];
    ToDt(position, p);
    impl_->SnapExtents(filter.agentTypeID(), ext);
    dtPolyRef startRef = 0;
    if (!impl_->FindNearest(q, p, ext, f, startRef, sp)) return false;
    // The search floods polygons within the radius: start small.
    for (const float radius : {5.0f, 50.0f, 500.0f}) {
        float dist = 0, hitPos[3], normal[3];
        if (dtStatusFailed(q->findDistanceToWall(startRef, sp, radius, &f, &dist, hitPos, normal))) return false;
        // With no wall in range Detour returns the radius itself, so only a smaller value is a
        // hit. A wall 12 away gives 5 in the first pass and 12 in the second. Nothing within 500
        // returns false.
        if (dist < radius) {
            hit.position = FromDt(hitPos);
            hit.normal = FromDt(normal);
            hit.distance = dist;
            // The mask describes the polygon under the snapped start, not the one at the edge.
            hit.mask = AreaBit(*q->getAttachedNavMesh(), startRef);
            hit.hit = true;
            return true;
        }
    }
    return false;
}

}  // namespace Engine
