// The countdown of timed quests through physics steps: its text, the time help below 5 s, failing at zero,
// restarts and the bonus seconds of tasks.
#include "tests/game/quests/QuestWorld.h"

#include "game/ads/offers/HelpfullAdsManager.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;

using namespace QuestTesting;

// Runs the quest countdown in fixed physics steps of 0.02 s and checks the text, the hub and the
// log after them. Tests of the clock alone call StartCountdown with a null quest. Tests of its
// effect on a quest build one with MakeQwest, hand it to MakeHub and start it with Begin, so that
// the hub starts the countdown.
class QuestTimerTest : public QuestWorld {};

TEST_F(QuestTimerTest, TextIsWholeMinutesAndSeconds) {
    // Seconds are cut, not rounded: 59.99 gives 00:59 and 95.5 gives 01:35.
    const std::vector<std::pair<float, std::string>> cases{
        {90.0f, "01:30"}, {95.5f, "01:35"}, {59.99f, "00:59"}, {0.0f, "00:00"}, {600.0f, "10:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(QwestTimerManager::Format(seconds), text) << seconds;
        // The text is written by StartCountdown itself, with no step in between, and each pass
        // restarts the countdown of the pass before.
        timer->StartCountdown(seconds, nullptr);
        EXPECT_EQ(timerText->text(), text) << seconds;
    }
}

TEST_F(QuestTimerTest, TheTextChangesOnlyWhenTheWholeSecondDoes) {
    timer->StartCountdown(90.0f, nullptr);
    EXPECT_TRUE(timerText->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(timerText->text(), "01:29");
    // A marker text shows whether the timer writes again. After 41 steps 90 - 0.82 = 89.18 is
    // still second 89, so it stays; after 51 steps 88.98 has passed into second 88 and it is
    // replaced.
    timerText->SetText("untouched");
    Step(40);  // 89.18 s left
    EXPECT_EQ(timerText->text(), "untouched");
    Step(10);  // 88.98 s
    EXPECT_EQ(timerText->text(), "01:28");
}

TEST_F(QuestTimerTest, ARestartResetsTheCurrentAndTheStartingTime) {
    timer->StartCountdown(90.0f, nullptr);
    Step(50);
    timer->StartCountdown(20.0f, nullptr);
    EXPECT_FLOAT_EQ(timer->currentTimerValue, 20.0f);
    EXPECT_FLOAT_EQ(timer->maxTimerValue, 20.0f);
    EXPECT_EQ(timerText->text(), "00:20");
    // The share is taken of the starting time: 0.25 * 20 = 5, so 20 becomes 25. A starting time
    // left at 90 would add 22.5.
    timer->AddAdditionalTimeOfProcentMaxTime(0.25f);
    EXPECT_FLOAT_EQ(timer->currentTimerValue, 25.0f);
    EXPECT_TRUE(Logged("+5 seconds"));
}

TEST_F(QuestTimerTest, ZeroFailsTheQuestAndEndsTheCountdown) {
    auto timed = MakeQwest("Clock");
    timed->TimerValue = 1.0f;
    MakeHub({timed});
    Begin(*timed);
    EXPECT_TRUE(timer->countdown);
    RunFor(1.1);
    EXPECT_FALSE(hub->IsActive(timed.get()));
    EXPECT_TRUE(hub->IsAvailable(timed.get()));
    EXPECT_EQ(hub->CurrentTimeQwest, nullptr);
    EXPECT_FALSE(timer->countdown);
    EXPECT_EQ(timer->currentQwest, nullptr);
    EXPECT_FALSE(timerText->gameObject()->activeSelf());
    EXPECT_TRUE(Logged("'Clock title' failed!"));
}

TEST_F(QuestTimerTest, ACountdownOfAnInactiveQuestOnlyEnds) {
    auto quest = MakeQwest("Gone");
    MakeHub({quest});
    // The quest was offered but never begun, so running out must neither fail it nor put a second
    // entry in the available list.
    timer->StartCountdown(0.05f, quest.get());
    RunFor(0.2);
    EXPECT_FALSE(timer->countdown);
    EXPECT_EQ(hub->availableQwests.size(), 1u) << "not offered twice";
}

TEST_F(QuestTimerTest, BelowFiveSecondsTheTimeHelpIsOfferedEveryStep) {
    CreateWith<HelpfullAdsManager>("Help");
    Engine::Testing::LogCapture capture;
    timer->StartCountdown(5.15f, nullptr);
    Step(7);  // 5.01 s: not below yet
    EXPECT_EQ(capture.Count("No rewarded ad for help 2"), 0);
    // Steps 8 to 17 run from 4.99 s down to 4.81 s, and each one logs its own offer.
    Step(10);
    EXPECT_EQ(capture.Count("No rewarded ad for help 2"), 10);
}

TEST_F(QuestTimerTest, BonusSecondsOfATaskGrowTheCountdownOnlyInATimedQuest) {
    auto timed = MakeQwest("Bonus", 3);
    timed->TimerValue = 60.0f;
    Task(*timed, 1).AdditionalTimer = 2.5f;
    MakeHub({timed});
    Begin(*timed);
    // Finishing a task brings the bonus of the task that follows: task 1 holds 2.5, so 60 becomes
    // 62.5. No step runs in between, so the sum is exact.
    Task(*timed, 0).Done();
    EXPECT_FLOAT_EQ(timer->currentTimerValue, 62.5f);
    EXPECT_TRUE(Logged("+2 seconds"));
    Task(*timed, 1).Done();  // no bonus on the third task
    EXPECT_FLOAT_EQ(timer->currentTimerValue, 62.5f);

    auto plain = MakeQwest("Untimed", 2);
    Task(*plain, 1).AdditionalTimer = 9.0f;
    // This quest is not in the hub's table, so it needs placing by hand before Begin can find its
    // marker.
    hub->PlaceQuestOnMap(plain.get());
    Task(*timed, 2).Done();
    Begin(*plain);
    Task(*plain, 0).Done();
    EXPECT_FALSE(timer->countdown);
    EXPECT_FLOAT_EQ(timer->currentTimerValue, 0.0f);
}

TEST_F(QuestTimerTest, TimedQuestsNeedTheCountdown) {
    // The object has to be gone at once, because Instance() is called right after in the same
    // frame.
    Engine::DestroyImmediate(timer->gameObject());
    try {
        QwestTimerManager::Instance();
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Qwest Timer Manager not found!");
    }
}
