/*
 * Runs two scene tools without an editor and prints what they found. RunZones sends the zone
 * utility its commands in a fixed order and then reports each zone's handler; RunDupMeshes builds
 * a temporary finder, fills it with the scene's mesh filters and lists what it marked. Both load
 * the scene first, and neither writes a file.
 */
#include "app/gametools/ZoneCommands.h"

#include "app/gametools/ToolError.h"
#include "app/gametools/ToolScene.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshFilter.h"
#include "game/missions/Mission_Zone.h"
#include "game/tools/zonemesh/RemoveDuplicateMeshes.h"
#include "game/tools/zonemesh/zoneUtility.h"

#include <fmt/format.h>

namespace GameTools {

int RunZones(const std::string& scene) {
    LoadToolScene(scene);
    auto* utility = Engine::Object::FindObjectOfType<Game::Tools::zoneUtility>(true);
    if (!utility) throw ToolError(fmt::format("scene \"{}\" has no zone utility", scene));
    // The order the commands depend on: the middle is read while the meshes are still under their parent.
    for (const char* command : {"changePosToZoneMid", "RUVO", "changeLevelHandNames", "changeLocsToZero", "DebugLocs"}) {
        fmt::print("zones: {}\n", command);
        // Commands are called by name through the utility's message table, each working on the
        // scene as the one before left it.
        utility->messages().Call(*utility, command);
    }
    Engine::Transform* zones = utility->actualZonesPar.Get();
    // With no parent set the loop prints nothing, and the command still returns 0.
    for (int i = 0; zones && i < zones->childCount(); ++i) {
        Engine::Transform* zone = zones->GetChild(i);
        // The handler is looked up on the zone's first child, not on the zone itself.
        auto* handler = zone->GetChild(0)->GetComponent<Game::Missions::Mission_Zone>();
        auto* renderer = handler->currentLvlRenderer.Get();
        const Engine::Vector3 p = zone->position();
        fmt::print("zones: {} at ({:.2f}, {:.2f}, {:.2f}): \"{}\" key \"{}\" renderer {}\n", PathOf(*zone), p.x, p.y, p.z,
                   handler->gameObject()->name(), handler->LevelUniqueKey, renderer ? PathOf(*renderer->transform()) : "none");
    }
    return 0;
}

int RunDupMeshes(const std::string& scene, float minimumDistance) {
    LoadToolScene(scene);
    auto* finder = Engine::GameObject::Create("DuplicateMeshFinder")->AddComponent<Game::Tools::RemoveDuplicateMeshes>();
    finder->minimumPositionDistance = minimumDistance;
    // The finder searches only what is put in its array, so every root's whole tree is gathered
    // before RemoveDuplicates runs.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (Engine::MeshFilter* f : root->GetComponentsInChildren<Engine::MeshFilter>(true)) finder->meshesArr.emplace_back(f);
    finder->RemoveDuplicates();
    fmt::print("dupmeshes: {} mesh objects, {} stacked on an earlier one\n", finder->meshesArr.size(), finder->duplicatesList.size());
    // The paths are worked out after the finder has run, so the listed objects must still exist at
    // this point.
    for (const auto& t : finder->duplicatesList) fmt::print("dupmeshes: {}\n", PathOf(*t));
    return 0;
}

}  // namespace GameTools
