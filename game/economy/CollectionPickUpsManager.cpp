/*
 * Keeps one found flag per collectible respawner and turns a taken object into a set flag, new
 * counts, a progress message and, on the last find of a set, its reward. Awake gathers the
 * respawners; StartUp then loads the flags, matches them to the respawners by index, counts the
 * sets and builds the rewards from those counts. The spawn hook at the end of the code fills two
 * maps, object to respawner and back, and ElementWasTaken follows the first to the right flag. A
 * find changes the flags in memory, and SaveCollections puts them in the profile.
 */
#include "game/economy/CollectionPickUpsManager.h"

#include "game/economy/CollectionPickup.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Game::GlobalComponent {

namespace {
Engine::Ref<CollectionPickUpsManager> g_instance;

// Reads the collectible from the respawner's prefab, not from a spawned object, so the set is
// known even when nothing is spawned. Null covers a missing respawner, a missing prefab and a
// prefab without the component, and callers treat all three as "in no set".
const Game::PickUps::CollectionPickup* CollectibleOf(const ObjectRespawner* respawner) {
    const Engine::GameObject* prefab = respawner ? respawner->ObjectPrefab.Get() : nullptr;
    return prefab ? prefab->GetComponent<Game::PickUps::CollectionPickup>() : nullptr;
}
}  // namespace

std::string_view CollectionPickUpsManager::TypeName(CollectionTypes type) {
    switch (type) {
        case CollectionTypes::Biceps: return "Biceps";
        case CollectionTypes::Rope: return "Rope";
        case CollectionTypes::Hook: return "Hook";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

CollectionPickUpsManager* CollectionPickUpsManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<CollectionPickUpsManager>();
    return g_instance.Get();
}

// The respawners are gathered when the manager is created, before the stash switches off those of far
// sectors; the rest of the start-up waits for Start, when the quest hub made before it has set up its
// achievements, which hear the start-up's notification.
void CollectionPickUpsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
    // A list that is already filled is kept as it stands. Its order gives the stored flags their
    // meaning: flag 4 belongs to the fifth respawner, so a change of order moves finds to other
    // collectibles.
    if (initialized || !collectionRespauners.empty()) return;
    // Switched on in the scene, though a load may not have woken them yet.
    if (Engine::Transform* container = collectionsContainer.Get())
        for (ObjectRespawner* respawner : container->gameObject()->GetComponentsInChildren<ObjectRespawner>(true))
            if (respawner->gameObject()->activeSelf()) collectionRespauners.emplace_back(respawner);
}

void CollectionPickUpsManager::Start() { StartUp(); }

void CollectionPickUpsManager::OnDestroy() {
    // A second manager being destroyed must not unregister the first.
    if (g_instance == this) g_instance = nullptr;
}

void CollectionPickUpsManager::StartUp() {
    // A second run would append every reward to RewardList again, and a completed set would then
    // pay twice.
    if (initialized) return;
    initialized = true;
    // Must come before LoadCollections, which then reads back the cleared list.
    if (restart) ResetCollections();
    collectinBools.assign(collectionRespauners.size(), false);
    LoadCollections();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        ObjectRespawner* respawner = collectionRespauners[i].Get();
        // A lost respawner keeps its slot, so the flags of those after it stay in step.
        if (!respawner) continue;
        respawner->SetCollectionRespawner();
        respawner->SetIsTaken(collectinBools[i]);
        // A respawner that woke before the manager may have spawned already, reported to nobody.
        Engine::GameObject* made = PickupOf(respawner);
        if (!made) made = respawner->GetControlledObject();
        if (!made) continue;
        if (collectinBools[i]) {
            // Found in an earlier session, so the copy must leave play. Switching it off as well
            // covers the case where no pool manager exists.
            if (auto* pools = PoolManager::TryInstance()) pools->ReturnToPool(made);
            made->SetActive(false);
        } else {
            OnPickupCreate(respawner, made);
        }
    }
    // The counts come first because AddRevard copies the totals into the rewards, and listeners of
    // the event after it find both ready.
    RefreshAmmount();
    AddRevard();
    OnManagerInitAction.Invoke();
}

// Accepts the stored flags only when there is exactly one per respawner. With 10 stored flags and
// 12 respawners there is no telling which flag belongs where, so all 12 start as not found.
// Damaged entries end the same way.
void CollectionPickUpsManager::LoadCollections() {
    const std::size_t count = collectionRespauners.size();
    std::optional<std::vector<bool>> stored;
    bool damaged = false;
    try {
        stored = BaseProfile::ResolveArray<bool>(ProfileKey);
    } catch (const Engine::Error&) {
        damaged = true;  // ResolveArray has named the damaged entries
    }
    const std::size_t storedCount = stored ? stored->size() : 0;  // none stored reads as an empty list
    if (!damaged && storedCount == count) {
        collectinBools = stored ? *stored : std::vector<bool>();
        return;
    }
    if (stored)
        Engine::Log::Warning("Collections: {} stored flags for {} collectibles; the progress starts again", storedCount,
                             count);
    collectinBools.assign(count, false);
    // Written back at once, so the next load finds a list of the right length.
    BaseProfile::StoreArray(collectinBools, ProfileKey);
}

