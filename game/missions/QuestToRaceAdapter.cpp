/*
 * Puts a quest's race offer to the player and turns the answer into a race or a timed withdrawal
 * of the quest. A "no" and a race refused by InitRace both end in Timer, which cancels the quest,
 * waits and then lifts the cancellation.
 */
#include "game/missions/QuestToRaceAdapter.h"

#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/RaceManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Game::Missions {

QuestToRaceAdapter& QuestToRaceAdapter::Instance() {
    QuestToRaceAdapter* adapter = instance.Get();
    if (!adapter) throw Engine::Error("QuestToRaceAdapter is not initialized");
    return *adapter;
}

void QuestToRaceAdapter::Awake() { instance = this; }

void QuestToRaceAdapter::OnDestroy() {
    // The slot is cleared only while it still holds this adapter, so one that woke later stays
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

void QuestToRaceAdapter::InitQuest(int raceNumber, Qwest* qwest) { StartRoutine(StartUniversalYesNoPanel(raceNumber, qwest)); }

Engine::Routine QuestToRaceAdapter::StartUniversalYesNoPanel(int raceNumber, Qwest* qwest) {
    co_await Engine::WaitSeconds(0.1);
    auto* dialog = Game::UI::UniversalYesNoPanel::Instance();
    if (!dialog) {
        Engine::Log::Error("QuestToRaceAdapter: no yes/no dialog in the scene, race {} is not offered", raceNumber);
        co_return;
    }
    // Both callbacks keep qwest as a plain pointer, and Timer holds it across its wait, so the
    // quest has to outlive the dialog and the delay.
    dialog->DisplayOffer(
        std::nullopt, displayText, [this, raceNumber, qwest] {
            // Race data that cannot run is refused: the quest goes back on the map as if declined.
            if (!RaceManager::Instance().InitRace(raceNumber)) StartRoutine(Timer(delayTime, qwest));
        },
        [this, qwest] { StartRoutine(Timer(delayTime, qwest)); }, false, false);
}

Engine::Routine QuestToRaceAdapter::Timer(int sec, Qwest* qwest) {
    auto& hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    hub.QwestCancel(qwest);
    co_await Engine::WaitSeconds(sec);
    Game::GlobalComponent::Qwest::GameEventManager::Instance().ResetQwestCancel(qwest);
}

}  // namespace Game::Missions
