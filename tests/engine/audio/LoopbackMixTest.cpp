// What the mixer actually renders, measured on the loopback device: panning of 3-D sources, distance fall,
// mixer group volumes, seeks, scheduled starts and one-shots at a point.
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

class LoopbackMixTest : public LoopbackAudioTest {};

struct PanCase {
    const char* name;
    Vector3 source;
    float listenerYaw;  // degrees
    int louder;         // -1 left, +1 right, 0 even
};

// The fixture already is a gtest test, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class SpatialPanTest : public LoopbackAudioTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(SpatialPanTest, ThreeDSourceIsLouderOnTheSideItIsOn) {
    const PanCase c = GetParam();
    GameObject* ears = CreateObject("ears");
    ears->AddComponent<AudioListener>();
    // Only the listener turns and the source stays put, so the expected side depends on where the
    // source lies in the listener's own space.
    ears->transform()->SetRotation(Quaternion::Euler(0.0f, c.listenerYaw, 0.0f));
    AudioSource* s = Source(SineClip(1.0f), c.source);
    s->SetSpatialBlend(1.0f);
    s->SetLoop(true);
    s->Play();
    Step(2);  // started, gains settled
    // Five steps are 0.1 s, which is 44 whole periods of the 440 Hz tone, so the loudness does not
    // depend on where in the wave the capture begins.
    const Channels rms = Rms(Capture(5));
    // Rules out silence, which would otherwise pass the even cases as 0 against 0.
    ASSERT_GT(rms.left + rms.right, 0.01);
    if (c.louder > 0) {
        EXPECT_GT(rms.right, 2.0 * rms.left) << "left " << rms.left << " right " << rms.right;
    } else if (c.louder < 0) {
        EXPECT_GT(rms.left, 2.0 * rms.right) << "left " << rms.left << " right " << rms.right;
    } else {
        EXPECT_NEAR(rms.left, rms.right, 0.02 * (rms.left + rms.right));
    }
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Sides, SpatialPanTest,
    ::testing::Values(PanCase{"Right", Vector3(3, 0, 0), 0.0f, +1}, PanCase{"Left", Vector3(-3, 0, 0), 0.0f, -1},
                      PanCase{"Ahead", Vector3(0, 0, 3), 0.0f, 0}, PanCase{"Behind", Vector3(0, 0, -3), 0.0f, 0},
                      // Turned round, the listener hears +X on its left.
                      PanCase{"RightOfATurnedListener", Vector3(3, 0, 0), 180.0f, -1},
                      // Facing +X, a source at +Z is on the left.
                      PanCase{"AheadOfListenerFacingRight", Vector3(0, 0, 3), 90.0f, -1}),
    [](const ::testing::TestParamInfo<PanCase>& info) { return std::string(info.param.name); });

struct FallCase {
    AudioRolloffMode mode;
    float distance;
    double expectedGain;  // relative to the gain at minDistance
};

class DistanceFallTest : public LoopbackAudioTest, public ::testing::WithParamInterface<FallCase> {};

// Measures a source at the minimum distance, then one at the row's distance, and compares them.
// Both are straight ahead, so the left channel can stand for both.
TEST_P(DistanceFallTest, LoudnessFollowsTheRolloff) {
    const FallCase c = GetParam();
    CreateObject("ears")->AddComponent<AudioListener>();
    AudioSource* near = Source(SineClip(1.0f), Vector3(0, 0, 2));
    AudioSource* far = Source(SineClip(1.0f), Vector3(0, 0, c.distance));
    for (AudioSource* s : {near, far}) {
        s->SetSpatialBlend(1.0f);
        s->SetMinDistance(2.0f);
        s->SetMaxDistance(20.0f);
        s->SetRolloffMode(c.mode);
        s->SetLoop(true);
    }
    near->Play();
    Step(2);
    const double atMin = Rms(Capture(3)).left;
    // The reference has to be silent before the other source is measured, or the two would add up.
    near->Stop();
    far->Play();
    Step(2);
    const double there = Rms(Capture(3)).left;
    ASSERT_GT(atMin, 0.01);
    EXPECT_NEAR(there / atMin, c.expectedGain, 0.02);
}

