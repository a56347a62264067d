// The quest hub through its markers and events: what is offered on a fresh or stored profile, starting,
// resolving, failing and cancelling, the timed-quest rule, the event fan-out and the stored quest status.
#include "tests/game/quests/QuestWorld.h"

#include "game/economy/Achievement.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/quests/QwestProfile.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>

using Game::Items::Achievement;

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

using namespace QuestTesting;

namespace {

// Keeps the events it hears as text and counts the saves. LoadAchiev copies storedDone into
// isDone, so a test decides whether the hub sees the achievement as finished by setting storedDone
// before the hub starts.
class RecordingAchievement : public Achievement {
    ENGINE_COMPONENT(RecordingAchievement)
public:
    std::vector<std::string> heard;
    bool storedDone = false;
    int saves = 0;
    void LoadAchiev() override { achiveParams.isDone = storedDone; }
    void SaveAchiev() override { ++saves; }
    void PlayerDeadEvent(DethType kind) override { heard.push_back("dead " + std::to_string(static_cast<int>(kind))); }
    void GetLevelEvent(int level) override { heard.push_back("level " + std::to_string(level)); }
};

}  // namespace

class QuestHubTest : public QuestWorld {};

TEST_F(QuestHubTest, InstanceRaisesWithoutAHub) {
    EXPECT_FALSE(GameEventManager::HasInstance());
    try {
        GameEventManager::Instance();
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "GameEventManager is not initialized");
    }
}

TEST_F(QuestHubTest, AFreshProfileOffersExactlyTheRootsAtTheirStartPositions) {
    auto root = MakeQwest("Root", 1, {10, 0, 5});
    auto child = MakeQwest("Child");
    root->AddChild(*child);
    root->AdditionalStartPointRadius = 2.0f;
    // Each other's parent: never offered.
    auto a = MakeQwest("A"), b = MakeQwest("B");
    // Each has a parent, so neither is a root, although no quest outside the pair leads to them.
    a->ParentQwest = b.get();
    b->ParentQwest = a.get();
    MakeHub({root, child, a, b});

    ASSERT_EQ(hub->availableQwests.size(), 1u);
    EXPECT_EQ(hub->availableQwests[0], root.get());
    QwestStart* marker = MarkerOf(root.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), Vector3(10, 0, 5));
    EXPECT_EQ(marker->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(marker->transform()->parent(), hub->transform());
    EXPECT_EQ(MarkerOf(child.get()), nullptr);
}

TEST_F(QuestHubTest, AStoredStatusSkipsDoneQuestsAndOffersTheirChildren) {
    // The status is stored before the hub is made, since the hub reads it when it starts. Root is
    // done and drops out, Child becomes the first open quest, and GrandChild waits because Child
    // is not done.
    QwestProfile::SetQwestStatus({{"Root", true}});
    auto root = MakeQwest("Root"), child = MakeQwest("Child"), grandChild = MakeQwest("GrandChild");
    root->AddChild(*child);
    child->AddChild(*grandChild);
    MakeHub({root, child, grandChild});
    EXPECT_EQ(hub->availableQwests, std::vector<Qwest*>{child.get()});
}

TEST_F(QuestHubTest, MalformedStoredStatusOffersFromTheStart) {
    // Four ways to be unreadable: no JSON, a value tagged as another type, an array where an
    // object belongs, and an empty text. All must count as an empty status and not stop the hub
    // from offering quests.
    for (const char* stored : {"not json", "{\"$type\":\"System.Int32\",\"$content\":3}", "[1,2]", ""}) {
        AppPreferences::SetString(BaseProfile::FullKey("QwestStatus"), stored);
        auto root = MakeQwest("Root");
        MakeHub({root});
        EXPECT_EQ(hub->availableQwests, std::vector<Qwest*>{root.get()}) << stored;
        EXPECT_TRUE(QwestProfile::QwestStatus().empty()) << stored;
        Engine::DestroyImmediate(hub->gameObject());
    }
}

