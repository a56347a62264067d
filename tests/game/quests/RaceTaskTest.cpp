// The race task of a quest: the offer through the race adapter, the fail when a rival takes the winning place
// first, the place's reward at the finish, the countdown while out of the race car, death, and the race ended
// through DeInit whenever the task ends before the finish.
#include "game/foundation/GameplayUtils.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/QuestToRaceAdapter.h"
#include "game/missions/Race.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RaceTrackPointClick.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/StartGrid.h"
#include "game/quests/QwestTasks.h"
#include "game/vehicles/DrivableVehicle.h"
#include "tests/game/quests/QuestWorld.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace QuestTesting;
using Game::GlobalComponent::Qwest::RaceTask;
using Game::Missions::RaceManager;
using Game::Missions::RaceState;
using Game::Missions::ResultTableInfoPanel;

namespace {

// Takes a quest with a single RaceTask up to the open yes/no dialog, from which each test accepts,
// declines or spoils the race. Racing() accepts and puts the manager straight into the running
// state. The tests then feed in what happens next: finishes through the static OnRacerFinished
// event, vehicle changes and death through hub->Event. The outcome is read from the hub, the race
// state, the timer and the player's money. The race events are static and shared by the tests, so
// TearDown clears them.
class RaceTaskTest : public QuestWorld {
protected:
    void SetUp() override {
        QuestWorld::SetUp();
        dialog = CreateWith<Game::UI::UniversalYesNoPanel>("YesNo");
        dialog->MessageText = CreateObject("Message", dialog->gameObject())->AddComponent<Engine::UI::Text>();
        dialog->Content = Engine::RectTransform::Create("Content");
        // The content starts switched off, so the dialog is not yet on show when the quest begins.
        dialog->Content->gameObject()->SetActive(false);
        CreateWith<Game::Missions::QuestToRaceAdapter>("RaceAdapter");
        manager = CreateWith<RaceManager>("RaceManager");
        GameObject* raceObject = CreateObject("Race0");
        race = raceObject->AddComponent<Game::Missions::Race>();
        race->startPoint = raceObject->transform();
        race->grid = raceObject->AddComponent<Game::Missions::OneLineGrid>();
        auto* track = raceObject->AddComponent<Game::Missions::RaceTrackPointClick>();
        // One node is enough for the manager to accept the race; the refusal test empties this
        // list.
        track->raceNodesList.push_back(CreateObject("Node"));
        race->raceCheckPoints = track;
        race->racers.resize(3);
        race->minPlaceForWin = 1;
        // Rewards are indexed from zero by place: first place pays rewards[0].
        race->rewards.resize(1);
        race->rewards[0].MoneyReward = 900;
        race->marksType = "Car";
        manager->races = {race};

        auto task = std::make_shared<RaceTask>("Win the race");
        // Points to the only entry of manager->races.
        task->RaceNumber = 0;
        // A plain pointer kept for the checks; the task lives as long as the quest holds it.
        raceTask = task.get();
        quest = std::make_shared<Qwest>(std::vector<std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask>>{task});
        quest->Name = "REALRACE";
        quest->QwestTitle = "Street race";
        // Differs from the race's 900, so the finish test can tell a replaced reward from a kept
        // one (5) or a sum (905).
        quest->Rewards->MoneyReward = 5;
        MakeHub({quest});
        Begin(*quest);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // an active quest and an open dialog.
        ASSERT_TRUE(hub->IsActive(quest.get()));
        RunFor(0.12);
        ASSERT_TRUE(dialog->IsShown());
    }
    void TearDown() override {
        // Callbacks left in these static events would outlive the task and be called in the next
        // test.
        RaceManager::OnRaceStateChanged.Clear();
        ResultTableInfoPanel::OnRacerFinished.Clear();
        // Undoes a pause that a test may have left behind.
        Game::GlobalComponent::GameplayUtils::ResumeGame();
        QuestWorld::TearDown();
    }
    // The race as it stands once the countdown is over.
    void Racing() {
        dialog->YesClick();
        Step();
        // The step lets the accepted race begin. Stopping the manager's routines then keeps its
        // own start sequence from changing the state later, so this has to come before the state
        // is set by hand.
        manager->StopAllRoutines();
        manager->SetRaceState(RaceState::Race);
    }
    Game::Vehicle::DrivableVehicle* RaceCar() {
        auto* car = CreateWith<Game::Vehicle::DrivableVehicle>("PlayerCar");
        // The tag marks the hero's race car; leaving a car without it does not start the
        // countdown.
        car->gameObject()->SetTag("PlayerRacer");
        return car;
    }

