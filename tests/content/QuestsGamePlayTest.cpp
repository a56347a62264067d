// The quests in "GamePlay": on a fresh profile the roots have start markers in the city; the hero walks into
// "Start"'s marker, walks its two points (the arrow and the screen mark follow the current point), and the
// completion panel shows the reward with the game paused (quest_complete.png, a frame of the panel, is kept in
// the test's working directory); the follow-up is offered and the status stored.
#include "tests/content/DrawnFrames.h"
#include "tests/content/QuestsGamePlayWorld.h"

#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/city/npc/FactionsManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/hero/Player.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/quests/DirectionArrow.h"
#include "game/quests/story/DialogManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestPanelManager.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTasks.h"
#include "game/quests/QwestTimerManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::GameplayUtils;
using Game::UI::UIMarkManager;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::Player;
using namespace Game::GlobalComponent::Qwest;

namespace {

class QuestsGamePlay : public QuestsGamePlayWorld {
protected:
    // Looks under the hub's own object. Null means the quest has no marker there, which the tests
    // use to tell a quest that is offered from one that is not yet.
    QwestStart* MarkerOf(const Qwest* qwest) const {
        for (QwestStart* start : GameEventManager::Instance().gameObject()->GetComponentsInChildren<QwestStart>()) {
            if (start->Qwest == qwest) return start;
        }
        return nullptr;
    }
    // The hero stands at the point until the condition holds (at most 3 s of play; the quests' dialogs stop
    // the clock while they show and go on by themselves).
    bool WalkInto(const Vector3& at, const std::function<bool()>& done) {
        // Dialogs are not waited out first. One still playing would eat into PlayUntil's 5000
        // frames while the game clock stands, so callers use SitOutDialogs where a quest has just
        // started.
        PlaceHero(at);
        return PlayUntil(done);
    }
    std::vector<std::string> PanelLines(QwestCompletePanel& panel) const {
        std::vector<std::string> lines;
        Engine::Transform* content = panel.ContentContainer->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            // Rows come in child order, the order of the panel's content, and a child without any
            // text is passed over.
            if (auto* text = content->GetChild(i)->gameObject()->GetComponentInChildren<Engine::UI::Text>()) lines.push_back(text->text());
        }
        return lines;
    }
};

}  // namespace

