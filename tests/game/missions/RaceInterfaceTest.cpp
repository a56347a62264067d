// The race interface on a small scene: standings sorted every frame, the place and lap displays, the countdown's
// parameter and frame events, and the result table's places as the race task hears them.
#include "game/missions/Countdown.h"
#include "game/missions/RaceItemView.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/UiRaceManager.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Engine::GameObject;
using Game::Missions::Countdown;
using Game::Missions::RaceItemView;
using Game::Missions::RaceManager;
using Game::Missions::Racer;
using Game::Missions::RaceState;
using Game::Missions::ResultTableInfoPanel;
using Game::Missions::UiRaceManager;

namespace {

// Builds a racer without a vehicle, so its standing rests wholly on the three values given here:
// more laps lead, then the higher checkpoint index, then the shorter distance to the next point.
std::shared_ptr<Racer> MakeRacer(const char* name, int lap, int point, float distance) {
    auto racer = std::make_shared<Racer>(nullptr, name);
    racer->lap = lap;
    racer->waypointIndex = point;
    racer->distanceToPoint = distance;
    return racer;
}

// Puts standings, interface and result table under one race object and records what the table
// announces. Tests drive it by setting states on the manager and by changing racers in place, then
// running a frame.
class RaceInterfaceTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        manager = CreateWith<RaceManager>("RaceManager");
        GameObject* race = CreateObject("Race");
        standings = race->AddComponent<Game::Missions::RacePositionController>();
        ui = race->AddComponent<UiRaceManager>();
        place = CreateObject("Place", race)->AddComponent<Engine::UI::Text>();
        lap = CreateObject("Lap", race)->AddComponent<Engine::UI::Text>();
        ui->racePositionView = place;
        ui->lapNumberView = lap;

        GameObject* tableObject = CreateObject("ResultTable", race);
        results = tableObject->AddComponent<ResultTableInfoPanel>();
        GameObject* holder = CreateObject("Rows", tableObject);
        results->raceItemViewHolder = holder->AddComponent<Engine::RectTransform>();
        // The row template is created outside the holder and kept inactive, so Rows() does not
        // count it; what it finds there are rows the table added.
        GameObject* row = CreateObject("Row");
        auto* view = row->AddComponent<RaceItemView>();
        view->position = CreateObject("Position", row)->AddComponent<Engine::UI::Text>();
        view->racerName = CreateObject("Name", row)->AddComponent<Engine::UI::Text>();
        row->SetActive(false);
        results->raceItemViewPrefab = view;
        ui->resultTableInfoPanelView = results;
        // Each pair is the place just given and the player's own place, which stays 0 until he has
        // finished.
        finished = ResultTableInfoPanel::OnRacerFinished.Add([this](int p, int player) { places.emplace_back(p, player); });
        Step();  // the interface subscribes when it starts
    }
    void TearDown() override {
        // The events are static and outlive the fixture, and the handler above captures this. Left
        // subscribed, it would write into a destroyed places vector during a later test.
        ResultTableInfoPanel::OnRacerFinished.Clear();
        RaceManager::OnRaceStateChanged.Clear();
        TestWorld::TearDown();
    }
    // Reads the rows in child order, so a comparison checks their order in the table as well as
    // the place and name in each.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        Engine::Transform* holder = results->raceItemViewHolder->transform();
        for (int i = 0; i < holder->childCount(); ++i) {
            const auto* view = holder->GetChild(i)->GetComponent<RaceItemView>();
            rows.push_back(view->position->text() + " " + view->racerName->text());
        }
        return rows;
    }

    RaceManager* manager = nullptr;
    Game::Missions::RacePositionController* standings = nullptr;
    UiRaceManager* ui = nullptr;
    Engine::UI::Text* place = nullptr;
    Engine::UI::Text* lap = nullptr;
    ResultTableInfoPanel* results = nullptr;
    Engine::Subscription finished;
    std::vector<std::pair<int, int>> places;
};

// Instance throws when there is no interface while TryInstance answers null, so code that can do
// without the interface has to use the latter.
TEST_F(RaceInterfaceTest, InstanceIsTheScenesInterfaceOrAnError) {
    EXPECT_EQ(&UiRaceManager::Instance(), ui);
    // Destroys the component alone; the race object and the standings on it stay.
    Engine::Object::DestroyImmediate(ui);
    EXPECT_EQ(UiRaceManager::TryInstance(), nullptr);
    try {
        UiRaceManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "UiRaceManager is not initialized");
    }
}