// With a minimum of 2 and a maximum of 20, the logarithmic gain is 2 / distance: 2 / 4 = 0.5 and 2
// / 8 = 0.25, held from 20 on at 2 / 20 = 0.1. The linear gain at 11 is 1 - (11 - 2) / (20 - 2) =
// 0.5 and ends at 0.
INSTANTIATE_TEST_SUITE_P(Rolloff, DistanceFallTest,
                         ::testing::Values(FallCase{AudioRolloffMode::Logarithmic, 1.0f, 1.0},  // inside min: full
                                           FallCase{AudioRolloffMode::Logarithmic, 4.0f, 0.5},
                                           FallCase{AudioRolloffMode::Logarithmic, 8.0f, 0.25},
                                           FallCase{AudioRolloffMode::Logarithmic, 40.0f, 0.1},  // held at max
                                           FallCase{AudioRolloffMode::Linear, 11.0f, 0.5},
                                           FallCase{AudioRolloffMode::Linear, 30.0f, 0.0}));

TEST_F(LoopbackMixTest, MixerGroupVolumeScalesTheAmplitude) {
    // Held by pointer because the test destroys the mixer while the source still plays through it.
    auto mixer = std::make_unique<AudioMixer>("mixer");
    AudioMixerGroup* music = mixer->AddGroup("Music");
    AudioMixerGroup* radio = mixer->AddGroup("Radio", music);
    mixer->ExposeVolume("MusicVolume", music);
    AudioSource* s = Source(SineClip(1.0f));
    s->SetLoop(true);
    s->SetOutputAudioMixerGroup(radio);
    s->Play();
    Step(2);
    const double full = Rms(Capture(3)).left;
    ASSERT_GT(full, 0.01);

    struct Change {
        const char* what;
        std::function<void()> apply;
        double expected;
    };
    // The changes add up, so their order matters: Radio stays at 0.5 from the first row on. In the
    // fourth, -6.0206 dB is 10^(-6.0206 / 20) = 0.5 for Music, and 0.5 × 0.5 = 0.25.
    const std::vector<Change> changes = {
        {"group at half volume", [&] { radio->SetVolume(0.5f); }, 0.5},
        {"parent at half as well", [&] { music->SetVolume(0.5f); }, 0.25},
        {"parent muted", [&] { music->SetMute(true); }, 0.0},
        {"unmuted, parent back to -6.02 dB through the exposed parameter",
         [&] {
             music->SetMute(false);
             EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
         },
         0.25},
        {"master at 0", [&] { mixer->master()->SetVolume(0.0f); }, 0.0},
    };
    for (const Change& c : changes) {
        c.apply();
        Step(2);  // applied at the end of the frame, then the mixer's gain step
        EXPECT_NEAR(Rms(Capture(3)).left / full, c.expected, 0.01) << c.what;
    }
    float dB = 0.0f;
    // The parameter reports the group's own volume, so the master at 0 does not show in it.
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", dB));
    EXPECT_NEAR(dB, -6.0206f, 1e-3f);
    EXPECT_FALSE(mixer->SetFloat("NoSuchParameter", 0.0f));

    // Without its mixer the source plays straight to the listener.
    mixer.reset();
    // The source must let go of the group when the mixer dies, or it would hold a dangling
    // pointer.
    EXPECT_EQ(s->outputAudioMixerGroup(), nullptr);
    Step(2);
    // Back to full loudness: neither the halved groups nor the silent master may linger.
    EXPECT_NEAR(Rms(Capture(3)).left / full, 1.0, 0.01);
}

TEST_F(LoopbackMixTest, SeekResumesAtTheRightSample) {
    const int frames = 2 * kRate;
    AudioSource* s = Source(RampClip(frames));
    s->Play();
    Step(5);
    s->SetTime(1.25f);
    // Game code reads the new position at once, before the mixer has taken up the seek.
    EXPECT_FLOAT_EQ(s->time(), 1.25f);
    Step();  // the seek reaches the mixer at the end of this frame
    const std::vector<float> out = Capture(1);
    ASSERT_GE(out.size(), 2u * 960);
    // Output = gain × (position / frames), so the first sample over the rise per frame is the position,
    // whatever the gain.
    const double slope = (out[2 * 959] - out[0]) / 959.0;
    ASSERT_GT(slope, 0.0);
    // The seek went to sample 1.25 × 48000 = 60000, and the captured step must begin there to
    // within half a sample.
    EXPECT_NEAR(out[0] / slope, 1.25 * kRate, 0.5);
    EXPECT_NEAR(s->time(), 1.27f, 1e-4f);
    // One step after the seek: 60000 + 960 = 60960.
    EXPECT_EQ(s->timeSamples(), static_cast<int>(1.27 * kRate));
}