TEST_F(QuestHubTest, WalkingIntoAStartMarkerStartsTheQuestAndFreesTheMarker) {
    auto quest = MakeQwest("Walk", 2);
    quest->StartDialog = "{\"DialogName\":\"hello\"}";
    MakeHub({quest});
    QwestStart* marker = MarkerOf(quest.get());
    marker->OnTriggerEnter(*stranger);
    EXPECT_TRUE(hub->ActiveQwests.empty()) << "only the hero's sensor starts quests";

    Enter(marker);
    EXPECT_EQ(hub->ActiveQwests, std::vector<Qwest*>{quest.get()});
    EXPECT_TRUE(hub->availableQwests.empty());
    EXPECT_EQ(hub->MarkedQwest, quest.get());
    // Starting moves the quest from the available to the active list, marks it and gives the
    // marker object back to the pool. The marker must also let go of its quest, or a reused marker
    // would still point at this one.
    EXPECT_FALSE(pools->IsInUse(marker->gameObject()));
    EXPECT_EQ(marker->Qwest, nullptr);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 0));
    EXPECT_EQ(Task(*quest, 0).heard, std::vector<std::string>{"start"});
    EXPECT_EQ(Task(*quest, 0).CurrentQwest, quest.get());
    EXPECT_EQ(dialogs, std::vector<std::string>{quest->StartDialog});
    EXPECT_TRUE(Logged("'Walk title' starting."));
    EXPECT_EQ(quest->GetQwestStatus(), "Walk title: Walk task 0");
}

TEST_F(QuestHubTest, CompletionPaysRecordsAndOffersTheChildren) {
    auto quest = MakeQwest("Paid", 2);
    auto childA = MakeQwest("ChildA"), childB = MakeQwest("ChildB");
    quest->AddChild(*childA);
    quest->AddChild(*childB);
    quest->Rewards->MoneyReward = 300;
    quest->Rewards->ExperienceReward = 40;
    quest->EndDialog = "end dialog";
    MakeHub({quest, childA, childB});
    Begin(*quest);
    // The first Done only moves the quest on to its second task. The Done of the last task
    // resolves it: reward, stored status, end dialog and the offer of both children all come from
    // that one call.
    Task(*quest, 0).Done();
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 1));
    Task(*quest, 1).Done();

    EXPECT_TRUE(hub->ActiveQwests.empty());
    EXPECT_EQ(hub->MarkedQwest, nullptr);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 1)) << "a done quest stays on its last task";
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 300);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Experience(), 40);
    EXPECT_EQ(QwestProfile::QwestStatus(), (QwestProfile::Status{{"Paid", true}}));
    EXPECT_EQ(hub->availableQwests, (std::vector<Qwest*>{childA.get(), childB.get()}));
    EXPECT_NE(MarkerOf(childB.get()), nullptr);
    EXPECT_EQ(dialogs.back(), "end dialog");
    EXPECT_TRUE(Logged("'Paid title' complete!"));
    EXPECT_TRUE(Logged("300 money"));
}

TEST_F(QuestHubTest, ARepeatableQuestIsOfferedAgainAndNeverRecorded) {
    auto quest = MakeQwest("Again");
    auto child = MakeQwest("Never");
    quest->AddChild(*child);
    // A repeatable quest returns to the offered list and leaves no record, so its child is never
    // offered. The second round shows that the quest can be started and finished again after it
    // came back.
    quest->RepeatableQuest = true;
    MakeHub({quest, child});
    for (int round = 0; round < 2; ++round) {
        Begin(*quest);
        Task(*quest).Done();
        EXPECT_EQ(hub->availableQwests, std::vector<Qwest*>{quest.get()}) << round;
    }
    EXPECT_TRUE(QwestProfile::QwestStatus().empty());
}

