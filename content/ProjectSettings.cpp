#include "content/ProjectSettings.h"

#include "engine/core/Error.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/QualitySettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Content {

namespace {

// Layers 0 to 5 are the engine's own; the game names the rest it uses. Unnamed numbers are free.
constexpr LayerRow kLayers[] = {
    {0, "Default", "everything not put elsewhere; the traffic drivers' sensors"},
    {1, "TransparentFX", "engine"},
    {2, "Ignore Raycast", "engine: left out of the default ray mask"},
    {4, "Water", "water volumes (triggers at the surface)"},
    {5, "UI", "interface"},
    {8, "Terrain", "ground, roads, pavements, bridges, ramps: the ground a hero is put back on"},
    {9, "SimpleStaticObject", "props, railings, walls, containers, trees"},
    {10, "ComplexStaticObject", "buildings (climbable)"},
    {11, "Character", "bodies of the hero and of humans (what guns and melee rays see)"},
    {12, "Ragdoll", "ragdoll bones (a ragdoll's default layer number)"},
    {13, "VehicleBody", "car bodies moved here by the vehicle kit's body-layer command"},
    {14, "BigDynamic", "vehicles and other big movable objects"},
    {15, "SmallDynamic", "small movable props"},
    {16, "Tire", "vehicle tires (wheel colliders)"},
    {17, "TrafficPseudoObstacles", "the barriers traffic lights switch on across car lanes"},
    {18, "CollisionSensor", "the crash triggers of two-wheelers"},
    {19, "AmbiantSound", "ambient sound zones"},
    {20, "CameraTrigger", "the camera rig's trigger sphere and the camera volumes it sets off"},
    {21, "MiniMap", "the minimap's plane and mark sprites (its camera sees only this layer)"},
    {22, "ClimbWall", "free-standing city walls the hero climbs and ropes to (buildings are climbable too)"},
    {23, "AutopilotSensor", "the road sensors of autopilot-driven cars"},
    {24, "BuildingVolume", "the trigger volumes inside buildings that put a hero back outside, and their floors"},
    {25, "NpcSensor", "a fighting NPC's sight sphere, side sensors and auto-aim trigger"},
    {26, "SpinWheel", "the spin wheel's segments, which its pointer ray reads (nothing collides with them)"},
    {31, "BigBreakables", "breakable props"},
};

constexpr TagRow kTags[] = {
    {"Untagged", "nothing in particular (a car that stopped being a parked car)"},
    {"MainCamera", "the camera Camera::main finds"},
    {"Player", "the hero's colliders (and a ramming car in the derby)"},
    {"Robot", "robots' colliders"},
    {"Racer", "rival race cars"},
    {"PlayerRacer", "the car the hero races"},
    {"roadSide", "a parked roadside car"},
    {"Hydrant", "fire hydrants"},
    {"Soccer", "soccer balls"},
    {"CameraTransparent", "colliders the camera fades instead of stopping at"},
    {"Untweakable", "ragdoll transforms left out of the body-part list"},
    {"CheckPoint", "derby check points"},
    {"HealthPickup", "derby health pickups"},
    {"RocketPickup", "derby rocket pickups"},
    {"rampage", "rampage mission triggers"},
    {"flyMTrigger", "fly-ring mission start triggers"},
    {"flyRing", "fly rings"},
    {"flyEndRing", "the last fly ring"},
};

constexpr LayerCollisionRow kLayerCollisions[] = {
    // The minimap's sprites and plane touch nothing.
    {"MiniMap", "*", false},
    // Ambient sound zones only notice the hero.
    {"AmbiantSound", "*", false},
    {"AmbiantSound", "Character", true},
    // Lit barriers stop traffic through the drivers' sensors only: cars, people and bodies pass.
    {"TrafficPseudoObstacles", "*", false},
    {"TrafficPseudoObstacles", "Default", true},
    // The camera's trigger sphere meets only the camera volumes: cars' sensors, water and pickups never notice
    // the camera, and the volumes nothing else.
    {"CameraTrigger", "*", false},
    {"CameraTrigger", "CameraTrigger", true},
    // Crash triggers do not set each other off.
    {"CollisionSensor", "CollisionSensor", false},
    // An autopilot's sensors see what is in the road: vehicles, people, props and buildings; never the ground,
    // water, tires or each other.
    {"AutopilotSensor", "*", false},
    {"AutopilotSensor", "Default", true},
    {"AutopilotSensor", "SimpleStaticObject", true},
    {"AutopilotSensor", "ComplexStaticObject", true},
    {"AutopilotSensor", "Character", true},
    {"AutopilotSensor", "BigDynamic", true},
    {"AutopilotSensor", "SmallDynamic", true},
    {"AutopilotSensor", "BigBreakables", true},
    {"AutopilotSensor", "ClimbWall", true},
    // A fighting NPC's sensors notice people, vehicles and what stands in the way; never the ground, water or
    // each other.
    {"NpcSensor", "*", false},
    {"NpcSensor", "Character", true},
    {"NpcSensor", "BigDynamic", true},
    {"NpcSensor", "SmallDynamic", true},
    {"NpcSensor", "SimpleStaticObject", true},
    {"NpcSensor", "ComplexStaticObject", true},
    {"NpcSensor", "ClimbWall", true},
    {"NpcSensor", "BigBreakables", true},
    // Building volumes only notice people: a car or a prop inside a building stays where it is.
    {"BuildingVolume", "*", false},
    {"BuildingVolume", "Character", true},
    // Interface objects stay out of the world.
    {"UI", "*", false},
    // The wheel's segments are only read by its ray.
    {"SpinWheel", "*", false},
};

constexpr AreaRow kAreas[] = {
    {0, "Walkable", 1.0f},
    {1, "Not Walkable", 1.0f},
    {2, "Jump", 2.0f},
    {3, "Roads", 1.0f},
    {4, "Water", 1.0f},
};

// At the default voxel size (a third of the agent radius) the navigation mesh of the 1 km city takes some
// 200 MB and a second to build; a quarter of a metre keeps pavements and crosswalks walkable at a quarter of
// that.
constexpr AgentTypeRow kAgentTypes[] = {
    {0, "Humanoid", 0.5f, 2.0f, 0.4f, 45.0f, 0.25f},
};

// The game's four levels (shown as 0 to 3); 0 to 5 keep the engine's.
constexpr QualityRow kQualityLevels[] = {
    {6, "Low", 0.75f, 150.0f, 600, 0, 1},
    {7, "Mid", 0.85f, 200.0f, 1500, 1, 2},
    {8, "High", 1.0f, 300.0f, 3000, 2, 4},
    {9, "Ultra", 1.0f, 0.0f, 6000, 2, 8},
};

template <typename Row>
[[noreturn]] void Unknown(const char* kind, std::string_view name, std::span<const Row> rows) {
    std::string known;
    for (const Row& row : rows) known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", row.name);
    throw Engine::Error(fmt::format("Unknown {} name \"{}\" (the project has {})", kind, name, known));
}

template <typename Row>
const Row& Find(const char* kind, std::string_view name, std::span<const Row> rows) {
    for (const Row& row : rows)
        if (name == row.name) return row;
    Unknown(kind, name, rows);
}

int MaskOf(std::initializer_list<std::string_view> names, int (*lookup)(std::string_view)) {
    int mask = 0;
    for (std::string_view name : names) mask |= 1 << lookup(name);
    return mask;
}

void ApplyLayers() {
    std::array<std::string, 32> names{};
    for (const LayerRow& row : kLayers) names[static_cast<std::size_t>(row.number)] = row.name;
    Engine::LayerMask::SetLayerNames(names);
}

void ApplyLayerCollisions() {
    std::array<std::array<bool, 32>, 32> touch;
    for (auto& row : touch) row.fill(true);
    auto set = [&touch](int a, int b, bool value) { touch[a][b] = touch[b][a] = value; };
    for (const LayerCollisionRow& row : kLayerCollisions) {
        const int layer = ProjectSettings::Layer(row.layer);
        if (std::strcmp(row.other, "*") == 0) {
            for (int other = 0; other < 32; ++other) set(layer, other, row.touch);
        } else {
            set(layer, ProjectSettings::Layer(row.other), row.touch);
        }
    }
    // Only the pairs that differ: each change refreshes every collider's filter.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (Engine::Physics::GetIgnoreLayerCollision(a, b) == touch[a][b])
                Engine::Physics::IgnoreLayerCollision(a, b, !touch[a][b]);
}

void ApplyNavigation() {
    for (const AreaRow& row : kAreas) Engine::NavMesh::RegisterArea(row.index, row.name, row.cost);
    for (const AgentTypeRow& row : kAgentTypes) {
        Engine::NavMeshBuildSettings settings;
        settings.agentTypeID = row.id;
        settings.agentRadius = row.radius;
        settings.agentHeight = row.height;
        settings.agentClimb = row.climb;
        settings.agentSlope = row.slopeDegrees;
        settings.overrideVoxelSize = row.voxelSize > 0.0f;
        if (settings.overrideVoxelSize) settings.voxelSize = row.voxelSize;
        // Registering a type again throws the running system's mesh away: only when something changed.
        if (!Engine::NavigationSystem::Find()) {
            Engine::NavMesh::RegisterAgentType(settings, row.name);
            continue;
        }
        const Engine::NavMeshBuildSettings now = Engine::NavMesh::GetSettingsByID(row.id);
        const bool same = now.agentTypeID == row.id && now.agentRadius == settings.agentRadius &&
                          now.agentHeight == settings.agentHeight && now.agentClimb == settings.agentClimb &&
                          now.agentSlope == settings.agentSlope && now.EffectiveVoxelSize() == settings.EffectiveVoxelSize() &&
                          Engine::NavMesh::GetSettingsNameFromID(row.id) == row.name;
        if (!same) Engine::NavMesh::RegisterAgentType(settings, row.name);
    }
}

void ApplyQuality() {
    for (const QualityRow& row : kQualityLevels) {
        Engine::QualityLevel level;
        level.name = row.name;
        level.renderScale = row.renderScale;
        level.drawDistance = row.drawDistance;
        level.particleBudget = row.particleBudget;
        level.shadows = static_cast<Engine::ShadowQuality>(row.shadows);
        level.pixelLightCount = row.pixelLights;
        Engine::QualitySettings::SetLevel(row.index, level);
    }
}

}  // namespace

