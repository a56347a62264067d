// The playback model game code reads (isPlaying, time, one-shots, pauses), run with the loopback device and
// with no device at all: both must answer the same.
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Runs the same playback checks on the loopback device, on the default device and with no device,
// since game code must read the same isPlaying and time from each. The expected times follow from
// the step of 0.02 s: a sound started by Play begins at the end of the next step, so n steps give
// (n - 1) × 0.02 s. Changes of pitch and of the listener or application pause likewise take effect
// at the end of a step. No captured samples are examined here, only the state the source reports.
class PlaybackTest : public TestWorld, public ::testing::WithParamInterface<AudioOutputKind> {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        switch (GetParam()) {
        case AudioOutputKind::Loopback: {
            ASSERT_TRUE(AudioSettings::UseLoopbackDevice(kRate));
            break;
        }
        case AudioOutputKind::Device:
            // The null backend under ALSOFT_DRIVERS=null; a machine without any falls back to no device.
            AudioSettings::UseDefaultDevice();
            break;
        case AudioOutputKind::Silent:
            AudioSettings::UseSilentDevice();
            break;
        }
        // The default device is left out because it may have fallen back to none, so its kind is
        // not known beforehand.
        if (GetParam() != AudioOutputKind::Device) {
            ASSERT_EQ(AudioSettings::outputKind(), GetParam());
        }
    }
    // Play on awake is on unless turned off, and is cleared here so that each test chooses when
    // the sound starts.
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* s = CreateWith<AudioSource>("speaker");
        s->SetPlayOnAwake(false);
        s->SetClip(std::move(clip));
        return s;
    }
};

