/*
 * Shows the race on screen: countdown, place, lap and result table. The state event of RaceManager
 * drives OnRaceStateChanged, which stores the state and switches the views; Update then refreshes
 * the two labels, which change only in the Race state. At the finish the table is filled up from
 * the standings of RacePositionController. Start subscribes and OnDestroy unsubscribes, so the
 * handler does not outlive the object it captures.
 */
#include "game/missions/UiRaceManager.h"

#include "game/missions/RaceManager.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/ResultTableInfoPanel.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/OutOfRangeError.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Game::Missions {

namespace {
Engine::Ref<UiRaceManager> g_instance;

// When the manager cannot be had, one lap is assumed, which leaves the lap display untouched.
int RaceLaps() {
    try {
        return RaceManager::Instance().GetLaps();
    } catch (const Engine::Error&) {
        return 1;
    }
}
}  // namespace

// Throws when no instance is registered; TryInstance returns null instead, for callers that can do
// without the race display.
UiRaceManager& UiRaceManager::Instance() {
    UiRaceManager* ui = g_instance.Get();
    if (!ui) throw Engine::Error("UiRaceManager is not initialized");
    return *ui;
}

UiRaceManager* UiRaceManager::TryInstance() { return g_instance.Get(); }

void UiRaceManager::Awake() { g_instance = this; }

void UiRaceManager::Start() {
    raceStateSubscription_ = RaceManager::OnRaceStateChanged.Add([this](RaceState state) { OnRaceStateChanged(state); });
}

void UiRaceManager::OnDestroy() {
    RaceManager::OnRaceStateChanged.Remove(raceStateSubscription_);
    // Cleared only while it still points here, so an old object destroyed after a new one has
    // woken does not unregister the new one.
    if (g_instance.Get() == this) g_instance = nullptr;
}

void UiRaceManager::Update() {
    RefreshPosition();
    RefreshLapNumber();
}

void UiRaceManager::OnRaceStateChanged(RaceState state) {
    raceState = state;
    ResultTableInfoPanel* table = resultTableInfoPanelView.Get();
    switch (state) {
        case RaceState::BeforeStart:
            ActivateRaceUiElements(false);
            if (table) {
                table->gameObject()->SetActive(false);
                table->ClearResultTable();
            }
            break;
        case RaceState::Start:
            StartRoutine(CountDown());
            break;
        case RaceState::Race:
            ActivateRaceUiElements(true);
            if (table) table->ClearResultTable();
            break;
        case RaceState::Finish:
            ActivateRaceUiElements(false);
            if (table) table->gameObject()->SetActive(true);
            Finish();
            break;
        default:
            throw Engine::OutOfRangeError("Unsupported type of RaceState (raceState)");
    }
}

void UiRaceManager::AddItemToResultTable(std::shared_ptr<Racer> racer, bool isPlayer) {
    if (ResultTableInfoPanel* table = resultTableInfoPanelView.Get()) table->AddRaceItem(std::move(racer), isPlayer);
}

void UiRaceManager::ActivateRaceUiElements(bool value) {
    if (Engine::UI::Text* place = racePositionView.Get()) place->gameObject()->SetActive(value);
    // A one-lap race leaves the lap display as the scene has it.
    if (RaceLaps() > 1) {
        if (Engine::UI::Text* lap = lapNumberView.Get()) lap->gameObject()->SetActive(value);
    }
}

Engine::Routine UiRaceManager::CountDown() {
    if (Engine::Animator* animator = countdown.Get()) animator->SetBool("StartCountdown", true);
    // The flag stays on for the clip's length plus one second: a 3-second clip gives 4. Without a
    // clip only the one second remains.
    co_await Engine::WaitSeconds(animationCountdown ? animationCountdown->length() : 0.0);
    co_await Engine::WaitSeconds(1.0);
    if (Engine::Animator* animator = countdown.Get()) animator->SetBool("StartCountdown", false);
}

void UiRaceManager::Finish() {
    ResultTableInfoPanel* table = resultTableInfoPanelView.Get();
    const RacePositionController* standings = RacePositionController::Instance();
    if (!table || !standings) return;
    // A copy: the callbacks of each row may reach the table.
    const auto order = standings->GetRaceTable();
    // Starts at the table's own position, so earlier places are not added again: with five racers
    // and a position of 2, indexes 2, 3 and 4 are added. A negative position counts as 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(table->GetItemPosition(), 0)); i < order.size(); ++i) {
        table->AddRaceItem(order[i], false);
    }
}

void UiRaceManager::RefreshPosition() {
    if (raceState != RaceState::Race) return;
    Engine::UI::Text* place = racePositionView.Get();
    const RacePositionController* standings = RacePositionController::Instance();
    if (!place || !standings) return;
    const int index = standings->GetIndexOfItem(standings->GetPlayerRacer().get());
    // The index counts from 0, so index 2 among six racers shows as 3/6.
    place->SetText(std::to_string(index + 1) + "/" + std::to_string(standings->GetRaceTable().size()));
}

void UiRaceManager::RefreshLapNumber() {
    if (raceState != RaceState::Race) return;
    Engine::UI::Text* lap = lapNumberView.Get();
    if (!lap) return;
    const RaceManager* manager = nullptr;
    try {
        manager = &RaceManager::Instance();
    } catch (const Engine::Error&) {
        return;
    }
    if (manager->GetLaps() <= 1) return;
    // Laps are counted from 0 as well: current lap 0 of 3 reads LAP 1/3.
    lap->SetText("LAP " + std::to_string(manager->GetCurrentLap() + 1) + "/" + std::to_string(manager->GetLaps()));
}

}  // namespace Game::Missions
