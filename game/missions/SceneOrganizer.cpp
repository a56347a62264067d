/*
 * Places template copies at spawn points and removes them again. Init resolves each entry's kind
 * to a name, the name to a template and the template to a copy, and stores the copy at its entry's
 * index for Destroy to find. feedPivs prepares such entries from existing transforms.
 */
#include "game/missions/SceneOrganizer.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <array>

namespace Game::Missions {

void SceneOrganizer::DeclareMessages(Engine::MessageTable& table) {
    // Invoke refers to unloadRes by this string, so the two spellings must stay the same.
    table.Add("unloadRes", &SceneOrganizer::unloadRes);
    table.Add("Disable", &SceneOrganizer::Disable);
    table.Add("feedPivs", &SceneOrganizer::feedPivs);
}

std::string SceneOrganizer::getAddress(int type) {
    // Indexed by the pObjType value, so the order is fixed. The four empty names hold the places
    // of kinds 5 to 8; without them kind 9 would no longer reach "cs_table_virus".
    static constexpr std::array<const char*, 16> names = {
        "hostagePrefab_commander", "hostagePrefab_citizen", "hostagePrefab_vip", "s2_Medium_idle", "s3_heavy_idle", "", "", "", "",
        "cs_table_virus", "cs_table_bomb", "cs_table_danger", "artifact pivot", "chairGroupA", "standingGroupA", "standingGroupB"};
    if (type < 0 || type >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(type)];
}

Engine::GameObject* SceneOrganizer::getObject(int type) {
    const std::string name = getAddress(type);
    if (name.empty()) return nullptr;
    Engine::GameObject* found = Engine::Templates::Load(name);
    if (!found) Engine::Log::Error("Scene organiser: no object template \"{}\"", name);
    return found;
}

void SceneOrganizer::Init() {
    // Sized up front so that a skipped entry leaves an empty slot and later copies keep their
    // entry's index. This also drops references to earlier copies without destroying them, so
    // Destroy has to run between two calls.
    instantiatedArray.assign(sceneObjsArray.size(), {});
    for (std::size_t i = 0; i < sceneObjsArray.size(); ++i) {
        const pObjLoc& entry = sceneObjsArray[i];
        Engine::Transform* point = entry.spawnPoint.Get();
        Engine::GameObject* original = getObject(static_cast<int>(entry.type));
        if (!original || !point) continue;
        // The copy gets the spawn point's own parent, which is why the point's local position,
        // angles and scale can be taken over unchanged.
        Engine::GameObject* copy = Instantiate(original, point->parent());
        Engine::Transform* t = copy->transform();
        t->SetLocalPosition(point->localPosition());
        t->SetLocalEulerAngles(point->localEulerAngles());
        t->SetLocalScale(point->localScale());
        instantiatedArray[i] = copy;
    }
}

void SceneOrganizer::Destroy() {
    for (const auto& placed : instantiatedArray)
        if (Engine::GameObject* go = placed.Get()) Engine::Object::Destroy(go);
    instantiatedArray.clear();
    Invoke("unloadRes", 1.0f);
}

void SceneOrganizer::unloadRes() { Engine::Templates::UnloadUnused(); }

void SceneOrganizer::feedPivs() {
    for (const auto& feed : feedPfArray) {
        Engine::Transform* source = feed.Get();
        if (!source) continue;
        Engine::GameObject* pivot = Engine::GameObject::Create(source->gameObject()->name() + "_*pivot", source->parent());
        Engine::Transform* t = pivot->transform();
        t->SetLocalPosition(source->localPosition());
        t->SetLocalEulerAngles(source->localEulerAngles());
        t->SetLocalScale(source->localScale());
        // The new entry has the default kind, hostage_commander, until another is set on it.
        sceneObjsArray.emplace_back(t);
        source->gameObject()->SetActive(false);
    }
    // Emptying the feed keeps a second call from adding the same pivots twice.
    feedPfArray.clear();
}

}  // namespace Game::Missions
