#include "game/economy/CollectionPickUpsManager.h"

#include "game/economy/CollectionPickup.h"
#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<CollectionPickUpsManager> g_instance;
}

CollectionPickUpsManager* CollectionPickUpsManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<CollectionPickUpsManager>();
    return g_instance.Get();
}

void CollectionPickUpsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void CollectionPickUpsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner* respawner, Engine::GameObject* pickup) {
    ++reportCount;
    if (!respawner || !pickup) return;
    respawnerOfPickup_[pickup->id()] = respawner;
    pickupOfRespawner_[respawner->id()] = pickup;
}

Engine::GameObject* CollectionPickUpsManager::PickupOf(const ObjectRespawner* respawner) const {
    if (!respawner) return nullptr;
    auto found = pickupOfRespawner_.find(respawner->id());
    return found == pickupOfRespawner_.end() ? nullptr : found->second.Get();
}

}  // namespace Game::GlobalComponent

namespace {
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::HookInstaller;
using Game::GlobalComponent::ObjectRespawner;
// A respawner of a collection pickup is a collection respawner, and reports each spawn to the collections.
const HookInstaller isCollectionTemplate(ObjectRespawner::IsCollectionTemplate, [](const Engine::GameObject& prefab) {
    return prefab.GetComponent<Game::PickUps::CollectionPickup>() != nullptr;
});
const HookInstaller collectionItemSpawned(ObjectRespawner::CollectionItemSpawned,
                                          [](ObjectRespawner& respawner, Engine::GameObject* spawned) {
                                              if (auto* collections = CollectionPickUpsManager::Instance())
                                                  collections->OnPickupCreate(&respawner, spawned);
                                          });
}  // namespace
