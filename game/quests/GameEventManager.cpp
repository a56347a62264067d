/*
 * Moves quests between lists: the table owns them, the available list holds the offered ones and
 * the active list the started ones. Loading offers the quests that are open by the profile,
 * StartQwest moves one from available to active, and resolving, failing or cancelling takes it out
 * again. Each of these exits then moves the mark and refreshes the arrow, in that order. Events
 * enter through GameEvent, which walks copies of the active quests and achievements. Achievement
 * progress is saved on pause, on quit and on two UI events.
 */
#include "game/quests/GameEventManager.h"

#include "game/economy/Achievement.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/QuestPickUp.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestLog.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTimerManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>

using Game::Items::Achievement;
using Game::UI::UIMarkManager;

using Game::Character::CharacterController::HitEntity;

namespace Game::GlobalComponent::Qwest {

namespace {

Engine::Ref<GameEventManager> g_instance;

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Event is left out of the list on purpose of its initializer: the default in the class then
// builds a new dispatcher bound to this copy, where a copied pointer would still serve the other
// hub.
GameEventManager::GameEventManager(const GameEventManager& other)
    : Engine::Behaviour(other),
      MapMarksListTransform(other.MapMarksListTransform),
      MMMark(other.MMMark),
      questPickUps(other.questPickUps),
      QwestStartPrefab(other.QwestStartPrefab),
      QwestPointPrefab(other.QwestPointPrefab),
      QwestVehiclePointPrefab(other.QwestVehiclePointPrefab),
      AchievmentsReset(other.AchievmentsReset),
      QuestTable(other.QuestTable) {}

// Throws instead of returning null, so code that may run in a scene without a hub has to ask
// HasInstance first.
GameEventManager& GameEventManager::Instance() {
    GameEventManager* hub = g_instance.Get();
    if (!hub) throw Engine::Error("GameEventManager is not initialized");
    return *hub;
}

bool GameEventManager::HasInstance() { return g_instance.Get() != nullptr; }

void GameEventManager::Awake() {
    // A second hub stops here: it neither replaces the registered one nor subscribes, so its
    // subscribedTo_ stays empty.
    if (g_instance.Get()) return;
    g_instance = this;
    if (UI::UIGameController* ui = UI::UIGameController::Instance()) {
        // Remembered because the handlers capture this hub: OnDestroy must take them off the same
        // UI object they were added to.
        subscribedTo_ = ui;
        onExit_ = ui->OnExitInMenu += [this] { SaveAchievements(); };
        onPause_ = ui->OnPausePanelOpen += [this] { SaveAchievements(); };
    }
}

void GameEventManager::Start() {
    LoadQwests();
    InitAchievements();
}

void GameEventManager::OnDestroy() {
    if (UI::UIGameController* ui = subscribedTo_.Get()) {
        ui->OnExitInMenu -= onExit_;
        ui->OnPausePanelOpen -= onPause_;
    }
    // Only the registered hub clears the entry; destroying a second one leaves the first in place.
    if (g_instance == this) g_instance = nullptr;
}

void GameEventManager::OnApplicationPause(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::OnApplicationQuit() { SaveAchievements(); }

void GameEventManager::LoadQwests() {
    if (QuestTable) {
        for (auto& qwest : QuestTable()) {
            if (qwest) allQwests.push_back(std::move(qwest));
        }
    }
    const QwestProfile::Status done = QwestProfile::QwestStatus();
    for (const auto& qwest : allQwests) {
        // Only the presence of the name counts, not the value stored with it.
        if (done.contains(qwest->Name)) continue;
        // A follow-up waits for its parent: on a fresh profile only the quests without a parent
        // are offered, and once the parent's name is recorded the next load offers its children
        // instead.
        if (qwest->ParentQwest && !done.contains(qwest->ParentQwest->Name)) continue;
        PlaceQuestOnMap(qwest.get());
    }
}

void GameEventManager::InitAchievements() {
    activeAchievements.clear();
    allAchievements.clear();
    for (::Achievement* achievement : gameObject()->GetComponentsInChildren<::Achievement>(true)) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    // With the reset flag on, the state present after Init is saved before the load, so the load
    // does not start from the earlier progress.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    for (::Achievement* achievement : allAchievements) {
        // Must follow the load, which can change isDone. Finished achievements get no more events
        // but stay in allAchievements, so they are still saved.
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
    }
}

void GameEventManager::SaveAchievements() {
    for (::Achievement* achievement : allAchievements) achievement->SaveAchiev();
    if (auto* collections = Game::GlobalComponent::CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

void GameEventManager::LoadAchievements() {
    for (::Achievement* achievement : allAchievements) achievement->LoadAchiev();
}

bool GameEventManager::IsActive(const Qwest* qwest) const { return Contains(ActiveQwests, qwest); }
bool GameEventManager::IsAvailable(const Qwest* qwest) const { return Contains(availableQwests, qwest); }

Qwest* GameEventManager::FindQwest(const std::string& name) const {
    for (const auto& qwest : allQwests) {
        if (qwest->Name == name) return qwest.get();
    }
    return nullptr;
}

// Removes the first match and does nothing when there is none. The others keep their order, which
// MoveMark relies on when it takes the front.
void GameEventManager::Forget(std::vector<Qwest*>& list, const Qwest* qwest) {
    auto it = std::find(list.begin(), list.end(), qwest);
    if (it != list.end()) list.erase(it);
}

void GameEventManager::PlaceQuestOnMap(Qwest* qwest) {
    if (!qwest) return;
    // Listed before the marker is made, so a quest without a marker still counts as available and
    // can be started by code.
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(Qwest* qwest) {
    QwestStart* prefab = QwestStartPrefab.Get();
    if (!prefab) {
        Engine::Log::Warning("GameEventManager: no start marker template, quest \"{}\" has no marker", qwest->Name);
        return;
    }
    PoolManager& pools = PoolManager::Instance();
    QwestStart* marker = pools.GetFromPool(prefab);
    if (!marker) return;
    Engine::Ref<QwestStart> link = marker;
    // Pooled markers are reused, so the quest link is cleared on return; otherwise a recycled
    // marker could still carry the last quest. The callback holds a Ref, not a bare pointer, and
    // checks it before use.
    pools.AddBeforeReturnEvent(marker, [link](Engine::GameObject*) {
        if (QwestStart* start = link.Get()) start->Qwest = nullptr;
    });
    marker->Qwest = qwest;
    marker->transform()->SetParent(transform());
    marker->transform()->SetPosition(qwest->StartPosition);
    // The extra radius is added to a base size of 1: 0 gives scale 1, and 2 gives scale 3.
    const float scale = qwest->AdditionalStartPointRadius + 1.0f;
    marker->transform()->SetLocalScale({scale, scale, scale});
}

void GameEventManager::StartQwest(Qwest* qwest) {
    if (CurrentTimeQwest || !IsAvailable(qwest)) return;
    // Both list changes must come before Init, which may resolve the quest at once. Added later, a
    // resolved quest would remain active; forgotten later, a repeatable quest would lose the new
    // offer that QwestResolved has just made.
    ActiveQwests.push_back(qwest);
    Forget(availableQwests, qwest);
    qwest->Init();
    // A quest whose first task completed at once was resolved inside Init: it neither takes the mark nor
    // stands as the running timed quest.
    if (!IsActive(qwest)) return;
    MarkedQwest = qwest;
    RefreshQwestArrow();
    if (qwest->IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        if (Game::UI::BackgroundMusic* music = Game::UI::BackgroundMusic::Instance()) music->PlayTimeQuestClip();
    }
}

void GameEventManager::StopTimeQwest(const Qwest* qwest) {
    // The exits call this for whichever quest is leaving; unless it is the timed one, the running
    // timed quest and its music go on.
    if (!CurrentTimeQwest || CurrentTimeQwest != qwest) return;
    CurrentTimeQwest = nullptr;
    if (Game::UI::BackgroundMusic* music = Game::UI::BackgroundMusic::Instance()) music->StopTimeQuestClip();
}

void GameEventManager::MoveMark(const Qwest* leaving) {
    // Call after Forget, or the leaving quest could be picked again. With A, B and C active and A
    // marked, A's exit marks B; when B leaves instead, the mark stays on A.
    if (MarkedQwest != leaving) return;
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
}

void GameEventManager::QwestResolved(Qwest* qwest) {
    // The whole call is dropped while another quest is timed: the quest stays active and nothing
    // is recorded or offered.
    if (CurrentTimeQwest && CurrentTimeQwest != qwest) return;
    StopTimeQwest(qwest);
    nextQuests.clear();
    Forget(ActiveQwests, qwest);
    // A repeatable quest is offered again itself; it is not recorded as done, and its children are
    // not offered.
    if (qwest->RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        QwestProfile::Status done = QwestProfile::QwestStatus();
        if (!done.contains(qwest->Name)) {
            done[qwest->Name] = true;
            QwestProfile::SetQwestStatus(done);
        }
        for (Qwest* child : qwest->QwestTree) nextQuests.push_back(child);
    }
    // Offers are made from a copy, so the loop does not depend on nextQuests staying unchanged
    // meanwhile.
    const std::vector<Qwest*> offer = nextQuests;
    for (Qwest* next : offer) PlaceQuestOnMap(next);
    MoveMark(qwest);
    RefreshQwestArrow();
}

void GameEventManager::QwestFailed(Qwest* qwest) {
    if (!IsActive(qwest)) return;
    // Failure uses Finished, so by default the task's end dialog is requested here too. It runs
    // while the quest is still in the active list.
    if (BaseTask* task = qwest->GetCurrentTask()) task->Finished();
    Forget(ActiveQwests, qwest);
    MoveMark(qwest);
    RefreshQwestArrow();
    // A failed quest can be tried again at once from a new start marker.
    PlaceQuestOnMap(qwest);
    QwestLog(MessageType::QuestFailed, qwest->QwestTitle);
    if (PointSoundManager* sounds = PointSoundManager::TryInstance()) sounds->PlaySoundAtPoint(Engine::Vector3(), "QwestFailed");
    StopTimeQwest(qwest);
}

void GameEventManager::QwestCancel(Qwest* qwest) {
    if (!IsActive(qwest)) return;
    // Unlike failure, the base Cancel only clears the target, without a dialog. The quest is not
    // offered again here; ResetQwestCancel does that separately.
    if (BaseTask* task = qwest->GetCurrentTask()) task->Cancel();
    Forget(ActiveQwests, qwest);
    MoveMark(qwest);
    RefreshQwestArrow();
    QwestLog(MessageType::QuestItem, qwest->QwestTitle + " canceled");
    StopTimeQwest(qwest);
}

void GameEventManager::RefreshQwestArrow() {
    UIMarkManager* marks = UIMarkManager::Instance();
    if (!marks) return;
    Engine::Transform* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    // The screen arrow needs both a target and the profile's setting; the minimap mark in Update
    // looks at the target alone.
    if (target && QwestProfile::QwestArrow()) {
        marks->TargetStaticMark(target);
        marks->ActivateStaticMark(true);
    } else {
        marks->ActivateStaticMark(false);
    }
}

void GameEventManager::Update() {
    Engine::GameObject* mark = MMMark.Get();
    if (!mark) return;
    if (!mark->activeSelf()) mark->SetActive(true);
    Engine::Transform* target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    // Without a target the mark keeps its last position, and only its icon is hidden.
    if (target) mark->transform()->SetPosition(target->position());
    // The mark's icon is its children.
    for (int i = 0; i < mark->transform()->childCount(); ++i) {
        Engine::GameObject* icon = mark->transform()->GetChild(i)->gameObject();
        if (icon->activeSelf() != (target != nullptr)) icon->SetActive(target != nullptr);
    }
}

// --- dispatch ---------------------------------------------------------------------------------------------------

void GameEventManager::GameEvent::ByPass(const std::function<void(BaseTask&)>& action) {
    // A handler can finish, fail or start quests, which would upset a loop over the live list. A
    // quest started meanwhile gets its first event with the next dispatch.
    const std::vector<Qwest*> snapshot = hub_->ActiveQwests;
    for (Qwest* qwest : snapshot) {
        // Checked afresh for each quest: if a handler starts a timed quest midway, the remaining
        // quests of the snapshot are skipped.
        if (hub_->CurrentTimeQwest && hub_->CurrentTimeQwest != qwest) continue;
        if (BaseTask* task = qwest->GetCurrentTask()) action(*task);
    }
}

// The timed-quest rule does not apply here; achievements hear events whichever quest is running.
void GameEventManager::GameEvent::ByByPass(const std::function<void(::Achievement&)>& action) {
    const std::vector<::Achievement*> snapshot = hub_->activeAchievements;
    for (::Achievement* achievement : snapshot) action(*achievement);
}

void GameEventManager::GameEvent::PlayerDeadEvent(DethType dethType) {
    // Tasks hear every death as None; the achievements hear how it happened.
    ByPass([](BaseTask& task) { task.PlayerDeadEvent(DethType::None); });
    ByByPass([dethType](::Achievement& a) { a.PlayerDeadEvent(dethType); });
}

void GameEventManager::GameEvent::NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction, HitEntity* victim,
                                                 HitEntity* killer) {
    // Capturing by reference works because the fan-out runs the action before it returns and does
    // not store it.
    ByPass([&](BaseTask& task) { task.NpcKilledEvent(position, npcFaction, victim, killer); });
    ByByPass([&](::Achievement& a) { a.NpcKilledEvent(position, npcFaction, victim, killer); });
}

void GameEventManager::GameEvent::PickedQwestItemEvent(const Engine::Vector3& position, QwestPickupType pickupType,
                                                       BaseTask* relatedTask) {
    ByPass([&](BaseTask& task) { task.PickedQwestItemEvent(position, pickupType, relatedTask); });
    ByByPass([&](::Achievement& a) { a.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void GameEventManager::GameEvent::PointReachedEvent(const Engine::Vector3& position, BaseTask* reached) {
    ByPass([&](BaseTask& task) { task.PointReachedEvent(position, reached); });
    ByByPass([&](::Achievement& a) { a.PointReachedEvent(position, reached); });
}

void GameEventManager::GameEvent::PointReachedByVehicleEvent(const Engine::Vector3& position, BaseTask* reached,
                                                             Vehicle::DrivableVehicle* vehicle) {
    ByPass([&](BaseTask& task) { task.PointReachedByVehicleEvent(position, reached, vehicle); });
    ByByPass([&](::Achievement& a) { a.PointReachedByVehicleEvent(position, reached, vehicle); });
}

// Getting in or out moves the arrow's anchor (the vehicle or the hero), so the screen arrow is re-aimed.
void GameEventManager::GameEvent::GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    ByPass([&](BaseTask& task) { task.GetIntoVehicleEvent(vehicle); });
    ByByPass([&](::Achievement& a) { a.GetIntoVehicleEvent(vehicle); });
    // Refreshed last, so that the arrow shows the target left after the tasks have reacted.
    hub_->RefreshQwestArrow();
}

void GameEventManager::GameEvent::GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) {
    ByPass([&](BaseTask& task) { task.GetOutVehicleEvent(vehicle); });
    ByByPass([&](::Achievement& a) { a.GetOutVehicleEvent(vehicle); });
    hub_->RefreshQwestArrow();
}

// Tasks are not told of this event, nor of the next three; overriding those handlers in a task has
// no effect through this dispatcher.
void GameEventManager::GameEvent::PickUpCollectionEvent(const std::string& collection) {
    ByByPass([&](::Achievement& a) { a.PickUpCollectionEvent(collection); });
}

void GameEventManager::GameEvent::GetLevelEvent(int level) {
    ByByPass([&](::Achievement& a) { a.GetLevelEvent(level); });
}

void GameEventManager::GameEvent::GetShopEvent() {
    ByByPass([](::Achievement& a) { a.GetShopEvent(); });
}

void GameEventManager::GameEvent::VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) {
    ByByPass([&](::Achievement& a) { a.VehicleDrawingEvent(vehicle); });
}

// IEvent has no such handler, so this cannot be called through the hub's Event pointer; the caller
// needs the GameEvent type.
void GameEventManager::GameEvent::BuyItemEvent(Items::GameItem* item) {
    ByPass([&](BaseTask& task) { task.BuyItemEvent(item); });
}

}  // namespace Game::GlobalComponent::Qwest

namespace {
using Game::GlobalComponent::Qwest::GameEventManager;
// Every death is reported to the quests as a kill; a scene without a quest hub (menus, test rooms) still finishes it.
const Game::GlobalComponent::HookInstaller deathReported(HitEntity::DeathReported, [](HitEntity& victim) {
    if (!GameEventManager::HasInstance()) return;
    auto& hub = GameEventManager::Instance();
    // Event is public and replaceable, so it may be empty. The killer comes from a Ref and can be
    // null, which handlers must allow for.
    if (hub.Event)
        hub.Event->NpcKilledEvent(victim.transform()->position(), victim.Faction, &victim, victim.LastHitOwner.Get());
});
}  // namespace
