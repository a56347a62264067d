/*
 * Mirrors one collectible set's progress in an achievement record by listening to the collection
 * manager. Init subscribes, the manager's start event loads the totals, and each find of the set
 * adds one; completion comes from the set's own event, not from the counter.
 */
#include "game/economy/GetLumbraxCollectionAchievement.h"

namespace Game::Items {

using Game::GlobalComponent::CollectionPickUpsManager;

// A copy hears nothing until its own Init.
GetLumbraxCollectionAchievement::GetLumbraxCollectionAchievement(const GetLumbraxCollectionAchievement& other)
    : Achievement(other), collectionType(other.collectionType) {}

void GetLumbraxCollectionAchievement::Init() {
    Achievement::Init();
    CollectionPickUpsManager* manager = CollectionPickUpsManager::Instance();
    // A second Init (a record that failed to load) must not count each find twice.
    if (!manager || subscribedTo_.Get() == manager) return;
    // Drops the handlers held on an earlier manager before the handles are overwritten, as they
    // are needed to remove them.
    Unsubscribe();
    subscribedTo_ = manager;
    onInit_ = manager->OnManagerInitAction += Engine::Delegate<>(this, &GetLumbraxCollectionAchievement::OnManagerInit);
    onTaken_ = manager->OnElementTakenEvent +=
        Engine::Delegate<CollectionTypes>(this, &GetLumbraxCollectionAchievement::OnElementTaken);
}

void GetLumbraxCollectionAchievement::Unsubscribe() {
    if (CollectionPickUpsManager* manager = subscribedTo_.Get()) {
        manager->OnManagerInitAction -= onInit_;
        manager->OnElementTakenEvent -= onTaken_;
    }
    // Cleared so that a later Init subscribes afresh.
    subscribedTo_ = nullptr;
}

void GetLumbraxCollectionAchievement::OnDestroy() { Unsubscribe(); }

void GetLumbraxCollectionAchievement::OnManagerInit() {
    CollectionPickUpsManager* manager = subscribedTo_.Get();
    if (!manager) return;
    // Both numbers are replaced, not added to: a set with 3 of 10 found gives target 10 and
    // counter 3, and the next find makes it 4.
    achiveParams.achiveTarget = manager->totalAmmount[collectionType];
    achiveParams.achiveCounter = manager->countAmmount[collectionType];
}

void GetLumbraxCollectionAchievement::OnElementTaken(CollectionTypes type) {
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void GetLumbraxCollectionAchievement::PickUpCollectionEvent(const std::string& collection) {
    if (CollectionPickUpsManager::TypeName(collectionType) == collection) AchievComplite();
}

}  // namespace Game::Items
