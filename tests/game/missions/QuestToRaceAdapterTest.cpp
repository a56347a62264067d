// The race offer of a quest: yes starts the race by number, no takes the quest off for the delay and then
// offers it on the map again.
#include "game/missions/QuestToRaceAdapter.h"

#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/Race.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RaceTrackPointClick.h"
#include "game/missions/StartGrid.h"
#include "tests/game/quests/QuestWorld.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace QuestTesting;
using Game::Missions::QuestToRaceAdapter;
using Game::Missions::RaceManager;

namespace {

// Each test starts with an inactive dialog content, one adapter and a hub whose single quest has
// already begun, so a test can go straight to making the offer.
class QuestToRaceAdapterTest : public QuestWorld {
protected:
    void SetUp() override {
        QuestWorld::SetUp();
        dialog = CreateWith<Game::UI::UniversalYesNoPanel>("YesNo");
        message = CreateObject("Message", dialog->gameObject())->AddComponent<Engine::UI::Text>();
        dialog->MessageText = message;
        dialog->Content = Engine::RectTransform::Create("Content");
        dialog->Content->gameObject()->SetActive(false);
        adapter = CreateWith<QuestToRaceAdapter>("RaceAdapter");
        quest = MakeQwest("Street race");
        MakeHub({quest});
        Begin(*quest);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // quest that failed to begin.
        ASSERT_TRUE(hub->IsActive(quest.get()));
    }
    Game::UI::UniversalYesNoPanel* dialog = nullptr;
    Engine::UI::Text* message = nullptr;
    QuestToRaceAdapter* adapter = nullptr;
    std::shared_ptr<Qwest> quest;
};

TEST_F(QuestToRaceAdapterTest, InstanceRaisesWithoutAnAdapter) {
    EXPECT_EQ(&QuestToRaceAdapter::Instance(), adapter);
    // The object is gone at once, not at the end of the frame, so the lookup just below already
    // finds no adapter.
    Engine::Object::DestroyImmediate(adapter->gameObject());
    try {
        QuestToRaceAdapter::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "QuestToRaceAdapter is not initialized");
    }
}

TEST_F(QuestToRaceAdapterTest, DecliningCancelsTheQuestAndOffersItAgainTenSecondsLater) {
    adapter->InitQuest(0, quest.get());
    EXPECT_FALSE(dialog->IsShown()) << "the offer waits 0.1 s";
    // 0.12 s is just past the 0.1 s wait; the check before it ran with no time elapsed.
    RunFor(0.12);
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(message->text(), "Are you sure you want to start the race?");
    dialog->NoClick();
    Step();
    EXPECT_FALSE(hub->IsActive(quest.get()));
    EXPECT_FALSE(hub->IsAvailable(quest.get()));
    EXPECT_TRUE(Logged("Street race title canceled"));
    // Together with the step above this stays under 10 s after the refusal; the further 0.4 s
    // brings it to a little over 10.2 s, so the delay is pinned from both sides.
    RunFor(9.8);
    EXPECT_FALSE(hub->IsAvailable(quest.get())) << "not before 10 s";
    RunFor(0.4);
    EXPECT_TRUE(hub->IsAvailable(quest.get()));
    EXPECT_NE(MarkerOf(quest.get()), nullptr);
}

TEST_F(QuestToRaceAdapterTest, AcceptingStartsTheRaceByItsNumber) {
    auto* manager = CreateWith<RaceManager>("RaceManager");
    GameObject* raceObject = CreateObject("Race0");
    auto* race = raceObject->AddComponent<Game::Missions::Race>();
    race->startPoint = raceObject->transform();
    race->grid = raceObject->AddComponent<Game::Missions::OneLineGrid>();
    auto* track = raceObject->AddComponent<Game::Missions::RaceTrackPointClick>();
    track->raceNodesList.push_back(CreateObject("Node"));
    race->raceCheckPoints = track;
    // The race needs a checkpoint and enough rewards for its winning places, or InitRace refuses
    // it and accepting would start nothing.
    race->rewards.resize(1);
    manager->races = {race};

    // Number 5 lies past the end of a list of one, so the manager clamps it to index 0.
    adapter->InitQuest(5, quest.get());
    RunFor(0.12);
    dialog->YesClick();
    EXPECT_EQ(manager->GetCurrentRace(), race) << "race 5 of one is the last";
    EXPECT_TRUE(hub->IsActive(quest.get()));
    manager->DeInit();
}

}  // namespace