TEST_F(QuestHubTest, FailingFinishesTheTaskAndOffersTheQuestAgainAtOnce) {
    auto quest = MakeQwest("Fails", 2);
    Task(*quest, 1).EndDialogData = "bye bye";
    MakeHub({quest});
    Begin(*quest);
    Task(*quest, 0).Done();
    // The quest fails on its second task, which still hears "finished" and plays its own end
    // dialog; the quest is then offered again with a new marker.
    hub->QwestFailed(quest.get());
    EXPECT_EQ(Task(*quest, 1).heard, (std::vector<std::string>{"start", "finished"}));
    EXPECT_EQ(dialogs.back(), "bye bye");
    EXPECT_TRUE(hub->ActiveQwests.empty());
    EXPECT_EQ(hub->availableQwests, std::vector<Qwest*>{quest.get()});
    EXPECT_NE(MarkerOf(quest.get()), nullptr);
    EXPECT_TRUE(Logged("'Fails title' failed!"));

    // A second failure of the inactive quest changes nothing; a restart begins at the first task.
    hub->QwestFailed(quest.get());
    EXPECT_EQ(hub->availableQwests.size(), 1u);
    Begin(*quest);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 0));
}

TEST_F(QuestHubTest, CancellingLeavesTheQuestUnofferedUntilReset) {
    auto quest = MakeQwest("Declined");
    auto other = MakeQwest("Other");
    MakeHub({quest, other});
    // Other starts first, so it stands first among the active quests, while the later start takes
    // the mark. Cancelling the marked quest therefore leaves another one to hand the mark to.
    Begin(*other);
    Begin(*quest);
    EXPECT_EQ(hub->MarkedQwest, quest.get());
    hub->QwestCancel(quest.get());
    EXPECT_EQ(Task(*quest).heard.back(), "cancel");
    EXPECT_FALSE(hub->IsActive(quest.get()));
    EXPECT_FALSE(hub->IsAvailable(quest.get()));
    EXPECT_EQ(hub->MarkedQwest, other.get()) << "the mark moves to the first active quest";
    EXPECT_TRUE(Logged("Declined title canceled"));
    // Unlike a failure, a cancel does not offer the quest again; this call does, with a new
    // marker.
    hub->ResetQwestCancel(quest.get());
    EXPECT_TRUE(hub->IsAvailable(quest.get()));
    EXPECT_NE(MarkerOf(quest.get()), nullptr);
}

TEST_F(QuestHubTest, WhileATimedQuestRunsNoOtherQuestStartsHearsOrResolves) {
    auto timed = MakeQwest("Timed");
    timed->TimerValue = 60.0f;
    auto plain = MakeQwest("Plain");
    auto later = MakeQwest("Later");
    MakeHub({plain, timed, later});
    // The plain quest has to start first, because nothing else can start once the timed quest
    // runs.
    Begin(*plain);
    Begin(*timed);
    EXPECT_EQ(hub->CurrentTimeQwest, timed.get());
    EXPECT_TRUE(timer->countdown);

    QwestStart* laterMarker = MarkerOf(later.get());
    Enter(laterMarker);
    EXPECT_FALSE(hub->IsActive(later.get()));
    EXPECT_TRUE(pools->IsInUse(laterMarker->gameObject())) << "the marker stays in place";

    // Only the timed quest hears the death while it runs; the plain one still has just its
    // "start". The recorded 0 is DethType::None, though Falling was sent, since tasks are not told
    // the kind.
    hub->Event->PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(Task(*plain).heard, std::vector<std::string>{"start"});
    EXPECT_EQ(Task(*timed).heard.back(), "dead 0");

    // The plain quest's last task ends by itself: it pays, but stays active with its finished task.
    plain->Rewards->MoneyReward = 10;
    Task(*plain).Done();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 10);
    EXPECT_TRUE(hub->IsActive(plain.get()));

    Task(*timed).Done();
    EXPECT_EQ(hub->CurrentTimeQwest, nullptr);
    EXPECT_FALSE(timer->countdown);
    Enter(laterMarker);
    EXPECT_TRUE(hub->IsActive(later.get()));
}

