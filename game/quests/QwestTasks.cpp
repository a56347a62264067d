/*
 * Implements the quest tasks: a task typically puts up its markers, searches and event handlers in
 * TaskStart, reacts to events, and then calls Next, calls Back or has the hub fail its quest.
 * Finished takes down what TaskStart put up, so the two have to be changed together. Marker tasks
 * share TakeMarker and ReturnMarker, and search tasks share MakeSearch and DestroySearch. Markers
 * and search objects are held through Engine::Ref, because they can disappear while a task still
 * refers to them.
 */
#include "game/quests/QwestTasks.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/world/ClosedRoom.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemWeapon.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/economy/GameItem.h"
#include "game/economy/QuestPickUp.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UIHighlightsManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SearchProcessing.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/missions/QuestToRaceAdapter.h"
#include "game/missions/Race.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RaceUtils.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestTimerManager.h"
#include "game/quests/UniversalReward.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/RigidBody.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

using Game::Enemy::HumanoidStatusNPC;
using Game::Shop::ShopManager;

using Game::Missions::ArenaTutorial;
using Game::Vehicle::VehicleType;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WeaponNameList;

namespace Game::GlobalComponent::Qwest {

namespace {

// Gives null when there is no hub, so that a task can still end after the hub is gone.
GameEventManager* Hub() { return GameEventManager::HasInstance() ? &GameEventManager::Instance() : nullptr; }

bool HeroDriving() {
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    return players && players->IsDrivingAVehicle();
}

// Takes a marker of the template, parented under the hub at the position. Its return (by itself or the task)
// clears the task's target and link.
template <typename Marker>
Marker* TakeMarker(Marker* prefab, BaseTask& task, Engine::Ref<Marker>& link, const Engine::Vector3& position) {
    GameEventManager* hub = Hub();
    if (!prefab || !hub) return nullptr;
    PoolManager& pools = PoolManager::Instance();
    Marker* marker = pools.GetFromPool(prefab);
    if (!marker) return nullptr;
    Engine::Ref<Marker> self = marker;
    // The task may be gone by the time a marker comes back (its quest table went with the scene).
    std::weak_ptr<BaseTask> owner = task.weak_from_this();
    // The hook holds the address of a link that is a member of the task, so that address may be
    // used only while the task lives. Locking the weak pointer checks this and keeps the task
    // alive until the hook is done.
    pools.AddBeforeReturnEvent(marker, [owner, link = &link, self](Engine::GameObject*) {
        if (Marker* m = self.Get()) m->Task = nullptr;
        std::shared_ptr<BaseTask> alive = owner.lock();
        // If the task has taken a newer marker since, its link no longer equals this one, and the
        // old marker's return must not clear the new target.
        if (!alive || link->Get() != self.Get()) return;
        alive->Target = nullptr;
        *link = nullptr;
    });
    marker->Task = &task;
    marker->transform()->SetParent(hub->transform());
    marker->transform()->SetPosition(position);
    link = marker;
    task.Target = marker->transform();
    return marker;
}

// Gives a marker back if there still is one. The return hook normally clears the link, and it is
// cleared here too so that it ends up empty even without a pool. On an empty link nothing happens,
// so Finished may call this after an event handler already did.
template <typename Marker>
void ReturnMarker(Engine::Ref<Marker>& link) {
    Marker* marker = link.Get();
    if (!marker) return;
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(marker->gameObject());
    link = nullptr;
}

// Creates an object that carries one search. The process must have its filter and marks before it
// is handed in, as Init is called here right away. The caller keeps the returned object and ends
// the search with DestroySearch.
template <typename T>
Engine::GameObject* MakeSearch(const std::string& taskName, std::shared_ptr<SearchProcess<T>> process) {
    Engine::GameObject* search = Engine::GameObject::Create("SearchProcessing_" + taskName);
    auto* processing = search->AddComponent<SearchProcessing>();
    processing->process = std::move(process);
    processing->Init();
    return search;
}

// An empty link is accepted, so a task may call this whether or not a search is running.
void DestroySearch(Engine::Ref<Engine::GameObject>& search) {
    if (Engine::GameObject* go = search.Get()) Engine::Object::Destroy(go);
    search = nullptr;
}

// Waits for the hero to leave the vehicle's hierarchy, then takes the vehicle away (a robot-car hero keeps it).
Engine::Routine TakeAwayWhenOut(Engine::Ref<Vehicle::DrivableVehicle> vehicle) {
    // Hero and vehicle are looked up anew in every frame, since either may vanish during the wait.
    // A vehicle that is gone ends the routine; a missing hero ends only the waiting.
    for (;;) {
        PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
        Game::Character::CharacterController::Player* hero = players ? players->Player() : nullptr;
        Vehicle::DrivableVehicle* car = vehicle.Get();
        if (!car) co_return;
        if (!hero || !hero->transform()->IsChildOf(car->transform())) break;
        co_await Engine::NextFrame();
    }
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player() : nullptr;
    Vehicle::DrivableVehicle* car = vehicle.Get();
    if (car && !(hero && hero->IsTransformer)) {
        PoolManager* pools = PoolManager::TryInstance();
        // A vehicle the pool does not take back is destroyed, so it leaves the scene either way.
        if (!pools || !pools->ReturnToPool(car->gameObject())) Engine::Object::Destroy(car->gameObject());
    }
    co_await Engine::NextFrame();
}

}  // namespace

// Both filters have to pass, and each has a value that turns it off: None for the model, Any for
// the kind. With None and a given kind, any model of that kind fits. With a named model, a vehicle
// that has no VehicleSpecific is refused even if its kind is right.
bool VehicleMatches(Vehicle::DrivableVehicle* vehicle, Vehicle::VehicleList model, VehicleType kind) {
    if (!vehicle) return false;
    if (model != Vehicle::VehicleList::None) {
        Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.Get();
        if (!specific || specific->Name != model) return false;
    }
    return kind == VehicleType::Any || vehicle->GetVehicleType() == kind;
}

// --- reach a point --------------------------------------------------------------------------------------------

void ReachPointTask::TaskStart() {
    StartDialog(DialogData);
    GameEventManager* hub = Hub();
    if (QwestPoint* marker = TakeMarker(hub ? hub->QwestPointPrefab.Get() : nullptr, *this, point, PointPosition)) {
        // The additional radius enlarges the marker and does not replace its size: 0 keeps the
        // scale at 1, and 2 gives a scale of 3 on all axes.
        const float scale = AdditionalPointRadius + 1.0f;
        marker->transform()->SetLocalScale({scale, scale, scale});
    }
}

void ReachPointTask::Finished() {
    ReturnMarker(point);
    BaseTask::Finished();
}

void ReachPointTask::PointReachedEvent(const Engine::Vector3&, BaseTask* task) {
    // All point markers report through the same hub event, so the task has to recognise its own.
    if (task != this) return;
    // The marker went back to the pool before it sent the event, so an empty link keeps Finished
    // from returning it a second time.
    point = nullptr;
    Next();
}

// --- drive to a point -----------------------------------------------------------------------------------------

void DriveToPointTask::TakePoint() {
    // Here the radius is set on the marker's sphere directly, while the walking point grows by its
    // scale.
    GameEventManager* hub = Hub();
    if (QwestVehiclePoint* marker = TakeMarker(hub ? hub->QwestVehiclePointPrefab.Get() : nullptr, *this, point, PointPosition))
        marker->SetRadius(PointRadius);
}

void DriveToPointTask::ReturnPoint() { ReturnMarker(point); }

void DriveToPointTask::TaskStart() {
    // Driving is a precondition. On foot the task steps back before its dialog and its marker, so
    // neither appears.
    if (!HeroDriving()) {
        Back();
        return;
    }
    StartDialog(DialogData);
    TakePoint();
}

void DriveToPointTask::Finished() {
    ReturnPoint();
    BaseTask::Finished();
}

void DriveToPointTask::PlayerDeadEvent(DethType) { Back(); }

void DriveToPointTask::PointReachedByVehicleEvent(const Engine::Vector3&, BaseTask* task, Vehicle::DrivableVehicle* vehicle) {
    // An unfitting vehicle is ignored and the marker stays out, ready for another entry.
    if (task != this || !VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) return;
    // The vehicle marker does not give itself back, so the task does it before moving on.
    ReturnPoint();
    Next();
}

// Getting out of whichever vehicle it is sends the quest back, as this task can only be done while
// driving.
void DriveToPointTask::GetOutVehicleEvent(Vehicle::DrivableVehicle*) { Back(); }

// --- leave a car at a point -----------------------------------------------------------------------------------

void LeaveACarAtPointTask::TaskStart() {
    // The dialog comes before the driving check, so it plays even when the task steps back at
    // once; the plain driving task does it the other way round.
    StartDialog(DialogData);
    if (!HeroDriving()) {
        Back();
        return;
    }
    TakePoint();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(const Engine::Vector3&, BaseTask* task, Vehicle::DrivableVehicle* vehicle) {
    // Arriving only plays a dialog and does not complete the task, so the marker stays and a later
    // entry plays the dialog again. The kind is left open here and checked when the hero gets out.
    if (task != this || !VehicleMatches(vehicle, SpecificVehicleName, ::VehicleType::Any)) return;
    StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    Engine::RigidBody* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    // The body's position is preferred, with the transform as the fallback for a vehicle that has
    // no main body.
    const Engine::Vector3 where = body ? body->position() : (vehicle ? vehicle->transform()->position() : Engine::Vector3());
    // The distance is taken in all three axes and must be below Range: with a Range of 5, a car
    // left 4.9 away completes the task, while one exactly 5 away sends it back.
    if (vehicle && (where - PointPosition).magnitude() < Range && VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) {
        // The routine runs on the interactions manager and not on the task, so it can go on
        // waiting after the task has ended.
        if (PlayerInteractionsManager* players = PlayerInteractionsManager::Instance())
            players->StartRoutine(TakeAwayWhenOut(vehicle));
        Next();
        return;
    }
    Back();
}

// --- steal a vehicle ------------------------------------------------------------------------------------------

void StealAVehicleTask::TaskStart() {
    // Model and kind are copied into the filter, so the search does not reach back into the task.
    auto process = std::make_shared<SearchProcess<Vehicle::DrivableVehicle>>(
        [model = SpecificVehicleName, kind = VehicleType](Vehicle::DrivableVehicle* vehicle) {
            return VehicleMatches(vehicle, model, kind);
        });
    process->countMarks = countVisualMarks;
    process->markType = markVisualType;
    searchGo = MakeSearch("StealAVehicleTask", std::move(process));
    StartDialog(DialogData);
}

void StealAVehicleTask::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

void StealAVehicleTask::GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    if (VehicleMatches(vehicle, SpecificVehicleName, VehicleType)) Next();
}

// --- counter --------------------------------------------------------------------------------------------------

void CounterTask::Init(Qwest* qwest) {
    BaseTask::Init(qwest);
    // This is the one place where the count is reset. TaskStart runs once per round and must find
    // the rounds before it still counted.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    ++checkedCount;
    // With TaskChecksCount at 3, the first two starts play the dialog and send the quest to
    // ReturnTask, and the third moves on. A count of 0 or 1 moves on at the first start, without
    // the dialog.
    if (checkedCount < TaskChecksCount) {
        StartDialog(DialogData);
        if (CurrentQwest) CurrentQwest->MoveToTask(ReturnTask);
        return;
    }
    Next();
}

// --- teleport -------------------------------------------------------------------------------------------------

void TeleportPlayerToPositionTask::TaskStart() {
    StartDialog(DialogData);
    if (!PlayerInteractionsManager::HasInstance()) return;
    // The task is done only when the teleport reports success.
    if (PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(targetPosition, targetRotarion)) Next();
}

// --- massacre -------------------------------------------------------------------------------------------------

void MassacreTask::TaskStart() {
    auto* players = Character::CharacterController::PlayerManager::Instance();
    // Without the default hero nothing is set up, and counting_ stays false to tell Finished that
    // there is nothing to undo.
    if (!players || !players->PlayerIsDefault()) return;
    counting_ = true;
    StartDialog(DialogData);
    // While this flag is set, tapping a row in the quest panel does not change the marked quest.
    if (GameEventManager* hub = Hub()) hub->MassacreTaskActive = true;
    EquipQuestWeapon();
    // The handler holds this task, so its handle is kept for Finished to remove it.
    kills_ = Character::Extras::EntityManager::Instance().PlayerKillEvent +=
        [this](HitEntity* victim) { CheckForComplite(victim); };
    auto process = std::make_shared<SearchProcess<HitEntity>>();
    process->countMarks = MarksCount;
    process->markType = MarksTypeNPC;
    searchGo = MakeSearch("MassacreTask", std::move(process));
}

void MassacreTask::CheckForComplite(HitEntity* victim) {
    // Vehicles can arrive here as victims too, and they do not count towards the massacre.
    if (!victim || dynamic_cast<Vehicle::VehicleStatus*>(victim)) return;
    ++currVictimsCount;
    // The kill is counted before the check: with 10 required, the ninth returns here and the tenth
    // goes on.
    if (currVictimsCount < RequiredVictimsCount) return;
    Next();
    // Runs only when the required kills are reached. A massacre that ends in another way does not
    // calm the city.
    CalmTheCity();
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    // Only a massacre that was set up has a flag, a weapon, a handler and a search to undo.
    // Clearing counting_ keeps a second call from undoing them again.
    if (!counting_) return;
    counting_ = false;
    if (GameEventManager* hub = Hub()) hub->MassacreTaskActive = false;
    RestoreWeapon();
    currVictimsCount = 0;
    Character::Extras::EntityManager::Instance().PlayerKillEvent -= kills_;
    DestroySearch(searchGo);
}

namespace {

// Null when the item found is not a weapon, and also when no item is found.
Items::GameItemWeapon* WeaponItem(int id) { return dynamic_cast<Items::GameItemWeapon*>(UniversalReward::FindItem(id)); }

Weapons::WeaponController* DefaultHeroWeapons() {
    auto* players = Character::CharacterController::PlayerManager::Instance();
    return players ? players->DefaultWeaponController() : nullptr;
}

}  // namespace

// The quest's weapon goes into the first slot of its kind for the task's length; the slot's own item comes back
// at the end. The set is locked so the hero keeps it in hand.
void MassacreTask::EquipQuestWeapon() {
    // A slot of -1 means that the hero's weapons were not touched. It stays so on every early
    // return below, and RestoreWeapon then leaves the set alone.
    weaponSlot_ = -1;
    Items::GameItemWeapon* item = WeaponItem(WeaponItemID);
    Weapons::WeaponController* weapons = DefaultHeroWeapons();
    if (!item || !item->Weapon.Get() || !weapons) return;
    const int slot = weapons->WeaponSet.FirstSlotOfType(Weapons::WeaponController::GetTargetSlot(item->Weapon.Get()));
    if (slot < 0) {
        Engine::Log::Warning("MassacreTask: the hero has no slot for weapon {}", WeaponItemID);
        return;
    }
    const int previous = weapons->EquipWeapon(item, slot, true);
    // A set already locked refuses the weapon; the slot then keeps the hero's own and is left alone at the end.
    if (previous < 0) {
        Engine::Log::Warning("MassacreTask: the hero's weapon set is locked, weapon {} not equipped", WeaponItemID);
        return;
    }
    // EquipWeapon returned the id of the item that was in the slot; RestoreWeapon looks the weapon
    // up again by this id.
    defaultWeaponID = previous;
    // The slot is chosen while the set is still open, and the lock then holds that choice.
    weapons->ChooseSlot(slot);
    weapons->LockWeponSet();
    // Set last, so a valid slot number means that the weapon was equipped and the set locked by
    // this task.
    weaponSlot_ = slot;
}

void MassacreTask::RestoreWeapon() {
    const int slot = weaponSlot_;
    // Cleared before any exit, so a second call finds nothing to restore.
    weaponSlot_ = -1;
    Weapons::WeaponController* weapons = DefaultHeroWeapons();
    if (slot < 0 || !weapons) return;
    // The unlocking has to come first, since a locked set refuses a weapon and the hero's own
    // could not go back in.
    weapons->UnlockWeponSet();
    weapons->UnEquipWeapon(slot);
    // If the remembered id names no weapon, the slot is left empty.
    if (Items::GameItemWeapon* previous = WeaponItem(defaultWeaponID)) weapons->EquipWeapon(previous, slot, false);
}

// The massacre's crimes are forgiven: the police stand at neutral, their officers go back to their rounds, and
// the bodies more than 100 m from the hero are taken away.
void MassacreTask::CalmTheCity() {
    if (Character::CharacterController::FactionsManager::HasInstance())
        Character::CharacterController::FactionsManager::Instance().ChangePlayerRelations(
            Character::CharacterController::Faction::Police, Character::CharacterController::Relations::Neutral);
    if (Traffic::TrafficManager* traffic = Traffic::TrafficManager::TryInstance()) traffic->CalmDownCops();
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player() : nullptr;
    if (hero) Character::Extras::EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(hero->transform()->position(), 100.0f);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

// --- combo ----------------------------------------------------------------------------------------------------

void ComboTask::TaskStart() {
    StartDialog(DialogData);
    ::Game::Weapons::ComboManager* combos = ::Game::Weapons::ComboManager::Instance();
    // Kept as a link so that Finished removes the handler from the manager it was added to, if
    // that one still exists.
    combos_ = combos;
    if (!combos) return;
    auto handler = [this](const ::Game::Weapons::ComboManager::ComboInfo& combo) { CheckForComplite(combo); };
    // The same handler goes to one of two events, and one handle remembers it in both cases.
    subscription_ = WeaponDependent ? (combos->WeaponComboEvent += handler) : (combos->OverallComboEvent += handler);
}

void ComboTask::CheckForComplite(const ::Game::Weapons::ComboManager::ComboInfo& combo) {
    ::Game::Weapons::ComboManager* combos = combos_.Get();
    // A combo with the wrong weapon clears the meter and does not count. When the task does not
    // depend on a weapon, or asks for Any, this check lets all weapons through.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && combo.WeaponNameInList != RequiredWeapon) {
        if (combos) combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (combos) combos->UpdateComboMeter(combo.ComboMultiplier, boost::describe::enum_to_string(combo.WeaponNameInList, ""), false);
    // Only a new best changes the progress. With 5 required and a best of 3, another X3 does
    // nothing, X4 raises the best to 4, and X5 after that completes the task.
    if (combo.ComboMultiplier > maxComboAchieved) {
        maxComboAchieved = combo.ComboMultiplier;
        if (maxComboAchieved == RequiredComboCount) Next();
    }
}

void ComboTask::Finished() {
    BaseTask::Finished();
    if (::Game::Weapons::ComboManager* combos = combos_.Get()) {
        // The handle is taken off both events, so nothing here depends on which one TaskStart
        // chose.
        combos->WeaponComboEvent -= subscription_;
        combos->OverallComboEvent -= subscription_;
        combos->UpdateComboMeter(0, "", true);
    }
    combos_ = nullptr;
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, boost::describe::enum_to_string(RequiredWeapon, ""),
                       maxComboAchieved, RequiredComboCount);
}

// --- collect items ------------------------------------------------------------------------------------------

void CollectItemsTask::TaskStart() {
    // One object carries two searches, one for the pickups lying about and one for the NPCs whose
    // deaths drop them, so a single DestroySearch ends both.
    Engine::GameObject* search = Engine::GameObject::Create("SearchProcessing_CollectItemsTask");
    auto* pickups = search->AddComponent<SearchProcessing>();
    auto pickupSearch = std::make_shared<SearchProcess<PickUps::QuestPickUp>>(
        [kind = PickupType](PickUps::QuestPickUp* pickup) { return pickup->type == kind; });
    pickupSearch->countMarks = MarksCount;
    pickupSearch->markType = MarksTypePickUp;
    pickups->process = pickupSearch;
    pickups->Init();
    auto* targets = search->AddComponent<SearchProcessing>();
    auto npcSearch = std::make_shared<SearchProcess<::HumanoidStatusNPC>>(
        [faction = TargetFaction](::HumanoidStatusNPC* npc) { return npc->Faction == faction; });
    npcSearch->countMarks = MarksCount;
    npcSearch->markType = MarksTypeNPC;
    targets->process = npcSearch;
    targets->Init();
    searchGo = search;
    StartDialog(DialogData);
    // Each start of the task begins again from zero.
    itemsCollected = 0;
}

void CollectItemsTask::NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction, HitEntity*, HitEntity*) {
    GameEventManager* hub = Hub();
    // Who did the killing is not looked at: the death of a member of the target faction is enough
    // to drop an item.
    if (npcFaction != TargetFaction || !hub) return;
    PickUps::QuestPickUp* prefab = nullptr;
    for (const auto& ref : hub->questPickUps) {
        if (ref && ref->type == PickupType) {
            prefab = ref.Get();
            break;
        }
    }
    if (!prefab) return;
    PoolManager& pools = PoolManager::Instance();
    PickUps::QuestPickUp* pickup = pools.GetFromPool(prefab);
    if (!pickup) return;
    Engine::Ref<PickUps::QuestPickUp> link = pickup;
    // The hook runs before the pickup goes back to the pool, so it is wound down whichever way it
    // returns. It holds a link and not a bare pointer, as the pickup may have been destroyed by
    // then.
    pools.AddBeforeReturnEvent(pickup, [link](Engine::GameObject*) {
        if (PickUps::QuestPickUp* p = link.Get()) p->DeInit();
    });
    pickup->transform()->SetParent(hub->transform());
    // Ties the pickup to this task, so that PickedQwestItemEvent can tell it from another task's
    // pickup of the same type.
    pickup->RelatedTask = this;
    // Somewhere within a metre of the body, a metre up.
    static std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float angle = unit(random) * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads the drops evenly over the disc. A draw of 0.25 gives 0.5 m, so a
    // quarter of the drops land within half the radius, which is a quarter of the area. Without it
    // they would crowd around the body.
    const float reach = std::sqrt(unit(random));
    pickup->transform()->SetPosition(position + Engine::Vector3(std::cos(angle) * reach, 1.0f, std::sin(angle) * reach));
}

