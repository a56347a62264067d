/*
 * Builds a small layout of mission zones from a fixed table of outlines. For each outline, one
 * pass of the loop makes a mesh object with its corners as children, generates the mesh from them,
 * and sets up a matching zone with a handler and a trigger location. Meshes and zones hang under
 * two separate parents in the same order, and the zone utility receives both parents once they are
 * filled. A light and three bench props complete the scene.
 */
#include "content/scenes/ZoneAuthoringScene.h"

#include "content/scenes/SceneLighting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/missions/Mission_Zone.h"
#include "game/tools/zonemesh/JustDebugPoints.h"
#include "game/tools/zonemesh/SimpleMeshGenerator.h"
#include "game/tools/zonemesh/debugTriggerLoc.h"
#include "game/tools/zonemesh/SimplePointsPlacer.h"
#include "game/tools/zonemesh/zoneUtility.h"

#include <string>
#include <vector>

namespace Content::ZoneAuthoringScene {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The corners are offsets from the position in "at", and they stay flat at height 0.
struct Outline {
    const char* name;
    Vector3 at;
    std::vector<Vector3> corners;  // clockwise seen from above (x right, z up), as the ear clipping wants them
};

// The same outlines as the samples in resources/ZoneOutlines.
const std::vector<Outline>& Outlines() {
    // The order of the rows gives the zone numbers: row 0, ZoneDocks, goes with "Zone1".
    // ZoneMarket is an L whose corner at (25, 25) points inwards, the one outline here that is not
    // convex.
    static const std::vector<Outline> outlines{
        {"ZoneDocks", {-200, 0, 150}, {{0, 0, 0}, {0, 0, 40}, {30, 0, 40}, {30, 0, 0}}},
        {"ZoneMarket", {50, 0, -120}, {{0, 0, 0}, {0, 0, 60}, {25, 0, 60}, {25, 0, 25}, {60, 0, 25}, {60, 0, 0}}},
        {"ZonePark", {220, 0, 90}, {{0, 0, 0}, {-12, 0, 20}, {5, 0, 38}, {28, 0, 30}, {30, 0, 6}}},
    };
    return outlines;
}

}  // namespace

void Build() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    sun->AddComponent<SceneLighting>()->ambientLight = {0.45f, 0.45f, 0.5f, 1.0f};

    GameObject* meshes = GameObject::Create("ZoneMeshes");
    GameObject* zones = GameObject::Create("Zones");
    for (std::size_t i = 0; i < Outlines().size(); ++i) {
        const Outline& o = Outlines()[i];
        GameObject* mesh = GameObject::Create(o.name, meshes->transform());
        mesh->transform()->SetPosition(o.at);
        // Corner c becomes the child "pc" in outline order, which keeps the winding. For
        // ZoneDocks, p2 stands at (-200 + 30, 0, 150 + 40) = (-170, 0, 190) in the world.
        for (std::size_t c = 0; c < o.corners.size(); ++c)
            GameObject::Create("p" + std::to_string(c), mesh->transform())->transform()->SetLocalPosition(o.corners[c]);
        mesh->AddComponent<Game::Tools::SimplePointsPlacer>();
        auto* generator = mesh->AddComponent<Game::Tools::SimpleMeshGenerator>();
        // Called only after the corner children exist, since the outline reaches the mesh object
        // in no other form.
        generator->generateMeshEarClipping();
        // The corners as the designer sees them while placing them.
        auto* corners = mesh->AddComponent<Game::Tools::JustDebugPoints>();
        corners->sphereRadius = 1.5f;

        // Zones stand where the designer dropped them; the wiring moves them to their meshes.
        GameObject* zone = GameObject::Create("Zone" + std::to_string(i + 1), zones->transform());
        // For ZoneDocks this gives (-195, 0, 145), off the mesh's own origin at (-200, 0, 150).
        // The handler and trigger are placed relative to the zone, so they follow when it is
        // moved.
        zone->transform()->SetPosition(o.at + Vector3(5, 0, -5));
        GameObject* handler = GameObject::Create("LevelHandler", zone->transform());
        handler->transform()->SetLocalPosition({2, 0, 2});
        handler->AddComponent<Game::Missions::Mission_Zone>();
        GameObject* trigger = GameObject::Create("TriggerLocation", zone->transform());
        trigger->transform()->SetLocalPosition({0, 0, 8});
        trigger->AddComponent<Game::Tools::debugTriggerLoc>(Game::Tools::gizColor::Red, 12.0f);
    }
    auto* utility = GameObject::Create("ZoneUtility")->AddComponent<Game::Tools::zoneUtility>();
    utility->zoneMeshesPar = meshes->transform();
    utility->actualZonesPar = zones->transform();
    utility->starterNo = 1;

    // A bench placed twice on the same spot, and a third a step away.
    GameObject* props = GameObject::Create("Props");
    auto bench = Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube);
    // The second bench is 0.2 from the first, so exact comparison of positions would not pair
    // them; the third is 4 away. The list is a temporary that the range-for keeps alive for the
    // whole loop.
    for (const auto& [name, at] : std::vector<std::pair<std::string, Vector3>>{
             {"Bench", {10, 0, 10}}, {"Bench (1)", {10.2f, 0, 10}}, {"Bench (2)", {14, 0, 10}}}) {
        GameObject* b = GameObject::Create(name, props->transform());
        b->transform()->SetPosition(at);
        b->AddComponent<Engine::MeshFilter>()->SetSharedMesh(bench);
        b->AddComponent<Engine::MeshRenderer>();
    }
}

}  // namespace Content::ZoneAuthoringScene