TEST_P(PlaybackTest, ClipPlaysToItsEndOnceThenRewinds) {
    AudioSource* s = Source(ConstantClip(0.1f, 0.1f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step();  // starts at the end of this frame
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Step(3);
    EXPECT_NEAR(s->time(), 0.06f, 1e-5f);
    // These two steps bring the play time to 0.1 s, the clip's full length. The source then stops
    // and its time returns to 0 rather than staying at the end.
    Step(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(PlaybackTest, LoopingClipWrapsAround) {
    AudioSource* s = Source(ConstantClip(0.1f, 0.1f));
    s->SetLoop(true);
    s->Play();
    Step(7);  // 0.12 s of play
    EXPECT_TRUE(s->isPlaying());
    // Six of the seven steps play, 0.12 s in all, and 0.12 - 0.1 leaves 0.02 in the second round.
    EXPECT_NEAR(s->time(), 0.02f, 1e-5f);
}

// Two sources start together and differ only in ignoring the listener pause, so the gap between
// their times is what the pause held back.
TEST_P(PlaybackTest, SoundIgnoresTimeScaleButNotTheListenerPause) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    AudioSource* menu = Source(ConstantClip(1.0f, 0.1f));
    menu->SetIgnoreListenerPause(true);
    s->Play();
    menu->Play();
    Step();
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_NEAR(s->time(), 0.1f, 1e-5f) << "time scale 0 does not stop sound";
    AudioListener::SetPause(true);
    Step(5);
    EXPECT_NEAR(s->time(), 0.12f, 1e-5f) << "the listener pause holds it from the end of the first frame";
    EXPECT_NEAR(menu->time(), 0.2f, 1e-5f) << "unless it ignores the pause";
    // A listener pause does not count as stopped, whereas Pause on the source itself makes
    // isPlaying false.
    EXPECT_TRUE(s->isPlaying());
    AudioListener::SetPause(false);
    Step(2);
    // The first step after the pause only lets the sound go on at its end, so two steps add 0.02
    // and not 0.04.
    EXPECT_NEAR(s->time(), 0.14f, 1e-5f);
}

TEST_P(PlaybackTest, PauseKeepsThePlaceAndPlayResumes) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    s->Play();
    Step(4);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Step(5);
    // Pause on the source holds the time where it stood at the call, with no further step of play
    // as under the listener pause.
    EXPECT_NEAR(s->time(), 0.06f, 1e-5f);
    s->UnPause();
    Step(2);
    // UnPause, like a fresh start, takes hold at the end of the first step: two steps add 0.02.
    EXPECT_NEAR(s->time(), 0.08f, 1e-5f);
    s->Pause();
    // No step passes between Pause and Play, so the sound never actually halts and both following
    // steps count: 0.08 + 0.04 = 0.12.
    s->Play();  // resumes too
    Step(2);
    EXPECT_NEAR(s->time(), 0.12f, 1e-5f);
    s->Play();  // playing again restarts
    Step();
    EXPECT_NEAR(s->time(), 0.0f, 1e-5f);
}

TEST_P(PlaybackTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    // The radio places a clip this way: set the clip, the position, then play.
    AudioSource* s = Source(ConstantClip(2.0f, 0.1f));
    s->SetTime(1.5f);
    EXPECT_FLOAT_EQ(s->time(), 1.5f);
    s->Play();
    Step(3);
    // 1.5 s plus the two steps played after the starting one.
    EXPECT_NEAR(s->time(), 1.54f, 1e-5f);
    s->SetClip(ConstantClip(2.0f, 0.1f));  // a new clip stops and rewinds
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(PlaybackTest, SeekPastTheEndRewindsWithAWarning) {
    LogCapture log;
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    // The clip lasts 1 s, so a seek to 5 goes to the start and not to the end. A negative time
    // gives the start as well.
    s->SetTime(5.0f);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(log.Contains("past the end", LogLevel::Warning));
    s->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(PlaybackTest, PitchChangesTheSpeed) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    s->SetPitch(2.0f);
    s->Play();
    Step(3);
    // Two steps of play at double speed: 2 × 0.02 × 2 = 0.08.
    EXPECT_NEAR(s->time(), 0.08f, 1e-5f);
    s->SetPitch(-1.0f);
    // There is no backward playback: negative pitches are held at 0, which freezes the position
    // while the source stays in play.
    EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
    Step(3);
    // One more step still runs at pitch 2 and adds 0.04; the other two add nothing.
    EXPECT_NEAR(s->time(), 0.12f, 1e-5f) << "the new pitch reaches the mix at the frame's end";
    Step(3);
    EXPECT_NEAR(s->time(), 0.12f, 1e-5f);
}

TEST_P(PlaybackTest, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    auto shot = ConstantClip(0.05f, 0.1f);
    s->PlayOneShot(shot, 0.5f);
    // The clip itself was never started; a one-shot alone is enough to make the source count as
    // playing.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NE(s->clip(), shot);
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "time is the clip's, not the one-shot's";
    // The shot starts at the end of the first step, and the other three cover 0.06 s, more than
    // its 0.05.
    Step(4);
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(PlaybackTest, DisabledSourcesCannotPlayAndDisablingStops) {
    LogCapture log;
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    s->SetEnabled(false);
    s->Play();
    s->PlayOneShot(ConstantClip(1.0f, 0.1f));
    EXPECT_FALSE(s->isPlaying());
    // One warning for Play and one for PlayOneShot.
    EXPECT_EQ(log.Count("cannot play a disabled audio source", LogLevel::Warning), 2);
    s->SetEnabled(true);
    s->Play();
    Step(2);
    // Switching off the whole object acts on the source as well: it stops and rewinds.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(PlaybackTest, PlayOnAwakePlaysWhenTheObjectComesAlive) {
    GameObject* go = CreateObject("music");
    // The object sleeps while the source is set up, so that waking finds the clip in place. The
    // Source helper cannot be used here, as it turns play on awake off.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(ConstantClip(1.0f, 0.1f));
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_P(PlaybackTest, ScheduledPlayCountsAsPlayingAndStartsOnTime) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    s->PlayScheduled(AudioSettings::dspTime() + 0.1);
    EXPECT_TRUE(s->isPlaying());
    // Four steps are 0.08 s, short of the start at 0.1, so the source waits at 0 while it already
    // counts as playing.
    Step(4);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Step(3);
    // Seven steps make 0.14 s, less the 0.1 of waiting. Scheduled times are on the audio clock, so
    // no step is lost to starting.
    EXPECT_NEAR(s->time(), 0.04f, 1e-5f);
    s->Stop();
    s->PlayDelayed(0.05f);
    Step(4);
    // The delay counts from the call: 4 × 0.02 - 0.05 = 0.03.
    EXPECT_NEAR(s->time(), 0.03f, 1e-5f);
}

TEST_P(PlaybackTest, CopiesKeepTheSettingsButDoNotPlay) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    s->SetVolume(0.3f);
    s->SetLoop(true);
    s->SetSpatialBlend(1.0f);
    s->Play();
    Step(2);
    GameObject* copy = Instantiate(s->gameObject());
    auto* c = copy->GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    // Both sources refer to the same clip; the samples are not duplicated.
    EXPECT_EQ(c->clip(), s->clip());
    EXPECT_FLOAT_EQ(c->volume(), 0.3f);
    EXPECT_TRUE(c->loop());
    EXPECT_FLOAT_EQ(c->spatialBlend(), 1.0f);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(s->isPlaying());
}

TEST_P(PlaybackTest, ApplicationPauseHoldsEverySound) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.1f));
    // Even a source that ignores the listener pause has to stop for the application's pause.
    s->SetIgnoreListenerPause(true);
    s->Play();
    Step(2);
    Application::SetPaused(true);
    Step(3);
    // 0.02 s from the first two steps and another 0.02 from the step in which the pause arrives.
    EXPECT_NEAR(s->time(), 0.04f, 1e-5f) << "held from the end of the frame it was paused in";
    Application::SetPaused(false);
    Step(2);
    EXPECT_NEAR(s->time(), 0.06f, 1e-5f);
}

