#pragma once
// The project's settings, as the editor keeps them: the 32 physics layers, the tags, which layers touch, the
// navigation areas and agent types, the physics step and the quality levels. Content::RegisterAll applies
// them before any scene loads. Content looks layers, tags and areas up here by name; a name that is not in
// the table raises Engine::Error naming it.
//
// To add a layer, tag, area, agent type or collision rule: one row in its table in ProjectSettings.cpp
// (a new layer takes a free number; the table test in tests/content checks the numbers the game relies on).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Content {

struct LayerRow {
    int number;
    const char* name;
    const char* holds;  // what goes on it
};

struct TagRow {
    const char* name;
    const char* marks;
};

// Applied in order, over a matrix where every pair touches: `other` "*" is every layer.
struct LayerCollisionRow {
    const char* layer;
    const char* other;
    bool touch;
};

struct AreaRow {
    int index;  // 0 to 2 are the built-in "Walkable", "Not Walkable" and "Jump"
    const char* name;
    float cost;
};

struct AgentTypeRow {
    int id;
    const char* name;
    float radius, height, climb, slopeDegrees;
    float voxelSize;  // 0: the engine's default (a third of the radius)
};

struct QualityRow {
    int index;
    const char* name;
    float renderScale, drawDistance;
    int particleBudget, shadows, pixelLights;
};

class ProjectSettings {
public:
    static constexpr float FixedTimestep = 0.02f;

    // Applies every table (again after a test cleared registrations). Cheap when nothing changed: a navigation
    // agent type whose sizes are already registered keeps its mesh.
    static void Apply();

    static std::span<const LayerRow> Layers();
    static std::span<const TagRow> Tags();
    static std::span<const LayerCollisionRow> LayerCollisions();
    static std::span<const AreaRow> Areas();
    static std::span<const AgentTypeRow> AgentTypes();
    static std::span<const QualityRow> QualityLevels();

    // Lookups by name; an unknown name raises Engine::Error naming it.
    static int Layer(std::string_view name);
    static int LayerMaskOf(std::initializer_list<std::string_view> names);
    static std::string Tag(std::string_view name);
    static int Area(std::string_view name);
    static int AreaMaskOf(std::initializer_list<std::string_view> names);
    static int AgentType(std::string_view name);
};

}  // namespace Content