void ProjectSettings::Apply() {
    ApplyLayers();
    ApplyLayerCollisions();
    ApplyNavigation();
    ApplyQuality();
    Engine::Time::SetFixedDeltaTime(FixedTimestep);
}

std::span<const LayerRow> ProjectSettings::Layers() { return kLayers; }
std::span<const TagRow> ProjectSettings::Tags() { return kTags; }
std::span<const LayerCollisionRow> ProjectSettings::LayerCollisions() { return kLayerCollisions; }
std::span<const AreaRow> ProjectSettings::Areas() { return kAreas; }
std::span<const AgentTypeRow> ProjectSettings::AgentTypes() { return kAgentTypes; }
std::span<const QualityRow> ProjectSettings::QualityLevels() { return kQualityLevels; }

int ProjectSettings::Layer(std::string_view name) { return Find("layer", name, Layers()).number; }

int ProjectSettings::LayerMaskOf(std::initializer_list<std::string_view> names) { return MaskOf(names, &Layer); }

std::string ProjectSettings::Tag(std::string_view name) { return Find("tag", name, Tags()).name; }

int ProjectSettings::Area(std::string_view name) { return Find("navigation area", name, Areas()).index; }

int ProjectSettings::AreaMaskOf(std::initializer_list<std::string_view> names) { return MaskOf(names, &Area); }

int ProjectSettings::AgentType(std::string_view name) { return Find("navigation agent type", name, AgentTypes()).id; }

}  // namespace Content
