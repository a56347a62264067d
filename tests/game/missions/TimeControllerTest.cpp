// The side missions' countdown: what it shows, when it warns, and that the time-over comes once per start.
#include "game/missions/TimeController.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using Engine::Testing::LogCapture;
using Game::Missions::TimeController;

namespace {

// Runs a countdown on simulated game time and watches its three outputs: the text, the warning
// sound and the time-over event. StartTimer shows the full time at once, and each whole second of
// game time then takes one off until 0:00. The fixture attaches a text, a sound source and a
// counting listener, so a test can check both what happened and how often.
class TimeControllerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::GameObject* go = CreateObject("TimeController");
        timer = go->AddComponent<TimeController>();
        text = CreateObject("TimeText", go)->AddComponent<Engine::UI::Text>();
        warning = CreateObject("Warning", go)->AddComponent<Engine::AudioSource>();
        // 80000 samples at 8000 a second last 10 s, so a warning that has started is still playing
        // when Warned looks a moment later.
        warning->SetClip(Engine::AudioClip::Create("Warning", 80000, 1, 8000));
        timer->timeText = text;
        timer->warningSound = warning;
        timer->timeOverAction += [this] { ++timeOvers; };
    }
    // Runs to just after the next whole second of game time.
    void Tick() { RunFor(1.0); }
    // Whether the warning started since the last look (stopped again, so a later start shows).
    bool Warned() {
        const bool playing = warning->isPlaying();
        warning->Stop();
        return playing;
    }

    TimeController* timer = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::AudioSource* warning = nullptr;
    int timeOvers = 0;
};

TEST_F(TimeControllerTest, WritesWholeMinutesAndTwoDigitsOfSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{180, "3:00"}, {125, "2:05"}, {9, "0:09"}, {0, "0:00"}, {599, "9:59"}, {6000, "100:00"}};
    // The text can be written without a running countdown. 125 gives 2 minutes and 5 seconds, and
    // minutes do not roll over into hours: 6000 shows as 100:00.
    for (const auto& c : cases) {
        timer->UpdateTimeText(c.seconds);
        EXPECT_EQ(text->text(), c.shown) << c.seconds;
    }
}

TEST_F(TimeControllerTest, ZeroSecondsShowsNoTimeAndReportsTheTimeOverAtOnce) {
    LogCapture log;
    timer->StartTimer(0);
    EXPECT_EQ(text->text(), "0:00");
    // The event comes from within StartTimer, before any frame has run.
    EXPECT_EQ(timeOvers, 1);
    EXPECT_TRUE(log.Contains("Time is up!"));
    RunFor(3.0);
    EXPECT_EQ(timeOvers, 1);
}

TEST_F(TimeControllerTest, CountsDownInWholeSecondsOfGameTimeAndHaltsWhilePaused) {
    timer->StartTimer(65);
    EXPECT_EQ(text->text(), "1:05");
    EXPECT_EQ(timer->totalTime, 65);
    Tick();
    EXPECT_EQ(text->text(), "1:04");
    RunFor(0.5);
    EXPECT_EQ(text->text(), "1:04");
    Engine::Time::SetTimeScale(0.0f);
    RunFor(5.0);
    EXPECT_EQ(text->text(), "1:04");
    Engine::Time::SetTimeScale(1.0f);
    // The half second counted before the pause is kept, so another half completes the tick.
    RunFor(0.5);
    EXPECT_EQ(text->text(), "1:03");
}

TEST_F(TimeControllerTest, TenSecondsWarnsAtOnce) {
    timer->StartTimer(10);
    EXPECT_EQ(text->text(), "0:10");
    // Ten is the warning mark itself, and starting on it counts as reaching it.
    EXPECT_TRUE(Warned());
    Tick();
    EXPECT_EQ(text->text(), "0:09");
    EXPECT_FALSE(Warned());
}

TEST_F(TimeControllerTest, AddedTimeShowsAtTheNextTickAndTheWarningComesAgainAtTen) {
    timer->StartTimer(11);
    Tick();
    EXPECT_TRUE(Warned());  // 0:10
    // Seven ticks from 0:10 lead to 0:03. Adding 10 makes 13, and the next tick takes one off
    // before writing, hence 0:12.
    for (int i = 0; i < 7; ++i) Tick();
    ASSERT_EQ(text->text(), "0:03");
    timer->addTime(10);
    EXPECT_EQ(text->text(), "0:03");
    Tick();
    EXPECT_EQ(text->text(), "0:12");
    Tick();
    EXPECT_EQ(text->text(), "0:11");
    EXPECT_FALSE(Warned());
    Tick();
    EXPECT_EQ(text->text(), "0:10");
    EXPECT_TRUE(Warned());
}

TEST_F(TimeControllerTest, AStoppedCountdownKeepsItsTextAndNeverReportsTheTimeOver) {
    timer->StartTimer(3);
    Tick();
    timer->stopTimer();
    RunFor(10.0);
    EXPECT_EQ(text->text(), "0:02");
    EXPECT_EQ(timeOvers, 0);
    EXPECT_FALSE(timer->timeFlag);
}

TEST_F(TimeControllerTest, TheTimeOverComesOncePerStart) {
    timer->StartTimer(2);
    RunFor(2.5);
    EXPECT_EQ(text->text(), "0:00");
    EXPECT_EQ(timeOvers, 1);
    // Once the time is over, neither a direct call nor added time brings a second event; only a
    // new start allows one.
    timer->TimeOver();
    timer->addTime(5);
    RunFor(3.0);
    EXPECT_EQ(timeOvers, 1);

    timer->StartTimer(1);  // a new start clears the flag
    EXPECT_FALSE(timer->timeFlag);
    RunFor(1.5);
    EXPECT_EQ(timeOvers, 2);
}

TEST_F(TimeControllerTest, ARestartReplacesTheRunningCountdown) {
    timer->StartTimer(5);
    RunFor(0.5);
    timer->StartTimer(30);
    EXPECT_EQ(text->text(), "0:30");
    // This is 1.1 s after the first start, whose tick was due at 1.0 s. The second start's own
    // tick falls at 1.5 s and is seen below.
    RunFor(0.6);  // the first countdown's tick is gone with it
    EXPECT_EQ(text->text(), "0:30");
    RunFor(0.5);
    EXPECT_EQ(text->text(), "0:29");
}

}  // namespace