// The table re-sorts every frame as the racers move; the place display follows it during the race only.
TEST_F(RaceInterfaceTest, ThePlaceDisplayFollowsTheStandingsEveryFrame) {
    auto player = standings->AddItem(MakeRacer("Player", 0, 1, 40), true);
    auto ahead = standings->AddItem(MakeRacer("A", 0, 2, 90), false);
    standings->AddItem(MakeRacer("B", 0, 1, 60), false);
    standings->AddItem(MakeRacer("C", 0, 0, 10), false);
    // A marker the display would not produce itself, so the check after the countdown frame shows
    // that nothing was written.
    place->SetText("-");
    manager->SetRaceState(RaceState::Start);
    Frame();
    EXPECT_EQ(place->text(), "-") << "not refreshed in the countdown";

    manager->SetRaceState(RaceState::Race);
    Frame();
    // A leads with checkpoint 2. The player and B share checkpoint 1, where 40 m beats 60 m, and C
    // is last with checkpoint 0: second of four.
    EXPECT_EQ(place->text(), "2/4");
    EXPECT_EQ(standings->GetIndexOfItem(ahead.get()), 0);
    EXPECT_EQ(standings->GetIndexOfItem(nullptr), -1);

    // The player now shares checkpoint 2 with A and is nearer to the next point, 20 m against 90
    // m, so he moves up to first.
    player->waypointIndex = 2;
    player->distanceToPoint = 20;
    Frame();
    EXPECT_EQ(place->text(), "1/4");
    // Both gain laps but A has 2 against 1, and laps outweigh the player's shorter distance.
    player->lap = 1;
    ahead->lap = 2;
    Frame();
    EXPECT_EQ(place->text(), "2/4");
}

TEST_F(RaceInterfaceTest, TheLapDisplayShowsOnlyOnRacesOfMoreThanOneLap) {
    standings->AddItem(MakeRacer("Player", 0, 0, 10), true);
    // Two laps run first and one lap second, on the same display, so the second pass also shows
    // that nothing carries over from a race with laps to one without.
    for (const int laps : {2, 1}) {
        manager->laps = laps;
        // The index counts from 0, so 1 is the second lap and reads as "LAP 2/2".
        manager->lapIndex = 1;
        lap->SetText("scene");
        // Text and visibility are put back in every pass; otherwise the one-lap case would be
        // judged on what the two-lap case left behind.
        lap->gameObject()->SetActive(true);
        manager->SetRaceState(RaceState::BeforeStart);
        // With several laps the display is hidden until the race runs. With one lap the interface
        // leaves the object alone, so it stays active as set above and keeps the text "scene".
        EXPECT_EQ(lap->gameObject()->activeSelf(), laps == 1) << laps << " laps";
        manager->SetRaceState(RaceState::Race);
        Frame();
        EXPECT_TRUE(lap->gameObject()->activeSelf()) << laps << " laps";
        EXPECT_EQ(lap->text(), laps == 2 ? "LAP 2/2" : "scene") << laps << " laps";
        EXPECT_TRUE(place->gameObject()->activeSelf());
    }
}

// Two rivals finish before the player; at his finish the rival still on the track takes the last place.
TEST_F(RaceInterfaceTest, PlacesAreAnnouncedInOrderAndTheFinishFillsTheRest) {
    manager->SetRaceState(RaceState::Race);
    auto player = standings->AddItem(MakeRacer("Player", 1, 3, 5), true);
    auto first = standings->AddItem(MakeRacer("Rival 1", 2, 0, 0), false);
    auto second = standings->AddItem(MakeRacer("Rival 2", 2, 0, 0), false);
    auto last = standings->AddItem(MakeRacer("Rival 3", 1, 1, 50), false);
    // Places follow the order of these calls: the two rivals get 1 and 2, and the player's place
    // is still 0 in both announcements.
    ui->AddItemToResultTable(first, false);
    ui->AddItemToResultTable(second, false);
    // By laps and then checkpoints the player, on lap 2 and point 3, now stands ahead of both
    // finished rivals on lap 2 and point 0. He still gets place 3, because the table counts
    // arrivals and does not take places from the standings.
    player->lap = 2;  // over the line
    Frame();
    ui->AddItemToResultTable(player, true);
    // Finish adds the racers not yet in the table. Rival 3 is the one left and gets place 4,
    // announced with the player's place 3, so the player's own row has to be added before this
    // call.
    manager->SetRaceState(RaceState::Finish);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 3}, {4, 3}}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Rival 1", "2 Rival 2", "3 Player", "4 Rival 3"}));
    EXPECT_TRUE(results->gameObject()->activeSelf());
    EXPECT_FALSE(place->gameObject()->activeSelf());

    // The next race starts on an empty table.
    manager->SetRaceState(RaceState::BeforeStart);
    EXPECT_FALSE(results->gameObject()->activeSelf());
    // A row added between BeforeStart and Race must not reach the new race: once it runs, the
    // table has no rows and both place counters are back at 0.
    ui->AddItemToResultTable(last, false);
    manager->SetRaceState(RaceState::Race);
    Frame();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(results->GetItemPosition(), 0);
    EXPECT_EQ(results->GetPlayerPosition(), 0);
}

