#pragma once
// A collectible pickup: one element of a set; its type makes a respawner a collection respawner. Taking it
// records the find and pays 300 money.
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/PickUp.h"

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Game::PickUps {

class CollectionPickup : public PickUp {
    ENGINE_COMPONENT(CollectionPickup)
public:
    static constexpr int CollectMoney = 300;

    GlobalComponent::CollectionPickUpsManager::CollectionTypes CollectionType =
        GlobalComponent::CollectionPickUpsManager::CollectionTypes::Biceps;
    // Set: the collect sound plays at the hero when taken.
    std::shared_ptr<Engine::AudioClip> collectionPickupSound;

    void TakePickUp() override;
};

}  // namespace Game::PickUps