TEST_F(QuestsGamePlay, TheHeroStartsTheFirstQuestAtItsMarkerWalksItAndSeesTheReward) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Player* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* tour = hub.FindQwest("Start");
    Qwest* dash = hub.FindQwest("Jumping testing");
    Qwest* race = hub.FindQwest("REALRACE");
    Qwest* arena = hub.FindQwest("ArenaQuests");
    // The list comparisons below work on these pointers, so a name that was not found has to stop
    // the test here.
    ASSERT_TRUE(tour && dash && race && arena);
    EXPECT_EQ(hub.availableQwests, (std::vector<Qwest*>{race, tour, arena})) << "a fresh profile offers the roots";
    QwestStart* marker = MarkerOf(tour);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), tour->StartPosition);
    // "Jumping testing" opens only once "Start" is done, so it has no marker yet; the same call
    // finds one after the completion below.
    EXPECT_EQ(MarkerOf(dash), nullptr);

    ASSERT_TRUE(WalkInto(tour->StartPosition, [&] { return hub.IsActive(tour); })) << "the marker starts the quest";
    SitOutDialogs();
    EXPECT_EQ(hub.MarkedQwest, tour);
    // The pointer can still be used because the marker's object is switched off, not destroyed.
    EXPECT_FALSE(marker->gameObject()->activeInHierarchy()) << "the marker went back to its pool";

    // The cast is unchecked: it relies on both tasks of "Start" being walks to a point. If the
    // table gives the quest another kind of task, this line has to change with it.
    auto* first = static_cast<ReachPointTask*>(tour->GetCurrentTask());
    ASSERT_NE(first->TaskTarget(), nullptr);
    EXPECT_EQ(first->TaskTarget()->position(), first->PointPosition);
    EXPECT_TRUE(UIMarkManager::Instance()->staticMarkShown());
    EXPECT_EQ(UIMarkManager::Instance()->staticMark().Target(), first->TaskTarget());
    // Lets some frames pass after the task began, so the arrow can turn before its direction is
    // read.
    RunFor(0.2);
    auto* arrow = Engine::FindObjectOfType<DirectionArrow>();
    ASSERT_NE(arrow, nullptr);
    // What shows and hides is the arrow's first child; the object with the component is a level
    // above it.
    EXPECT_TRUE(arrow->transform()->GetChild(0)->gameObject()->activeSelf()) << "the arrow shows while there is a target";
    const Vector3 toTarget = first->PointPosition - arrow->transform()->position();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them: 0.95
    // lets the arrow be about 18 degrees off. The height difference counts too, as the vector is
    // not flattened.
    EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), toTarget.normalized()), 0.95f) << "and points at it";

    ASSERT_TRUE(WalkInto(first->PointPosition, [&] { return tour->GetCurrentTask() != first; }));
    auto* second = static_cast<ReachPointTask*>(tour->GetCurrentTask());
    // The mark has to move on with the task: still holding the first target here would lead the
    // hero back to a point he has passed.
    EXPECT_EQ(UIMarkManager::Instance()->staticMark().Target(), second->TaskTarget());

    ASSERT_TRUE(WalkInto(second->PointPosition, [&] { return !hub.IsActive(tour); })) << "the last point completes the quest";
    QwestCompletePanel& panel = QwestCompletePanel::Instance();
    EXPECT_TRUE(panel.MissionCompletePanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel.HeaderText->text(), "Mission Complete");
    // The panel lists money before experience, and its 30 is the same sum the player's counter
    // shows below.
    EXPECT_EQ(PanelLines(panel), (std::vector<std::string>{"+30 money!", "+500 EXP!"}));
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(PlayerInfoManager::Money(), 30);
    // Only the finished quest is in the stored status; the follow-up, though offered by now, has
    // no entry.
    EXPECT_EQ(QwestProfile::QwestStatus(), (QwestProfile::Status{{"Start", true}}));
    // "Jumping testing" is appended behind the two roots that remain, so the list is not in table
    // order here.
    EXPECT_EQ(hub.availableQwests, (std::vector<Qwest*>{race, arena, dash})) << "the follow-up is offered";
    EXPECT_NE(MarkerOf(dash), nullptr);
    EXPECT_EQ(hub.MarkedQwest, nullptr);
    EXPECT_FALSE(UIMarkManager::Instance()->staticMarkShown());

    std::string path;
    // Capture is handed Step, so frames keep running for the picture although the game is paused
    // by the panel.
    const auto image = DrawnFrames::Capture("quest_complete.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value()) << path;

    SitOutDialogs();
    // Hiding the panel is also what ends the pause, as the next check shows.
    panel.HideQwestInfo();
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FALSE(panel.MissionCompletePanel->gameObject()->activeInHierarchy());
}

// The Quests button opens the list with the quest just started in it, and the arrow switch's label reads light on
// the dark panel.
TEST_F(QuestsGamePlay, TheQuestListShowsTheRunningQuestAndAReadableArrowSwitch) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* tour = hub.FindQwest("Start");
    ASSERT_NE(tour, nullptr);
    ASSERT_TRUE(WalkInto(tour->StartPosition, [&] { return hub.IsActive(tour); }));
    // The list is closed at this point, so the search has to take in inactive objects.
    auto* list = Engine::FindObjectOfType<QwestPanelManager>(true);
    ASSERT_NE(list, nullptr);
    Engine::UI::Button* open = nullptr;
    // If several active buttons had this name, the last one found would be pressed.
    for (Engine::UI::Button* button : Engine::Object::FindObjectsOfType<Engine::UI::Button>())
        if (button->gameObject()->name() == "Quests") open = button;
    ASSERT_NE(open, nullptr);
    open->onClick().Invoke();
    Step();
    ASSERT_TRUE(list->gameObject()->activeInHierarchy());
    ASSERT_GE(list->Records.size(), 2u);
    ASSERT_TRUE(list->Records[0].Get() && list->Records[1].Get());
    // Row 0 is kept for the message of an empty list, so running quests begin at row 1. That is
    // why at least two records are asked for above.
    EXPECT_FALSE(list->Records[0]->gameObject()->activeSelf()) << "no 'No active quests' row";
    ASSERT_TRUE(list->Records[1]->gameObject()->activeSelf());
    EXPECT_EQ(list->Records[1]->Qwest, tour);
    const auto* status = list->Records[1]->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->text().empty());
    const Engine::Transform* label = list->transform()->Find("Toggle/Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<Engine::UI::Text>(), nullptr);
    const Engine::Color c = label->GetComponent<Engine::UI::Text>()->color();
    // Weighs the channels by how bright the eye sees them. The weights add up to 1, so white gives
    // 1.0 and passes, while a middle grey gives 0.5 and fails.
    EXPECT_GT(0.3f * c.r + 0.59f * c.g + 0.11f * c.b, 0.7f) << "light on the dark panel";
}