void CollectionPickUpsManager::ResetCollections() {
    BaseProfile::StoreArray(std::vector<bool>(collectionRespauners.size(), false), ProfileKey);
}

void CollectionPickUpsManager::SaveCollections() {
    // Before the start-up the flags are not loaded yet, and saving them would overwrite the stored
    // progress.
    if (!initialized) return;
    BaseProfile::StoreArray(collectinBools, ProfileKey);
}

// A later spawn replaces the respawner's object in the second map, while the first map keeps the
// older object's id, which still leads to the same respawner.
void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner* respawner, Engine::GameObject* pickupObject) {
    if (!respawner || !pickupObject) return;
    pickUpRespawnerDict[pickupObject->id()] = respawner;
    respawnerPickUpDict[respawner->id()] = pickupObject;
}

Engine::GameObject* CollectionPickUpsManager::PickupOf(const ObjectRespawner* respawner) const {
    if (!respawner) return nullptr;
    auto found = respawnerPickUpDict.find(respawner->id());
    return found == respawnerPickUpDict.end() ? nullptr : found->second.Get();
}

// Counts from nothing on each call, so repeating it is harmless. Three Rope respawners flagged
// true, false, true give a total of 3 and a found count of 2. Respawners in no set are left out of
// both.
void CollectionPickUpsManager::RefreshAmmount() {
    for (CollectionTypes type : AllTypes) {
        int total = 0, found = 0;
        for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
            const auto* collectible = CollectibleOf(collectionRespauners[i].Get());
            if (!collectible || collectible->CollectionType != type) continue;
            ++total;
            if (i < collectinBools.size() && collectinBools[i]) ++found;
        }
        totalAmmount[type] = total;
        countAmmount[type] = found;
    }
    for (std::size_t i = 0; i < collectionRespauners.size() && i < collectinBools.size(); ++i)
        if (ObjectRespawner* respawner = collectionRespauners[i].Get(); respawner && collectinBools[i])
            respawner->SetIsTaken(true);
}

void CollectionPickUpsManager::AddRevard() {
    for (CollectionTypes type : AllTypes) {
        // The action holds its own copy of the type, since it runs long after this loop has ended.
        // A set without respawners gets a count of 0, which no find can match because a find makes
        // the count at least 1.
        RewardList.emplace_back(type, totalAmmount[type], [type] {
            if (Qwest::GameEventManager::HasInstance())
                Qwest::GameEventManager::Instance().Event->PickUpCollectionEvent(std::string(TypeName(type)));
        });
    }
}

// Goes from object to respawner to list index. If the object came from the fourth respawner, flag
// 3 is set, the recount includes it, and with 5 of 5 found the message, the event and the reward
// follow in that order.
void CollectionPickUpsManager::ElementWasTaken(Engine::GameObject* elem) {
    if (!elem) return;
    auto maker = pickUpRespawnerDict.find(elem->id());
    if (maker == pickUpRespawnerDict.end()) return;
    ObjectRespawner* respawner = maker->second.Get();
    if (!respawner) return;
    auto entry = std::find_if(collectionRespauners.begin(), collectionRespauners.end(),
                              [respawner](const Engine::Ref<ObjectRespawner>& r) { return r.Get() == respawner; });
    if (entry == collectionRespauners.end()) return;  // a collection respawner outside the container
    collectinBools[static_cast<std::size_t>(entry - collectionRespauners.begin())] = true;
    RefreshAmmount();

    const auto* collectible = CollectibleOf(respawner);
    if (!collectible) return;  // a weapon pickup: found for good, in no set
    const CollectionTypes type = collectible->CollectionType;
    const int found = countAmmount[type];
    if (auto* log = InGameLogManager::TryInstance())
        log->RegisterNewMessage(MessageType::Collect, "You have collected " + std::to_string(found) + " / " +
                                                          std::to_string(totalAmmount[type]) + " of " +
                                                          std::string(TypeName(type)));
    OnElementTakenEvent.Invoke(type);
    // The loop walks a copy, so an action that changes RewardList cannot upset it.
    const std::vector<Reward> rewards = RewardList;
    for (const Reward& reward : rewards)
        if (reward.collectionType == type && reward.count == found && reward.Action) reward.Action();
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
// The manager found here may not have started yet. Its maps still take the report, and StartUp
// later finds the object through PickupOf.
const HookInstaller collectionItemSpawned(ObjectRespawner::CollectionItemSpawned,
                                          [](ObjectRespawner& respawner, Engine::GameObject* spawned) {
                                              if (auto* collections = CollectionPickUpsManager::Instance())
                                                  collections->OnPickupCreate(&respawner, spawned);
                                          });
}  // namespace