void CollectItemsTask::PickedQwestItemEvent(const Engine::Vector3&, QwestPickupType pickupType, BaseTask* relatedTask) {
    if (relatedTask != this || pickupType != PickupType) return;
    // The item is counted before the comparison: with 5 to collect, the fifth one completes the
    // task.
    if (++itemsCollected >= InitialCountToCollect) Next();
}

// Death costs the hero the items counted so far, but the task itself goes on.
void CollectItemsTask::PlayerDeadEvent(DethType) { itemsCollected = 0; }

void CollectItemsTask::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

// --- buy an item ----------------------------------------------------------------------------------------------

void BuyGameItemTask::TaskStart() {
    StartDialog(DialogData);
    Items::GameItem* item = UniversalReward::FindItem(ItemID);
    targetItem = item;
    ShopManager* shop = ShopManager::Instance();
    // An item that can be owned once and is already bought could not be bought again, so the task
    // passes at once, before money is given or buttons are highlighted. With a MaxAmount other
    // than 1, a new purchase is needed even if the hero already has one.
    if (item && shop && shop->BoughtAlredy(item) && item->ShopVariables.MaxAmount == 1) {
        Next();
        return;
    }
    UniversalReward::GiveMoney(AddMoneyBeforeStartTask, InGems);
    if (auto* highlights = Game::Shop::UIHighlightsManager::Instance()) {
        highlights->SetTargetItem(item);
        highlights->ActivateShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::BuyItemEvent(Items::GameItem* item) {
    // Compared by id and not by pointer, so another object for the same item also counts.
    if (!item || item->ID != ItemID) return;
    if (auto* highlights = Game::Shop::UIHighlightsManager::Instance()) highlights->ActivateShopButtonsHighlights(false);
    Next();
}

void BuyGameItemTask::Finished() {
    if (auto* highlights = Game::Shop::UIHighlightsManager::Instance()) {
        // A purchase has already turned these off, but the task can also end without one.
        highlights->ActivateShopButtonsHighlights(false);
        highlights->SetTargetItem(nullptr);
        highlights->ActivateExitShopButtonsHighlights(true);
    }
    BaseTask::Finished();
}

// --- arena tutorial -------------------------------------------------------------------------------------------

void ArenaTutorialTask::TaskStart() {
    subscription_ = ArenaTutorial::OnChangeState += [this](ArenaTutorial::TutorialState state) {
        if (state != State) return;
        // Unsubscribes before moving on, so a further state change set off by Next does not call
        // this handler again.
        ArenaTutorial::OnChangeState -= subscription_;
        Next();
    };
}

void ArenaTutorialTask::Finished() {
    ArenaTutorial::OnChangeState -= subscription_;
    // If the awaited state was not reached, the tutorial is put back to None. If it was reached,
    // it stays there for whatever follows.
    if (ArenaTutorial::State() != State) ArenaTutorial::SetState(ArenaTutorial::TutorialState::None);
    BaseTask::Finished();
}

// --- enter the arena -------------------------------------------------------------------------------------------

void EnterArenaTask::TaskStart() {
    StartDialog(DialogData);
    GameEventManager* hub = Hub();
    if (QwestPoint* marker = TakeMarker(hub ? hub->QwestPointPrefab.Get() : nullptr, *this, point, HighlightPoint)) {
        const float scale = AdditionalPointRadius + 1.0f;
        marker->transform()->SetLocalScale({scale, scale, scale});
    }
    rooms_ = Doors::ClosedRoom::OnChangeCurrent() += [this](Doors::ClosedRoom* room) {
        // A change to no room is ignored; the first change to an actual room counts as entering.
        if (!room) return;
        // The marker stays where it is: the arena took the hero in.
        if (QwestPoint* marker = point.Get()) marker->Task = nullptr;
        // With the link empty, Finished does not return the marker to the pool.
        point = nullptr;
        Doors::ClosedRoom::OnChangeCurrent() -= rooms_;
        // Set before Next, so a tutorial task started by that call subscribes after this change
        // and does not take it for its own.
        ArenaTutorial::SetState(ArenaTutorial::TutorialState::ClickTutorial);
        Next();
    };
}

void EnterArenaTask::Finished() {
    ReturnMarker(point);
    Doors::ClosedRoom::OnChangeCurrent() -= rooms_;
    BaseTask::Finished();
}

// --- race -----------------------------------------------------------------------------------------------------

namespace {

// Turns the error raised by Instance into null, so the race handlers can carry on without a
// manager.
Game::Missions::RaceManager* RaceManagerOrNull() {
    try {
        return &Game::Missions::RaceManager::Instance();
    } catch (const Engine::Error&) {
        return nullptr;
    }
}

bool IsPlayerRaceCar(const Vehicle::DrivableVehicle* vehicle) {
    return vehicle && vehicle->gameObject()->CompareTag(Game::Missions::RaceUtils::PlayerRacer);
}

}  // namespace

void RaceTask::TaskStart() {
    StartDialog(DialogData);
    // Drops the handlers of an earlier start, as otherwise a task started twice would react twice
    // to each event.
    Unsubscribe();
    raceState = RaceState::BeforeStart;
    playerPlace = 0;
    raceStateChanged_ = Game::Missions::RaceManager::OnRaceStateChanged.Add([this](RaceState state) { CheckForComplete(state); });
    racerFinished_ = Game::Missions::ResultTableInfoPanel::OnRacerFinished.Add(
        [this](int opponentPlace, int place) { CheckForLose(opponentPlace, place); });
    try {
        Game::Missions::QuestToRaceAdapter::Instance().InitQuest(RaceNumber, CurrentQwest);
    } catch (const Engine::Error& e) {
        // An error from the adapter goes no further than the log: the task stays current with its
        // handlers in place.
        Engine::Log::Error("RaceTask: race {} is not offered: {}", RaceNumber, e.what());
    }
}

void RaceTask::CheckForLose(int opponentPlace, int place) {
    playerPlace = place;
    const Game::Missions::RaceManager* manager = RaceManagerOrNull();
    const Game::Missions::Race* race = manager ? manager->GetCurrentRace() : nullptr;
    // A place of 0 means that the hero has not finished yet. With 3 as the lowest winning place,
    // an opponent coming in second changes nothing, but one coming in third while the hero still
    // races takes the last winning place and fails the quest.
    if (playerPlace > 0 || !race || opponentPlace != race->GetMinPlaceForWin()) return;
    if (GameEventManager* hub = Hub(); hub && CurrentQwest) hub->QwestFailed(CurrentQwest);
}

void RaceTask::CheckForComplete(RaceState state) {
    raceState = state;
    if (state != RaceState::Finish) return;
    const Game::Missions::RaceManager* manager = RaceManagerOrNull();
    const Game::Missions::Race* race = manager ? manager->GetCurrentRace() : nullptr;
    // Places count from 1 and rewards from 0, so place 2 takes reward 1. Place 0 gives -1, which
    // is refused below just like a place beyond the last reward.
    const int index = playerPlace - 1;
    if (race && CurrentQwest && index >= 0 && index < static_cast<int>(race->GetRewards().size())) {
        CurrentQwest->Rewards = std::make_shared<UniversalReward>(race->GetRewards()[static_cast<std::size_t>(index)]);
    } else {
        Engine::Log::Error("RaceTask: no reward for place {} of race {}", playerPlace, RaceNumber);
        // An empty reward takes the place of the quest's current one, so a reward set earlier is
        // not paid for this result.
        if (CurrentQwest) CurrentQwest->Rewards = std::make_shared<UniversalReward>();
    }
    Next();
}

// Leaving the race car starts a countdown on the quest and a search that marks the car, so the
// hero can find it again. GetIntoVehicleEvent undoes both when he is back in; other vehicles are
// ignored in both handlers.
void RaceTask::GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    if (!IsPlayerRaceCar(vehicle)) return;
    if (QwestTimerManager* timer = QwestTimerManager::TryInstance(); timer && CurrentQwest) {
        timer->StartCountdown(OutOfCarSeconds, CurrentQwest);
    }
    const Game::Missions::RaceManager* manager = RaceManagerOrNull();
    const Game::Missions::Race* race = manager ? manager->GetCurrentRace() : nullptr;
    auto process = std::make_shared<SearchProcess<Vehicle::DrivableVehicle>>(
        [](Vehicle::DrivableVehicle* car) { return IsPlayerRaceCar(car); });
    process->countMarks = 1;
    process->markType = race ? race->GetMarksType() : std::string();
    // An earlier search has to go before its link is overwritten, or its object would stay in the
    // scene with nothing left to destroy it.
    DestroySearch(searchGo);
    searchGo = MakeSearch("RaceTask", std::move(process));
}

void RaceTask::GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    if (!IsPlayerRaceCar(vehicle)) return;
    DestroySearch(searchGo);
    EndOutOfCarCountdown();
}

