/*
 * Fills holder points with instances and remembers them in lastCreated, so that DeleteLastCreated
 * can remove them again.
 */
#include "game/tools/editor/PrefabsSetuper.h"

#include "game/foundation/ObjectRespawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Game::Tools {

void PrefabsSetuper::SetMeUp() {
    // Only the list is emptied: instances from an earlier run stay in the scene and can no longer
    // be removed by DeleteLastCreated.
    lastCreated.clear();
    for (const auto& ref : Holders) {
        Engine::Transform* holder = ref.Get();
        if (!holder) continue;
        Engine::GameObject* prefab = Prefab.Get();
        // A respawner decides even when its own template is empty; the holder is then skipped
        // rather than given the default.
        if (auto* respawner = holder->GetComponent<GlobalComponent::ObjectRespawner>()) prefab = respawner->ObjectPrefab.Get();
        if (!prefab) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(prefab, holder->position(), holder->rotation(), holder);
        lastCreated.emplace_back(copy);
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    // Instances already deleted by other means no longer resolve and are passed over.
    for (const auto& created : lastCreated)
        if (Engine::GameObject* go = created.Get()) Engine::Object::DestroyImmediate(go);
    lastCreated.clear();
}

void PrefabsSetuper::DeclareMessages(Engine::MessageTable& m) {
    m.Add("SetMeUp", &PrefabsSetuper::SetMeUp);
    m.Add("DeleteLastCreated", &PrefabsSetuper::DeleteLastCreated);
}

void PrefabsSetuper::DeclareInspector(Engine::InspectorTable& t) {
    t.Button("SetUp", Engine::InspectorButtonAttribute("SetMeUp"));
    t.Button("Clear", Engine::InspectorButtonAttribute("DeleteLastCreated"));
}

}  // namespace Game::Tools

using Game::Tools::PrefabsSetuper;
ENGINE_INSPECTOR(PrefabsSetuper)
