/*
 * Files the managed objects by the sector they stand in and switches whole sectors on or off as
 * the sector manager reports changes. UpdateObjects fills the authored list; Start moves that list
 * into the sector map, sets the first visibility and subscribes to the sector events, which then
 * act on the map alone. An object is filed once, by its position at start, so moving it later does
 * not change the sector it follows.
 */
#include "game/foundation/StashManager.h"

#include "game/foundation/IStashable.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/SectorManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <set>

namespace Game::GlobalComponent {

namespace {
Engine::Ref<StashManager> g_instance;

// Precondition: the stashable is also an engine component, since the cast result is used without a
// test.
Engine::GameObject* ObjectOf(IStashable* stashable) {
    return dynamic_cast<Engine::Component*>(stashable)->gameObject();
}
}  // namespace

StashManager* StashManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<StashManager>(true);
    return g_instance.Get();
}

void StashManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void StashManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void StashManager::Start() {
    SectorManager& sectors = SectorManager::Instance();
    std::vector<int> activeList = sectors.GetAllActiveSectors();
    std::set<int> active(activeList.begin(), activeList.end());
    for (const auto& ref : ObjectsToManage) {
        Engine::GameObject* go = ref.Get();
        if (!go) continue;
        int sector = sectors.GetSector(go->transform()->position());
        objectsMap_[sector].push_back(ref);
        // The listeners added below report later changes only, so the state for the sectors active
        // right now is set here.
        go->SetActive(active.count(sector) != 0);
    }
    // The listener holds a reference instead of a bare this, so a call that arrives after the
    // manager is gone does nothing.
    sectors.AddOnActivateListener([self = Engine::Ref<StashManager>(this)](const std::vector<int>& list) {
        if (StashManager* stash = self.Get()) stash->SectorsToUnstash(list);
    });
    sectors.AddOnDeactivateListener([self = Engine::Ref<StashManager>(this)](const std::vector<int>& list) {
        if (StashManager* stash = self.Get()) stash->SectorsToStash(list);
    });
    ObjectsToManage.clear();
    ObjectsToManage.shrink_to_fit();
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (int sector : sectors) {
        auto found = objectsMap_.find(sector);
        if (found == objectsMap_.end()) continue;
        for (const auto& ref : found->second) {
            if (Engine::GameObject* go = ref.Get()) go->SetActive(on);
        }
    }
}

void StashManager::UpdateObjects() {
    std::vector<Engine::GameObject*> collected;
    int pseudoDynamicCount = 0;
    if (Engine::GameObject* root = RootCity.Get()) {
        for (auto* prop : root->GetComponentsInChildren<IStashable>(true)) {
            if (!prop->UnderTheCityRoot()) continue;
            collected.push_back(ObjectOf(prop));
            ++pseudoDynamicCount;
        }
    }
    for (auto* respawner : Engine::FindObjectsOfType<ObjectRespawner>(true)) collected.push_back(respawner->gameObject());
    for (auto* stashable : Engine::FindObjectsOfType<IStashable>(true))
        if (!stashable->UnderTheCityRoot()) collected.push_back(ObjectOf(stashable));

    std::vector<Engine::Ref<Engine::GameObject>> managed;
    // Entries already managed keep their order, dead ones drop out, and what remains in collected
    // is new. With A, a dead entry and B managed and B and C collected, the result is A, B, C with
    // one added.
    for (const auto& ref : ObjectsToManage) {
        Engine::GameObject* go = ref.Get();
        if (!go) continue;
        managed.push_back(ref);
        auto it = std::find(collected.begin(), collected.end(), go);
        if (it != collected.end()) collected.erase(it);
    }
    int added = static_cast<int>(collected.size());
    for (Engine::GameObject* go : collected) managed.emplace_back(go);
    ObjectsToManage = std::move(managed);
    Engine::Log::Info("Added {}/{} Managing objects found. \nManaging objects: {}", added, pseudoDynamicCount,
                      ObjectsToManage.size());
}

void StashHelper::UpdateObjects() {
    if (auto* stash = GetComponent<StashManager>()) stash->UpdateObjects();
}

}  // namespace Game::GlobalComponent
