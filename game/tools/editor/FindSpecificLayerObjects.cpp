/*
 * Searches the active scene from its root objects down and keeps the matches in lObjects,
 * replacing the previous result.
 */
#include "game/tools/editor/FindSpecificLayerObjects.h"

#include "game/foundation/ExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Game::Tools {

namespace {
// Adds a parent before its children. A parent outside the mask does not end the descent, so
// matching objects below it are still found.
void Collect(Engine::Transform* t, Engine::LayerMask mask, std::vector<Engine::Ref<Engine::GameObject>>& out) {
    if (GlobalComponent::ExtensionMethods::LayerInMask(mask, t->gameObject()->layer())) out.emplace_back(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), mask, out);
}
}  // namespace

void FindSpecificLayerObjects::Find() {
    lObjects.clear();
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) Collect(root->transform(), layerMask, lObjects);
    Engine::Log::Info("success {}", lObjects.size());
}

}  // namespace Game::Tools

using Game::Tools::FindSpecificLayerObjects;
ENGINE_INSPECTOR(FindSpecificLayerObjects)