    Game::UI::UniversalYesNoPanel* dialog = nullptr;
    RaceManager* manager = nullptr;
    Game::Missions::Race* race = nullptr;
    RaceTask* raceTask = nullptr;
    std::shared_ptr<Qwest> quest;
};

TEST_F(RaceTaskTest, DecliningCancelsTheQuestAndItsRaceCallbacks) {
    dialog->NoClick();
    Step();
    EXPECT_FALSE(hub->IsActive(quest.get()));
    // A count of zero means the task has removed its own callbacks, not merely stopped reacting to
    // them.
    EXPECT_EQ(RaceManager::OnRaceStateChanged.count(), 0u);
    EXPECT_EQ(ResultTableInfoPanel::OnRacerFinished.count(), 0u);
    RunFor(10.2);
    EXPECT_TRUE(hub->IsAvailable(quest.get()));
}

// The finish replaces the quest's reward by the race's reward for the hero's place, and pays it once.
TEST_F(RaceTaskTest, TheFinishPaysThePlacesReward) {
    Racing();
    // The first number is the place just taken, the second the hero's place, or 0 while he is
    // still racing. The hero's place has to be reported before Finish(), which pays by it.
    ResultTableInfoPanel::OnRacerFinished.Invoke(1, 1);
    manager->Finish();
    EXPECT_FALSE(hub->IsActive(quest.get()));
    EXPECT_EQ(quest->Rewards->MoneyReward, 900);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 900);
    EXPECT_EQ(manager->currentRaceState, RaceState::Finish) << "the result table stays until its close control";
    // Rivals finishing behind him change nothing.
    ResultTableInfoPanel::OnRacerFinished.Invoke(2, 1);
    // Closing the race after the finish must not pay a second time.
    manager->DeInit();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 900);
}

// A rival across the line first at the winning place fails the quest; the race ends through DeInit.
TEST_F(RaceTaskTest, ARivalFirstAtTheWinningPlaceFailsTheQuest) {
    // The quest fails when the place just taken equals minPlaceForWin and the hero has none yet.
    // With 2, a rival in first place leaves second open; {2, 0} then takes it and fails, while {2,
    // 2} is the hero himself. With 0 no place ever matches, so three rivals change nothing.
    const struct {
        int minPlaceForWin;
        std::vector<std::pair<int, int>> finishes;
        bool fails;
    } cases[] = {
        {1, {{1, 0}}, true},
        {2, {{1, 0}}, false},
        {2, {{1, 0}, {2, 0}}, true},
        {2, {{1, 0}, {2, 2}}, false},
        {0, {{1, 0}, {2, 0}, {3, 0}}, false},
    };
    for (const auto& c : cases) {
        // A failed quest is offered again at once, so it can be begun anew, with time for the
        // dialog to open. The first pass uses the dialog opened by SetUp.
        if (!hub->IsActive(quest.get())) {
            Begin(*quest);
            RunFor(0.12);
        }
        race->minPlaceForWin = c.minPlaceForWin;
        // SetUp gives a reward for first place only; the cases go up to third.
        race->rewards.resize(4);
        Racing();
        for (const auto& [opponent, player] : c.finishes) ResultTableInfoPanel::OnRacerFinished.Invoke(opponent, player);
        EXPECT_EQ(!hub->IsActive(quest.get()), c.fails) << "win at " << c.minPlaceForWin;
        if (c.fails) {
            EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart) << "ended through DeInit";
            EXPECT_TRUE(Logged("Street race"));
        } else {
            EXPECT_EQ(manager->currentRaceState, RaceState::Race);
            // Ends a quest that survived its case, so the next pass starts from a fresh offer.
            hub->QwestFailed(quest.get());
        }
    }
}

TEST_F(RaceTaskTest, ThirtySecondsOutOfTheRaceCarFail) {
    Racing();
    auto* car = RaceCar();
    auto* other = CreateWith<Game::Vehicle::DrivableVehicle>("Traffic");
    hub->Event->GetOutVehicleEvent(other);
    EXPECT_FALSE(timer->countdown) << "another car";
    hub->Event->GetOutVehicleEvent(car);
    EXPECT_TRUE(timer->countdown);
    EXPECT_NE(raceTask->searchGo.Get(), nullptr) << "his car marked";
    // 20 s outside and then 20 s inside make 40 s, past the limit of 30, so the quest survives
    // only because getting in stops the countdown.
    RunFor(20.0);
    hub->Event->GetIntoVehicleEvent(car);
    EXPECT_FALSE(timer->countdown) << "back in stops it";
    EXPECT_EQ(raceTask->searchGo.Get(), nullptr);
    RunFor(20.0);
    EXPECT_TRUE(hub->IsActive(quest.get()));

    // Leaving again starts from the full 30 s: 29.5 s pass without failing, although 49.5 s have
    // been spent outside in total. One more second ends it.
    hub->Event->GetOutVehicleEvent(car);
    RunFor(29.5);
    EXPECT_TRUE(hub->IsActive(quest.get()));
    RunFor(1.0);
    EXPECT_FALSE(hub->IsActive(quest.get()));
    EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart);
    Step();
    EXPECT_EQ(raceTask->searchGo.Get(), nullptr);
}

TEST_F(RaceTaskTest, DeathFailsTheQuestAndEndsTheRace) {
    Racing();
    // Leaving the car first sets the countdown running, so the check below shows that death stops
    // it.
    hub->Event->GetOutVehicleEvent(RaceCar());
    hub->Event->PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType::Falling);
    EXPECT_FALSE(hub->IsActive(quest.get()));
    EXPECT_FALSE(timer->countdown);
    EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart);
    EXPECT_EQ(RaceManager::OnRaceStateChanged.count(), 0u);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 0);
}

// Race data the manager refuses: the quest goes back on the map rather than waiting for a race that never runs.
TEST_F(RaceTaskTest, RefusedRaceDataPutsTheQuestBack) {
    // Racing() is not used here, because it would force the running state over the manager's
    // refusal.
    race->raceCheckPoints->raceNodesList.clear();
    dialog->YesClick();
    Step();
    EXPECT_FALSE(hub->IsActive(quest.get()));
    RunFor(10.2);
    EXPECT_TRUE(hub->IsAvailable(quest.get()));
}

}  // namespace