TEST_F(LoopbackMixTest, ScheduledPlayStartsAtItsExactFrame) {
    // A constant clip is loud from its first sample, so the first sound marks the start exactly. A
    // sine begins at 0 and would show up late.
    AudioSource* s = Source(ConstantClip(0.5f, 0.5f));
    const double start = AudioSettings::dspTime() + 0.05;  // two and a half frames ahead
    s->PlayScheduled(start);
    EXPECT_TRUE(s->isPlaying());
    const std::vector<float> out = Capture(5);
    // 0.05 s is frame 2400, in the middle of the third step: a scheduled start does not wait for
    // the edge of a game frame.
    EXPECT_EQ(FirstSound(out), std::lround(0.05 * kRate));
    EXPECT_NEAR(s->time(), 0.1 - 0.05, 1e-4);
}

TEST_F(LoopbackMixTest, ScheduledEndStopsAtItsExactFrame) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.5f));
    s->Play();
    Step();
    const double end = AudioSettings::dspTime() + 0.03;
    s->SetScheduledEndTime(end);
    const std::vector<float> out = Capture(3);
    const long endFrame = std::lround(0.03 * kRate);
    // The end falls at frame 1440, inside the second captured step. Frame 1439 must still sound,
    // and everything from 1440 on must be silent.
    EXPECT_GT(std::fabs(out[2 * (endFrame - 1)]), 0.1f);
    EXPECT_LT(Rms(out, static_cast<std::size_t>(endFrame)).left, 1e-4);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(LoopbackMixTest, OneShotAtAPointEndsByItself) {
    CreateObject("ears")->AddComponent<AudioListener>();
    AudioSource* shot = AudioSource::PlayClipAtPoint(SineClip(0.1f), Vector3(0, 0, 1));
    ASSERT_NE(shot, nullptr);
    // The source is destroyed along with its object, so the raw pointer must not be used after the
    // capture. The Ref turns null instead.
    Ref<GameObject> object = shot->gameObject();
    EXPECT_EQ(object->name(), "One shot audio");
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_FLOAT_EQ(shot->spatialBlend(), 1.0f);
    const std::vector<float> out = Capture(10);  // 0.2 s
    EXPECT_EQ(object.Get(), nullptr) << "the object goes once its sound has ended";
    // Sound for the clip's 0.1 s (it starts at the end of the first frame), silence after.
    const std::size_t startFrame = static_cast<std::size_t>(0.02 * kRate);
    const std::size_t endFrame = startFrame + static_cast<std::size_t>(0.1 * kRate);
    EXPECT_GT(Rms(out, startFrame, endFrame).left, 0.05);
    // Ten frames are left out after the expected end, so a last sample at the edge does not count
    // as sound.
    EXPECT_LT(Rms(out, endFrame + 10).left, 1e-4);
    // Without a clip there is nothing to play, and no source is returned.
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3::zero), nullptr);
}

TEST_F(LoopbackMixTest, OneShotsMixOverTheClipAndStopEndsThem) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.25f));
    s->SetLoop(true);
    s->Play();
    Step(2);
    const double alone = Rms(Capture(2)).left;
    s->PlayOneShot(ConstantClip(1.0f, 0.25f), 1.0f);
    EXPECT_EQ(s->clip()->name(), "dc");
    Step(2);
    // Two equal constant signals add up to twice the amplitude wherever each one is in its clip,
    // so the ratio is exactly 2 if both sound.
    EXPECT_NEAR(Rms(Capture(2)).left / alone, 2.0, 0.02);
    // Both the looping clip and the one-shot, which has most of its second left, must end with
    // this call.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    Step(2);
    EXPECT_LT(Rms(Capture(2)).left, 1e-4);
}

TEST_F(LoopbackMixTest, ListenerVolumeAndMuteAreHeard) {
    AudioSource* s = Source(ConstantClip(1.0f, 0.5f));
    AudioSource* ignoring = Source(ConstantClip(1.0f, 0.5f));
    ignoring->SetIgnoreListenerVolume(true);
    s->Play();
    Step(2);
    const double full = Rms(Capture(2)).left;
    AudioListener::SetVolume(0.5f);
    Step(2);
    EXPECT_NEAR(Rms(Capture(2)).left / full, 0.5, 0.01);
    // With the first source muted, only the second can be heard. The ratio is 1 when the
    // listener's 0.5 passes it by, and would be 0.5 otherwise.
    s->SetMute(true);
    ignoring->Play();
    Step(2);
    EXPECT_NEAR(Rms(Capture(2)).left / full, 1.0, 0.01) << "only the source that ignores the listener volume";
}

}  // namespace
