#pragma once
// Private state of NavMeshWorld, shared by its build, query and agent files.
#include "engine/math/detail/Finite.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/detail/NavGeometry.h"
#include "engine/navigation/detail/NavTileWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {

inline void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }

struct AreaEntry {
    std::string name;
    float cost = 1.0f;
};

// One crowd query filter, shared by every agent of a type with the same mask and costs.
struct FilterSlot {
    int mask = 0;
    std::array<float, kMaxAreas> costs{};
    int users = 0;
};

struct AgentTypeState {
    NavMeshBuildSettings settings;
    std::string name;
    std::unique_ptr<NavTileWorld> world;
    bool rebuildAll = true;
    // Simulated agents of this type.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
    int crowdCapacity = 0;
    std::uint64_t crowdMeshGeneration = 0;
    std::array<FilterSlot, DT_CROWD_MAX_QUERY_FILTER_TYPE> filters{};
};

struct SourceRecord {
    NavMeshBuildSource source;
    std::unique_ptr<TriangleSoup> soup;
    std::unique_ptr<AreaVolume> volume;
    Aabb bounds;
};

struct ObstacleRecord {
    NavObstacleShape shape;
    std::map<int, int> perType;  // agent type -> obstacle id in its tile world
};

struct AgentRecord {
    NavAgentParams params;
    NavAgentState state;
    int crowdIndex = -1;
    int filterSlot = -1;
    int typeId = 0;
    // Destination waiting for the next update.
    bool destinationRequested = false;
    Vector3 requestedTarget;
    // Position to place the agent at when it is off the mesh.
    Vector3 wantedPosition;
    bool placementDirty = false;
    bool arrived = false;
    bool pushedArrived = false;
    float speedCap = std::numeric_limits<float>::infinity();  // braking towards the stopping distance
    bool remainingValid = false;
    float remaining = 0.0f;
};

}  // namespace Detail

struct NavMeshWorld::Impl {
    std::array<Detail::AreaEntry, Detail::kMaxAreas> areas;
    std::uint64_t areaCostRevision = 0;
    std::map<int, Detail::AgentTypeState> types;
    int nextTypeId = 1;
    int threads = 0;

    std::unordered_map<std::uint64_t, Detail::SourceRecord> sources;
    std::vector<Detail::Aabb> dirtyBoxes;

    std::map<ObstacleId, Detail::ObstacleRecord> obstacles;
    ObstacleId nextObstacle = 1;

    std::map<AgentId, Detail::AgentRecord> agents;
    AgentId nextAgent = 1;
    std::uint64_t agentCostRevision = 0;

    // Query scratch, sized once.
    std::vector<dtPolyRef> polys;
    std::vector<float> straight;
    std::vector<unsigned char> straightFlags;
    std::vector<dtPolyRef> straightRefs;

    Detail::AgentTypeState* Type(int id);
    const Detail::AgentTypeState* Type(int id) const;
    // Ready query for a filter's agent type, or null when it has no mesh.
    dtNavMeshQuery* Query(int agentTypeID) const;
    void MakeFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out) const;
    float ResolvedCost(const NavMeshQueryFilter& filter, int area) const;
    // Half extents used to find the polygon under a point an agent of this type stands at.
    void SnapExtents(int agentTypeID, float* out) const;
    bool FindNearest(dtNavMeshQuery* q, const float* pos, const float* ext, const dtQueryFilter& f, dtPolyRef& ref,
                     float* nearest) const;
    int StraightPath(dtNavMeshQuery* q, const float* start, const float* end, const dtPolyRef* path, int npath,
                     int options);

    void CreateTypeWorld(Detail::AgentTypeState& type);
    void AddObstacleToType(Detail::ObstacleRecord& ob, int typeId, Detail::AgentTypeState& type);

    // Agents.
    void EnsureCrowd(int typeId, Detail::AgentTypeState& type);
    bool PlaceAgent(AgentId id, Detail::AgentRecord& a);
    void RemoveFromCrowd(Detail::AgentRecord& a);
    int AcquireFilter(Detail::AgentTypeState& type, const NavMeshQueryFilter& filter);
    void ReleaseFilter(Detail::AgentTypeState& type, int slot);
    void PushCrowdParams(Detail::AgentTypeState& type, Detail::AgentRecord& a);
    void ComputeAgentPath(Detail::AgentTypeState& type, Detail::AgentRecord& a);
    void ReadAgentState(Detail::AgentTypeState& type, Detail::AgentRecord& a, float dt);
    const dtCrowdAgent* CrowdAgent(const Detail::AgentRecord& a) const;
    dtCrowdAgent* EditableCrowdAgent(Detail::AgentRecord& a);
    void ClearAgentPath(Detail::AgentRecord& a, bool keepDestination);
};

}  // namespace Engine
