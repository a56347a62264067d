#pragma once
// The navigation world over Recast/Detour: named areas, agent types, the build sources and the tiled
// mesh built from them (one per agent type), carving obstacles, queries and simulated agents. The
// navigation system owns one; tests and benchmarks can drive one directly. Main thread only (the
// build spreads tiles over worker threads internally).
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct NavMeshBuildReport {
    int tilesBuilt = 0;     // tile columns rasterized, over all agent types
    int tileLayers = 0;     // layers now in the meshes
    bool ok = true;         // false when some tile failed (logged)
};

// Carving shape. Box: center and full size, turned about +Y by yawDegrees (tilt is ignored).
// Capsule: upright, center is its middle.
struct NavObstacleShape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Box;
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;
    float yawDegrees = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
};

enum class ObstacleAvoidanceType { NoObstacleAvoidance = 0, LowQualityObstacleAvoidance = 1,
                                   MedQualityObstacleAvoidance = 2, GoodQualityObstacleAvoidance = 3,
                                   HighQualityObstacleAvoidance = 4 };

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    NavMeshQueryFilter filter;  // agent type, area mask and own area costs
};

struct NavAgentState {
    Vector3 position = Vector3::zero;  // simulated position on the mesh
    Vector3 velocity = Vector3::zero;
    Vector3 desiredVelocity = Vector3::zero;
    Vector3 steeringTarget = Vector3::zero;
    Vector3 destination = Vector3::zero;
    bool onMesh = false;
    bool hasPath = false;
    bool pathPending = false;
    bool isStopped = false;
    bool hasDestination = false;
    NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
};

class NavMeshWorld {
public:
    using AgentId = std::uint32_t;     // 0 is no agent
    using ObstacleId = std::uint32_t;  // 0 is no obstacle
    static constexpr int kMaxAreas = NavMeshQueryFilter::kMaxAreas;
    static constexpr int kAllAreas = -1;

    // Starts with the areas "Walkable" (0), "Not Walkable" (1), "Jump" (2, cost 2) and the agent type 0
    // ("Humanoid": radius 0.5, height 2, slope 45, climb 0.4).
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // --- areas
    // Index of a named area, -1 when no area has that name.
    int GetAreaFromName(std::string_view name) const;
    std::string GetAreaName(int index) const;  // empty for an unused index
    // Names a user area (3..15). Throws Engine::Error for a built-in or out-of-range index, an empty name or a
    // name another area has.
    void SetAreaName(int index, std::string name);
    float GetAreaCost(int index) const;  // 1 for an unknown index
    void SetAreaCost(int index, float cost);

    // --- agent types
    NavMeshBuildSettings CreateSettings();  // a new agent type with default sizes
    // Adds an agent type with the id in settings (ids as authored data names them). Throws Engine::Error when
    // the id is taken or the sizes are not positive.
    void AddSettings(const NavMeshBuildSettings& settings, std::string name);
    // Changes a type's sizes; its mesh is rebuilt at the next Build. Throws Engine::Error for an unknown id or
    // non-positive sizes.
    void UpdateSettings(const NavMeshBuildSettings& settings);
    void RemoveSettings(int agentTypeID);  // type 0 stays
    // Settings of a type; agentTypeID is -1 for an unknown id.
    NavMeshBuildSettings GetSettingsByID(int agentTypeID) const;
    int GetSettingsCount() const;
    NavMeshBuildSettings GetSettingsByIndex(int index) const;
    std::string GetSettingsNameFromID(int agentTypeID) const;
    void SetSettingsName(int agentTypeID, std::string name);

    // --- build
    // 0 uses every hardware thread; 1 builds on the calling thread.
    void SetBuildThreads(int threads);
    int buildThreads() const;
    // Sources are kept by key; setting an unchanged source changes nothing.
    void SetSource(std::uint64_t key, const NavMeshBuildSource& source);
    void RemoveSource(std::uint64_t key);
    void ClearSources();
    bool HasSource(std::uint64_t key) const;
    int SourceCount() const;
    bool NeedsBuild() const;
    // Rebuilds the tiles touched by sources changed since the last build (every tile of a new or changed
    // agent type).
    NavMeshBuildReport Build();
    // Whether agent type id has any walkable polygon.
    bool HasMesh(int agentTypeID = 0) const;

    // --- queries (agent type, areas and costs from the filter)
    // True for a complete or partial path; false, with a PathInvalid path, when either end is not near the
    // mesh or an input is not finite.
    bool CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                       NavMeshPath& path);
    // Nearest mesh point within maxDistance.
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter);
    // Walks the mesh surface from source towards target; true when blocked before target (hit at the block).
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, const NavMeshQueryFilter& filter);
    // Nearest mesh boundary from position.
    bool FindClosestEdge(const Vector3& position, NavMeshHit& hit, const NavMeshQueryFilter& filter);

    // --- carving obstacles (every agent type)
    ObstacleId AddObstacle(const NavObstacleShape& shape);
    void MoveObstacle(ObstacleId id, const NavObstacleShape& shape);
    void RemoveObstacle(ObstacleId id);
    int ObstacleCount() const;
    // Rebuilds tiles under changed obstacles, at most maxTileBuilds per agent type (< 0: all). True when done.
    bool UpdateCarving(int maxTileBuilds = -1);

    // --- agents
    // Placed on the nearest mesh point around position; off the mesh when there is none.
    AgentId AddAgent(const Vector3& position, const NavAgentParams& params);
    void RemoveAgent(AgentId id);
    bool HasAgent(AgentId id) const;
    int AgentCount() const;
    void SetAgentParams(AgentId id, const NavAgentParams& params);
    const NavAgentParams& GetAgentParams(AgentId id) const;
    // Path is calculated at the next UpdateAgents (pathPending until then). False when the point is not
    // finite or the agent is not on the mesh.
    bool SetAgentDestination(AgentId id, const Vector3& target);
    bool SetAgentPath(AgentId id, const NavMeshPath& path);
    void ResetAgentPath(AgentId id);
    void SetAgentStopped(AgentId id, bool stopped);
    // Moves the agent to the mesh point nearest position; the path is cleared.
    bool WarpAgent(AgentId id, const Vector3& position);
    // Moves the simulated position to where its body is now (agents that only steer); the path is kept.
    void SetAgentPosition(AgentId id, const Vector3& position);
    // Calculates pending paths, steers and moves every agent by dt.
    void UpdateAgents(float dt);
    const NavAgentState& GetAgentState(AgentId id) const;
    // Along the current path; +inf while a path is pending, 0 without a path.
    float GetAgentRemainingDistance(AgentId id);
    // The agent's current path from its position.
    bool GetAgentPath(AgentId id, NavMeshPath& path);
    // Walks the current path up to maxDistance; stops early at its end or where it enters an area outside
    // areaMask. True when it stopped before maxDistance.
    bool SampleAgentPath(AgentId id, int areaMask, float maxDistance, NavMeshHit& hit);

    // --- inspection (tests, debug panels)
    std::uint64_t meshGeneration(int agentTypeID = 0) const;
    int TileLayerCount(int agentTypeID = 0) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
