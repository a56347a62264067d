/*
 * Forwards static navigation calls to the world of the current NavigationSystem and keeps the
 * registered areas and agent types outside it. A registration is first tried on a throwaway world,
 * then stored, then applied to a running system if there is one. ApplyRegistrations replays the
 * stored entries into a given world. Path and position queries make sure the mesh is built first;
 * calls about costs, names and settings go straight to the world.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/NavRegistrations.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Areas are keyed by index, so registering one again replaces it. Agent types keep their order of
// registration, with at most one entry per agentTypeID, which RegisterAgentType sees to.
struct Registrations {
    std::map<int, std::pair<std::string, float>> areas;
    std::vector<std::pair<NavMeshBuildSettings, std::string>> agentTypes;
};

// A function-local static is built on first use, so registering from another static initialiser
// works whatever the initialisation order.
Registrations& Registered() {
    static Registrations r;
    return r;
}

// The order of the tests means GetAreaName is asked only for 0..2. A built-in area given its
// current name skips the renaming; a different name goes to SetAreaName, which may refuse it by
// throwing, and then the cost is left alone.
void ApplyArea(NavMeshWorld& world, int index, const std::string& name, float cost) {
    // Built-in areas keep their names; only their default cost can be registered.
    if (index < 0 || index >= 3 || world.GetAreaName(index) != name) world.SetAreaName(index, name);
    world.SetAreaCost(index, cost);
}

// Entry point for the queries: the build comes before the world is handed out, so they do not run
// on an outdated mesh.
NavMeshWorld& World() {
    NavigationSystem& s = NavigationSystem::Get();
    s.EnsureBuilt();
    return s.world();
}

// Lets the mask overloads share the filter versions; apart from the mask the filter keeps its
// defaults.
NavMeshQueryFilter MaskFilter(int areaMask) {
    NavMeshQueryFilter f;
    f.SetAreaMask(areaMask);
    return f;
}

}  // namespace

namespace Detail {
// Type 0 and types the world already knows are updated and renamed, the others added. A negative
// agentTypeID in the returned settings means that the ID is unknown.
void ApplyRegistrations(NavMeshWorld& world) {
    for (const auto& [index, entry] : Registered().areas) ApplyArea(world, index, entry.first, entry.second);
    for (const auto& [settings, name] : Registered().agentTypes) {
        if (settings.agentTypeID == 0 || world.GetSettingsByID(settings.agentTypeID).agentTypeID >= 0) {
            world.UpdateSettings(settings);
            world.SetSettingsName(settings.agentTypeID, name);
        } else {
            world.AddSettings(settings, name);
        }
    }
}
}  // namespace Detail

void NavMesh::RegisterArea(int index, std::string name, float defaultCost) {
    {
        // Refused the same way the running world would refuse it, before anything is kept.
        NavMeshWorld probe;
        // The probe needs the earlier registrations so that the new area is judged together with
        // them.
        Detail::ApplyRegistrations(probe);
        ApplyArea(probe, index, name, defaultCost);
    }
    // Reached only if the probe did not throw, so a refused area is not replayed later.
    Registered().areas[index] = {name, defaultCost};
    // Find may return null, and then storing the entry is enough.
    if (NavigationSystem* s = NavigationSystem::Find()) ApplyArea(s->world(), index, name, defaultCost);
}

void NavMesh::RegisterAgentType(const NavMeshBuildSettings& settings, std::string name) {
    {
        NavMeshWorld probe;  // refuses bad sizes the way the running world would
        // Type 0 is updated rather than added, matching ApplyRegistrations.
        if (settings.agentTypeID == 0)
            probe.UpdateSettings(settings);
        else
            probe.AddSettings(settings, name);
    }
    auto& types = Registered().agentTypes;
    // Replaces an entry with the same ID in place, because a second one would be replayed over the
    // first.
    auto same = std::find_if(types.begin(), types.end(),
                             [&](const auto& t) { return t.first.agentTypeID == settings.agentTypeID; });
    if (same != types.end())
        *same = {settings, name};
    else
        types.emplace_back(settings, name);
    if (NavigationSystem* s = NavigationSystem::Find()) {
        NavMeshWorld& w = s->world();
        if (w.GetSettingsByID(settings.agentTypeID).agentTypeID >= 0) {
            w.UpdateSettings(settings);
            w.SetSettingsName(settings.agentTypeID, name);
        } else {
            w.AddSettings(settings, name);
        }
    }
}

// Empties the stored lists only; a running world keeps the areas and types it was given.
void NavMesh::ClearRegistrations() { Registered() = Registrations{}; }

int NavMesh::GetAreaFromName(std::string_view name) { return NavigationSystem::Get().world().GetAreaFromName(name); }
float NavMesh::GetAreaCost(int areaIndex) { return NavigationSystem::Get().world().GetAreaCost(areaIndex); }
// Changes the current world but not the registration, so replaying the registrations brings the
// registered cost back.
void NavMesh::SetAreaCost(int areaIndex, float cost) { NavigationSystem::Get().world().SetAreaCost(areaIndex, cost); }

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    return World().CalculatePath(sourcePosition, targetPosition, MaskFilter(areaMask), path);
}
bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            const NavMeshQueryFilter& filter, NavMeshPath& path) {
    return World().CalculatePath(sourcePosition, targetPosition, filter, path);
}
bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return World().SamplePosition(sourcePosition, hit, maxDistance, MaskFilter(areaMask));
}
bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    return World().SamplePosition(sourcePosition, hit, maxDistance, filter);
}
bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask) {
    return World().Raycast(sourcePosition, targetPosition, hit, MaskFilter(areaMask));
}
bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      const NavMeshQueryFilter& filter) {
    return World().Raycast(sourcePosition, targetPosition, hit, filter);
}
bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    return World().FindClosestEdge(sourcePosition, hit, MaskFilter(areaMask));
}
bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, const NavMeshQueryFilter& filter) {
    return World().FindClosestEdge(sourcePosition, hit, filter);
}

// Settings made or removed through these calls live in the current world alone and do not enter
// the registrations.
NavMeshBuildSettings NavMesh::CreateSettings() { return NavigationSystem::Get().world().CreateSettings(); }
void NavMesh::RemoveSettings(int agentTypeID) { NavigationSystem::Get().world().RemoveSettings(agentTypeID); }
NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    return NavigationSystem::Get().world().GetSettingsByID(agentTypeID);
}
int NavMesh::GetSettingsCount() { return NavigationSystem::Get().world().GetSettingsCount(); }
NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    return NavigationSystem::Get().world().GetSettingsByIndex(index);
}
std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    return NavigationSystem::Get().world().GetSettingsNameFromID(agentTypeID);
}

void NavMesh::UpdateNavMesh() {
    NavigationSystem& s = NavigationSystem::Get();
    // Marking comes first so that EnsureBuilt collects the colliders again instead of relying on
    // the earlier collection.
    s.MarkSourcesDirty();
    s.EnsureBuilt();
}

}  // namespace Engine
