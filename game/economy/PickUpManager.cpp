#include "game/economy/PickUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::PickUps {

namespace {
Engine::Ref<PickUpManager> g_instance;
}

PickUpManager* PickUpManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PickUpManager>();
    return g_instance.Get();
}

void PickUpManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PickUpManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PickUpManager::OnTakedPickup(PickUp* pickup) {
    if (pickup) takedPickup_.insert(pickup->id());
}

bool PickUpManager::PickupWasTaked(const PickUp* pickup) const {
    return pickup && takedPickup_.count(pickup->id()) != 0;
}

}  // namespace Game::PickUps
