#pragma once
// Hides and shows the static city objects (props, respawners, traffic lights, damage areas) with their sectors.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace Game::GlobalComponent {

class StashManager : public Engine::Behaviour {
    ENGINE_COMPONENT(StashManager)
public:
    // Root of the city's pseudo-dynamic objects.
    Engine::Ref<Engine::GameObject> RootCity;
    // Authored in the editor, filed by sector at start and released then.
    std::vector<Engine::Ref<Engine::GameObject>> ObjectsToManage;

    // The manager, found by a scene search and remembered when not yet set.
    static StashManager* Instance();

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);
    // Authoring: collects the objects to manage from the scene.
    void UpdateObjects();

    const std::map<int, std::vector<Engine::Ref<Engine::GameObject>>>& objectsMap() const { return objectsMap_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<int, std::vector<Engine::Ref<Engine::GameObject>>> objectsMap_;
};

// Beside the stash manager: offers its authoring operation.
class StashHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(StashHelper)
public:
    void UpdateObjects();
};

}  // namespace Game::GlobalComponent