// However a timed quest ends, its clip stops and the music the radio held off comes back.
TEST_F(QuestHubTest, ATimedQuestLoopsItsClipOverTheMusicUntilItEnds) {
    // Each entry ends the running timed quest in its own way through the same signature, and its
    // name goes into the trace so that a failed check tells which ending broke.
    const std::vector<std::pair<const char*, std::function<void(GameEventManager&, Qwest&)>>> endings = {
        {"failed", [](GameEventManager& h, Qwest& q) { h.QwestFailed(&q); }},
        {"cancelled", [](GameEventManager& h, Qwest& q) { h.QwestCancel(&q); }},
        {"resolved", [](GameEventManager&, Qwest& q) { static_cast<ScriptTask*>(q.GetCurrentTask())->Done(); }},
    };
    GameObject* player = CreateObject("BackgroundMusic");
    auto* source = player->AddComponent<Engine::AudioSource>();
    auto* background = player->AddComponent<Game::UI::BackgroundMusic>();
    background->TimeQuestClip = Engine::AudioClip::Create("TimeQuest", 44100, 1, 44100);
    auto* music = CreateWith<Game::GlobalComponent::MusicManager>("Music");
    auto* radio = CreateWith<Game::GlobalComponent::RadioManager>("Radio");
    auto plain = MakeQwest("Plain");
    auto timed = MakeQwest("Timed");
    timed->TimerValue = 60.0f;
    MakeHub({plain, timed});
    music->EnableMusic();

    Begin(*plain);
    EXPECT_FALSE(source->isPlaying()) << "a quest without a countdown leaves the music alone";
    EXPECT_TRUE(music->isPlay);
    hub->QwestCancel(plain.get());
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        Begin(*timed);
        ASSERT_EQ(hub->CurrentTimeQwest, timed.get());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip(), background->TimeQuestClip);
        EXPECT_TRUE(source->loop());
        EXPECT_FALSE(music->isPlay) << "the station music stops";
        // Switching the music on in the middle of the countdown must have no effect, because the
        // radio is blocked for as long as the timed quest runs.
        music->EnableMusic();
        EXPECT_FALSE(music->isPlay) << "and stays off";
        EXPECT_TRUE(radio->BlockRadio);

        end(*hub, *timed);
        EXPECT_EQ(hub->CurrentTimeQwest, nullptr);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(source->loop());
        EXPECT_FALSE(radio->BlockRadio);
        EXPECT_TRUE(music->isPlay) << "the hero on foot hears the music again";
        // A failed quest is offered again by itself, but a cancelled one is not and needs the
        // reset before the next round can begin it.
        if (!hub->IsAvailable(timed.get())) hub->ResetQwestCancel(timed.get());
    }
}

TEST_F(QuestHubTest, AQuestDoneAtItsStartIsNeitherMarkedNorLeftRunningAsTheTimedQuest) {
    auto instant = MakeQwest("Instant");
    instant->TimerValue = 30.0f;
    // The task finishes inside its own start, so the quest is resolved while the hub is still busy
    // starting it. What the start does afterwards must not mark the quest or set it as the timed
    // one, or the countdown would run for a quest that is over.
    Task(*instant).onStart = [](ScriptTask& task) { task.Done(); };
    MakeHub({instant});
    Begin(*instant);
    EXPECT_FALSE(hub->IsActive(instant.get()));
    EXPECT_EQ(hub->MarkedQwest, nullptr);
    EXPECT_EQ(hub->CurrentTimeQwest, nullptr);
    EXPECT_FALSE(timer->countdown);
    EXPECT_EQ(QwestProfile::QwestStatus().count("Instant"), 1u);
}

TEST_F(QuestHubTest, TasksHearDeathsAsNoneAndAchievementsHearTheKind) {
    auto quest = MakeQwest("Hears");
    hub = nullptr;
    // MakeHub is not used, since the achievements have to sit under the hub's object before the
    // hub starts. storedDone, the marker prefab and the quest table are likewise set before Frame,
    // so that they are in place when the hub reads them.
    GameObject* holder = CreateObject("QuestsHolder");
    auto* pending = CreateObject("Pending", holder)->AddComponent<RecordingAchievement>();
    auto* done = CreateObject("Done", holder)->AddComponent<RecordingAchievement>();
    done->storedDone = true;
    hub = holder->AddComponent<GameEventManager>();
    hub->QwestStartPrefab = Engine::Templates::Get("TestQwestStart")->GetComponent<QwestStart>();
    hub->QuestTable = [quest] { return std::vector<std::shared_ptr<Qwest>>{quest}; };
    Frame();
    EXPECT_EQ(hub->allAchievements.size(), 2u);
    // Both achievements are known, but just the unfinished one is active and hears events. Saving
    // on pause goes to both, as the two counts at the end show.
    EXPECT_EQ(hub->activeAchievements, std::vector<::Achievement*>{pending});
    Begin(*quest);

    hub->Event->PlayerDeadEvent(DethType::Shooting);
    hub->Event->GetLevelEvent(4);
    EXPECT_EQ(Task(*quest).heard, (std::vector<std::string>{"start", "dead 0"})) << "levels go to achievements only";
    EXPECT_EQ(pending->heard, (std::vector<std::string>{"dead 5", "level 4"}));
    EXPECT_TRUE(done->heard.empty());

    hub->OnApplicationPause(false);
    EXPECT_EQ(pending->saves, 0);
    hub->OnApplicationPause(true);
    EXPECT_EQ(pending->saves, 1);
    EXPECT_EQ(done->saves, 1);
}