TEST_P(PlaybackTest, ClockMovesOnRealTimeAndSurvivesAReset) {
    Source(ConstantClip(1.0f, 0.1f));
    const double t0 = AudioSettings::dspTime();
    Time::SetTimeScale(0.5f);
    Step(10);
    // Ten steps make 0.2 s although the time scale is 0.5. A runtime reset must not turn this
    // clock back either.
    EXPECT_NEAR(AudioSettings::dspTime() - t0, 0.2, 1e-9);
    Runtime::Reset();
    EXPECT_NEAR(AudioSettings::dspTime() - t0, 0.2, 1e-9);
}

TEST_P(PlaybackTest, DestroyedSourceStopsAndManySourcesStillTrackTime) {
    // More sources than the mixer has voices: those without one play silently, on time all the same.
    std::vector<AudioSource*> many;
    for (int i = 0; i < 300; ++i) {
        many.push_back(Source(ConstantClip(1.0f, 0.01f)));
        many.back()->Play();
    }
    Step(3);
    // Fatal, so that a fault common to all is reported once and not 300 times.
    for (AudioSource* s : many) ASSERT_NEAR(s->time(), 0.04f, 1e-5f);
    for (AudioSource* s : many) Destroy(s->gameObject());
    // Destroy is carried out during the frame, so a step is needed before the voices are free
    // again.
    Step();
    // Voices freed by the destroyed ones are used again.
    AudioSource* after = Source(ConstantClip(1.0f, 0.1f));
    after->Play();
    Step(2);
    EXPECT_NEAR(after->time(), 0.02f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, PlaybackTest,
                         ::testing::Values(AudioOutputKind::Loopback, AudioOutputKind::Device, AudioOutputKind::Silent),
                         [](const ::testing::TestParamInfo<AudioOutputKind>& info) {
                             switch (info.param) {
                             case AudioOutputKind::Loopback: return "Loopback";
                             case AudioOutputKind::Device: return "DefaultDevice";
                             // Leaves the switch for the return below, which names the silent
                             // output and gives every path a value.
                             case AudioOutputKind::Silent: break;
                             }
                             return "NoDevice";
                         });

}  // namespace