// The place is counted and announced apart from the row's creation, so listeners still hear {1, 0}
// when there is no template to build a row from.
TEST_F(RaceInterfaceTest, APlaceIsGivenEvenWithoutARowTemplate) {
    results->raceItemViewPrefab = nullptr;
    ui->AddItemToResultTable(MakeRacer("Rival", 1, 0, 0), false);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RaceInterfaceTest, AStateOutsideTheFourIsRefused) {
    try {
        // The handler is called directly, so the manager's own state and the other subscribers are
        // not involved. A value beyond BeforeStart, Start, Race and Finish raises an error instead
        // of being ignored.
        ui->OnRaceStateChanged(static_cast<RaceState>(7));
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Unsupported type of RaceState"), std::string::npos);
    }
}

// A 3 s clip keeps "StartCountdown" up for 4 s; the clip's frame events say and show each second.
TEST_F(RaceInterfaceTest, TheCountdownRunsItsClipAndASecondMore) {
    GameObject* countdownObject = CreateObject("Countdown");
    auto clip = std::make_shared<Engine::AnimationClip>("Countdown");
    clip->SetLength(3.0f);
    // Fills both the string and the int parameter; kind says which of them is handed to the
    // function named. The functions are those of Countdown, which sits on the same object as the
    // animator.
    const auto event = [](float at, const char* function, Engine::AnimationEventParameter kind, const char* s, int i) {
        Engine::AnimationEvent e;
        e.time = at;
        e.functionName = function;
        e.parameter = kind;
        e.stringParameter = s;
        e.intParameter = i;
        return e;
    };
    using Kind = Engine::AnimationEventParameter;
    clip->AddEvent(event(0.05f, "SetText", Kind::String, "3", 0));
    clip->AddEvent(event(0.06f, "SetAudio", Kind::Int, "", 0));
    clip->AddEvent(event(1.0f, "SetText", Kind::String, "2", 0));
    clip->AddEvent(event(2.0f, "SetText", Kind::String, "1", 0));
    clip->AddEvent(event(2.9f, "SetText", Kind::String, "GO!", 0));
    // The int is an index into audioClips, so 1 picks the "Go" clip added below.
    clip->AddEvent(event(2.91f, "SetAudio", Kind::Int, "", 1));
    auto controller = std::make_shared<Engine::AnimatorController>("Countdown");
    // A bool parameter starts false, so the animator rests in Idle until the interface sets it.
    controller->AddParameter("StartCountdown", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle");
    layer.AddState("Count", clip);
    auto& go = idle.AddTransition("Count");
    go.AddCondition(Engine::AnimatorConditionMode::If, "StartCountdown");
    // With no blend and no exit time the clip starts as soon as the bool is set. Either one would
    // shift the clip's events against the times checked below.
    go.duration = 0.0f;
    go.hasExitTime = false;
    auto* animator = countdownObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* view = countdownObject->AddComponent<Countdown>();
    view->text = CreateObject("CountText", countdownObject)->AddComponent<Engine::UI::Text>();
    view->audioSource = countdownObject->AddComponent<Engine::AudioSource>();
    // At 22050 samples a second the two clips last 0.1 s and 0.2 s.
    view->audioClips = {Engine::AudioClip::Create("Beep", 2205, 1, 22050), Engine::AudioClip::Create("Go", 4410, 1, 22050)};
    ui->countdown = animator;
    // The interface takes the length of the countdown from this clip: 3 s plus one more gives the
    // 4 s checked at the end.
    ui->animationCountdown = clip;

    manager->SetRaceState(RaceState::Start);
    RunFor(0.5);
    EXPECT_TRUE(animator->GetBool("StartCountdown"));
    EXPECT_EQ(view->text->text(), "3");
    EXPECT_EQ(view->audioSource->clip()->name(), "Beep");
    // Now 2.98 s in, just past the events at 2.9 s and 2.91 s and still inside the clip.
    RunFor(2.48);
    EXPECT_EQ(view->text->text(), "GO!");
    EXPECT_EQ(view->audioSource->clip()->name(), "Go");
    RunFor(0.96);
    EXPECT_TRUE(animator->GetBool("StartCountdown")) << "3.94 s in";
    RunFor(0.1);
    EXPECT_FALSE(animator->GetBool("StartCountdown")) << "4.04 s in";

    Engine::Testing::LogCapture log;
    // An index past the two clips is logged and not thrown, so a wrong number in a clip's event
    // does not break off the countdown.
    countdownObject->SendMessage("SetAudio", 5);
    EXPECT_TRUE(log.Contains("no clip 5 of 2"));
}

}  // namespace