TEST_F(QuestHubTest, TheFanOutRunsOverSnapshots) {
    auto first = MakeQwest("First"), second = MakeQwest("Second"), third = MakeQwest("Third");
    MakeHub({first, second, third});
    Begin(*first);
    Begin(*second);
    // The first quest's handler completes the second quest and starts the third during the pass.
    struct Hook : ScriptTask {
        // Runs from inside the event handler, after the event is recorded, so it changes the hub's
        // active quests while the hub is still handing the event out.
        std::function<void()> onDeath;
        void PlayerDeadEvent(DethType kind) override {
            ScriptTask::PlayerDeadEvent(kind);
            if (onDeath) onDeath();
        }
    };
    auto hook = std::make_shared<Hook>();
    hook->Init(first.get());
    hook->onDeath = [&] {
        Task(*second).Done();
        Begin(*third);
    };
    first->TasksList[0] = hook;
    // currentTask is a raw pointer set when the quest began. It has to be replaced together with
    // the list entry, or it would go on pointing at the old task.
    first->currentTask = hook.get();
    // The active quests are First and Second when the pass begins, and the event goes to those two
    // whatever happens on the way. Walking the live list would miss Second, already removed, and
    // could reach Third or lose its place.
    hub->Event->PlayerDeadEvent(DethType::None);
    EXPECT_EQ(Task(*second).heard.back(), "dead 0") << "a quest resolved during the pass still hears the event";
    EXPECT_EQ(Task(*third).heard, std::vector<std::string>{"start"}) << "one started during the pass does not";
}

TEST_F(QuestHubTest, TheBuyEventReachesTasksOnly) {
    auto quest = MakeQwest("Shop");
    MakeHub({quest});
    Begin(*quest);
    static_cast<GameEventManager::GameEvent&>(*hub->Event).BuyItemEvent(nullptr);
    EXPECT_EQ(Task(*quest).heard.back(), "buy");
}

TEST_F(QuestHubTest, TheScreenArrowFollowsTheMarkedTargetAndTheStoredSwitch) {
    auto quest = MakeQwest("Arrow");
    MakeHub({quest});
    Begin(*quest);
    hub->RefreshQwestArrow();
    EXPECT_FALSE(marks->staticMarkShown()) << "a task without a target hides the arrow";

    GameObject* target = CreateObject("Target");
    // Each refresh looks at the marked quest's task again, so the new target brings the arrow up.
    // The stored switch below wins over it: once off, the arrow hides although the target is still
    // set.
    Task(*quest).Target = target->transform();
    hub->RefreshQwestArrow();
    EXPECT_TRUE(marks->staticMarkShown());
    EXPECT_EQ(marks->staticMark().Target(), target->transform());

    QwestProfile::SetQwestArrow(false);
    hub->RefreshQwestArrow();
    EXPECT_FALSE(marks->staticMarkShown());
}

TEST_F(QuestHubTest, ShortDialogTextsPlayNothing) {
    // The limit is the length and not the content: two characters play nothing, three are handed
    // on although "abc" is no valid record.
    for (const auto& [text, plays] : std::vector<std::pair<std::string, bool>>{{"", false}, {"ab", false}, {"abc", true}}) {
        dialogs.clear();
        Qwest::StartSelectedDialog(text);
        EXPECT_EQ(dialogs.size(), plays ? 1u : 0u) << '"' << text << '"';
    }
}