void RaceTask::PlayerDeadEvent(DethType) {
    // Ended before the quest fails, so the countdown does not run on for a quest that is already
    // over.
    EndOutOfCarCountdown();
    if (GameEventManager* hub = Hub(); hub && CurrentQwest) hub->QwestFailed(CurrentQwest);
}

// Only the countdown this task started: another timed quest's is not ours to end.
void RaceTask::EndOutOfCarCountdown() {
    if (QwestTimerManager* timer = QwestTimerManager::TryInstance(); timer && CurrentQwest) timer->QwestCanceled(CurrentQwest);
}

// Drops the search, the countdown and the handlers as Finished does, but leaves the race manager
// as it is.
void RaceTask::Cancel() {
    BaseTask::Cancel();
    DestroySearch(searchGo);
    EndOutOfCarCountdown();
    Unsubscribe();
}

void RaceTask::Finished() {
    BaseTask::Finished();
    DestroySearch(searchGo);
    EndOutOfCarCountdown();
    // raceState holds the last state reported. A race that did not reach Finish is shut down here,
    // while a finished one is left alone.
    if (raceState != RaceState::Finish) {
        if (Game::Missions::RaceManager* manager = RaceManagerOrNull()) manager->DeInit();
    }
    Unsubscribe();
}

void RaceTask::Unsubscribe() {
    Game::Missions::RaceManager::OnRaceStateChanged.Remove(raceStateChanged_);
    Game::Missions::ResultTableInfoPanel::OnRacerFinished.Remove(racerFinished_);
    // Emptied so that a later call does not name the handlers of an earlier start; TaskStart,
    // Cancel and Finished all come through here.
    raceStateChanged_ = {};
    racerFinished_ = {};
}

}  // namespace Game::GlobalComponent::Qwest
