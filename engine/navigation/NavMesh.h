#pragma once
// Navigation mesh queries and settings for game code, on the navigation system of the running scenes.
// The mesh is built from the static colliders of the loaded scenes (see NavigationSystem); a query made
// before the next frame after a scene load builds it first.
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <string>
#include <string_view>

namespace Engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Project settings: named areas and agent types every navigation system starts with. Like layer names
    // they are registrations and stay across runtime resets; registering also updates the running system.
    // Throws Engine::Error for what NavMeshWorld::SetAreaName / AddSettings refuse.
    static void RegisterArea(int index, std::string name, float defaultCost = 1.0f);
    static void RegisterAgentType(const NavMeshBuildSettings& settings, std::string name);
    static void ClearRegistrations();

    // -1 when no area has the name.
    static int GetAreaFromName(std::string_view name);
    static float GetAreaCost(int areaIndex);
    static void SetAreaCost(int areaIndex, float cost);

    // Agent type 0 with areaMask; the filter overloads choose the agent type and costs.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask);
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        const NavMeshQueryFilter& filter);
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, const NavMeshQueryFilter& filter);

    static NavMeshBuildSettings CreateSettings();
    static void RemoveSettings(int agentTypeID);
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    static int GetSettingsCount();
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static std::string GetSettingsNameFromID(int agentTypeID);

    // Collects the static colliders again and rebuilds what changed, now.
    static void UpdateNavMesh();
};

}  // namespace Engine