TEST_F(QuestsGamePlay, TheStandingsAQuestRewardEarnsAreThereAfterTheSceneLoadsAgain) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* tour = hub.FindQwest("Start");
    ASSERT_NE(tour, nullptr);
    FactionsManager& factions = FactionsManager::Instance();
    // The starting values are read first because rewards add to them, so the test does not depend
    // on what a fresh profile begins with.
    const float gang = factions.GetPlayerRelationsValue(Faction::Gang);
    const float mafia = factions.GetPlayerRelationsValue(Faction::Mafia);
    const float police = factions.GetPlayerRelationsValue(Faction::Police);
    // Replaces the rewards on the loaded quest, so the checks rest on these numbers and not on the
    // table's. One goes up, one goes down, and the police get one that must not outlast the scene.
    tour->Rewards->RelationRewards = {{Faction::Gang, 4.0f}, {Faction::Mafia, -1.5f}, {Faction::Police, 3.0f}};
    hub.StartQwest(tour);
    ASSERT_TRUE(hub.IsActive(tour));
    // Moving to no task completes the quest on the spot and pays its rewards, without a walk
    // through its points.
    tour->MoveToTask(nullptr);
    ASSERT_FALSE(hub.IsActive(tour)) << "completed";
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Gang), gang + 4.0f);
    QwestCompletePanel::Instance().HideQwestInfo();

    LoadCity();
    RunFor(0.5);
    // The managers are asked for again, since the earlier reference belongs to the scene that was
    // replaced.
    FactionsManager& reloaded = FactionsManager::Instance();
    EXPECT_FLOAT_EQ(reloaded.GetPlayerRelationsValue(Faction::Gang), gang + 4.0f);
    EXPECT_FLOAT_EQ(reloaded.GetPlayerRelationsValue(Faction::Mafia), mafia - 1.5f);
    // The reward raised this standing by 3.0 in the first scene, yet after loading it equals the
    // value from before the reward.
    EXPECT_FLOAT_EQ(reloaded.GetPlayerRelationsValue(Faction::Police), police) << "the police standing is never stored";
}

TEST_F(QuestsGamePlay, TheRopePracticeLoopsTheCountdownClipUntilItFails) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* tour = hub.FindQwest("Start");
    Qwest* dash = hub.FindQwest("Jumping testing");
    ASSERT_TRUE(tour && dash);
    auto* music = Game::UI::BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    Engine::AudioSource* source = music->GetAudioSource();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(music->TimeQuestClip, nullptr);
    EXPECT_EQ(music->TimeQuestClip->name(), "TimeQuest");
    hub.StartQwest(tour);
    // "Start" is completed by hand because "Jumping testing" gets its marker only after that, and
    // the walk below needs the marker.
    tour->MoveToTask(nullptr);
    SitOutDialogs();
    QwestCompletePanel::Instance().HideQwestInfo();
    EXPECT_NE(source->clip(), music->TimeQuestClip) << "an untimed quest plays no clip: the station music plays on";

    ASSERT_TRUE(WalkInto(dash->StartPosition, [&] { return hub.IsActive(dash); }));
    // The walk returns on the very frame the quest becomes active, and dialogs stop the clock, so
    // hardly any of the countdown is gone when the 2.5 s below begin.
    SitOutDialogs();
    EXPECT_EQ(hub.CurrentTimeQwest, dash);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), music->TimeQuestClip);
    EXPECT_TRUE(source->loop());
    QwestTimerManager& timer = QwestTimerManager::Instance();
    EXPECT_TRUE(timer.TimerText->gameObject()->activeInHierarchy());
    RunFor(2.5);
    EXPECT_TRUE(source->isPlaying()) << "round its loop";
    EXPECT_NEAR(timer.currentTimerValue, 210.0f - 2.5f, 0.1f) << "the countdown runs";
    // 210 less 2.5 leaves 207.5 s, which is three minutes and 27.5 s, shown in whole seconds as
    // 03:27.
    EXPECT_EQ(timer.TimerText->text(), "03:27");

    // Fails the quest directly, without waiting for the countdown to run out. The countdown clip
    // and the station music share one source, so both the clip and the loop flag have to be set
    // back.
    hub.QwestFailed(dash);
    EXPECT_NE(source->clip(), music->TimeQuestClip);
    EXPECT_FALSE(source->loop());
    EXPECT_TRUE(source->isPlaying()) << "the hero on foot hears the station music again";
}
