#pragma once
// The achievements of the collectible sets: the counter follows the finds of one set, the target its size,
// and the set's completion event completes it.
#include "game/economy/Achievement.h"
#include "game/economy/CollectionPickUpsManager.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Game::Items {

class GetLumbraxCollectionAchievement : public Achievement {
    ENGINE_COMPONENT(GetLumbraxCollectionAchievement)
public:
    using CollectionTypes = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;
    CollectionTypes collectionType = CollectionTypes::Rope;

    GetLumbraxCollectionAchievement() = default;
    GetLumbraxCollectionAchievement(const GetLumbraxCollectionAchievement& other);

    // The fresh record, and the manager's start and finds heard (once, however often it runs).
    void Init() override;
    void PickUpCollectionEvent(const std::string& collection) override;
    void OnDestroy() override;

protected:
    explicit GetLumbraxCollectionAchievement(CollectionTypes type) : collectionType(type) {}

private:
    void Unsubscribe();
    void OnManagerInit();
    void OnElementTaken(CollectionTypes type);

    Engine::Ref<Game::GlobalComponent::CollectionPickUpsManager> subscribedTo_;
    Engine::Subscription onInit_, onTaken_;
};

class GetOvalithCollectionAchievement : public GetLumbraxCollectionAchievement {
    ENGINE_COMPONENT(GetOvalithCollectionAchievement)
public:
    GetOvalithCollectionAchievement() : GetLumbraxCollectionAchievement(CollectionTypes::Hook) {}
};

class GetVorbekCollectionAchievement : public GetLumbraxCollectionAchievement {
    ENGINE_COMPONENT(GetVorbekCollectionAchievement)
public:
    GetVorbekCollectionAchievement() : GetLumbraxCollectionAchievement(CollectionTypes::Biceps) {}
};

}  // namespace Game::Items
