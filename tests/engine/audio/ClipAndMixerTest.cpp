// Clips and mixers built from bad values: a clear error or a clamped value, never a crash.
#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <limits>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Gives clips, mixers and sources values they cannot use and checks the answer. Creating a clip or
// group wrongly throws, a clip write that does not fit returns false and logs an error, and the
// setters of volumes, pitch and distances hold the value within its range. Bad clip shapes are
// rows of one parameterised test, where `mentions` is a word the error text must contain. The clip
// and mixer tests run without a world or device; only the source test needs both.
struct BadShape {
    int length;
    int channels;
    int frequency;
    const char* mentions;
};

class ClipShapeTest : public ::testing::TestWithParam<BadShape> {};

// FAIL is reached only when Create returns normally. Otherwise the message must hold the clip's
// name in quotes and the word for the argument at fault.
TEST_P(ClipShapeTest, IsRefusedWithTheClipsName) {
    const BadShape b = GetParam();
    try {
        AudioClip::Create("boom", b.length, b.channels, b.frequency);
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"boom\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
    }
}

// Each row has a single bad value among good ones, so the expected word shows which check refused
// it. Channel counts 0 and 3 lie just outside mono and stereo.
INSTANTIATE_TEST_SUITE_P(Shapes, ClipShapeTest,
                         ::testing::Values(BadShape{0, 1, 44100, "length"}, BadShape{-5, 1, 44100, "length"},
                                           BadShape{100, 0, 44100, "channels"}, BadShape{100, 3, 44100, "channels"},
                                           BadShape{100, 1, 0, "frequency"}, BadShape{100, 2, 1000000, "frequency"}));

TEST(AudioClipTest, SamplesAreCleanedAndWritesOutsideAreRefused) {
    auto clip = AudioClip::Create("c", 4, 2, 8000);
    EXPECT_EQ(clip->samples(), 4);
    // Length counts frames and not floats: 4 frames at 8000 Hz last 0.0005 s, though the clip
    // holds 8 floats.
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> in = {2.0f, -3.0f, nan, 0.25f};
    // The offset is in frames, so two stereo frames written at 2 fill floats 4 to 7. On the way in
    // 2 becomes 1, -3 becomes -1 and NaN becomes 0.
    EXPECT_TRUE(clip->SetData(in, 2));
    std::vector<float> out(8);
    EXPECT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 1, -1, 0, 0.25f}));
    LogCapture log;
    const auto version = clip->version();
    EXPECT_FALSE(clip->SetData(in, 3));  // one frame too many
    EXPECT_FALSE(clip->SetData(in, -1));
    // A refused write must leave the version alone, as the samples have not changed.
    EXPECT_EQ(clip->version(), version);
    EXPECT_EQ(log.Count("does not fit", LogLevel::Error), 2);
    EXPECT_FALSE(clip->GetData(out, 4));
    // Reads wrap around the end.
    std::vector<float> wrap(4);
    // Two frames read from frame 3: the last one, {0, 0.25}, and then frame 0, {0, 0}.
    EXPECT_TRUE(clip->GetData(wrap, 3));
    EXPECT_EQ(wrap, (std::vector<float>{0, 0.25f, 0, 0}));
    // Three floats do not make whole stereo frames.
    EXPECT_THROW(AudioClip::Create("odd", std::vector<float>{0.1f, 0.2f, 0.3f}, 2, 8000), Error);
}

TEST(AudioMixerTest, GroupsPathsAndDecibels) {
    AudioMixer mixer("main");
    AudioMixerGroup* music = mixer.AddGroup("Music");
    AudioMixerGroup* radio = mixer.AddGroup("Radio", music);
    mixer.AddGroup("Effects");
    EXPECT_EQ(radio->path(), "Master/Music/Radio");
    // The search matches paths and not just names, so "Music" finds the group itself and Radio
    // beneath it.
    EXPECT_EQ(mixer.FindMatchingGroups("Music").size(), 2u);
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 4u);
    EXPECT_EQ(mixer.FindGroup("Radio"), radio);
    EXPECT_THROW(mixer.AddGroup("Music"), Error);
    AudioMixer other("other");
    // A group of another mixer can be neither a parent here nor the target of an exposed
    // parameter.
    EXPECT_THROW(mixer.AddGroup("Stray", other.master()), Error);
    EXPECT_THROW(mixer.ExposeVolume("x", other.master()), Error);

    // -80 dB is the floor and counts as true silence: the volume is exactly 0, not the 0.0001 the
    // formula gives. Going back, 0 reads as -80 and not as minus infinity.
    radio->SetVolumeDecibels(-80.0f);
    EXPECT_FLOAT_EQ(radio->volume(), 0.0f);
    radio->SetVolumeDecibels(20.0f);
    // 10^(20 / 20) = 10, so a group may amplify, unlike a source, whose volume stops at 1.
    EXPECT_NEAR(radio->volume(), 10.0f, 1e-4f);
    radio->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(radio->volume(), 0.0f);
    EXPECT_FLOAT_EQ(radio->volumeDecibels(), -80.0f);
    radio->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(radio->volume(), 0.0f);
    radio->SetVolume(0.5f);
    music->SetVolume(0.5f);
    // The effective volume is the product up the chain: 0.5 × 0.5 × 1 for the master. A mute on
    // any of these groups turns the product to 0.
    EXPECT_FLOAT_EQ(radio->effectiveVolume(), 0.25f);
    mixer.master()->SetMute(true);
    EXPECT_FLOAT_EQ(radio->effectiveVolume(), 0.0f);
}

class AudioSourceSettingsTest : public TestWorld {};

TEST_F(AudioSourceSettingsTest, OutOfRangeValuesAreClamped) {
    AudioSettings::UseSilentDevice();
    auto* s = CreateWith<AudioSource>("s");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s->SetVolume(4.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->SetVolume(nan);
    // NaN silences the source; it does not keep the 1 set before.
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    s->SetPitch(9.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 3.0f);
    s->SetSpatialBlend(-2.0f);
    EXPECT_FLOAT_EQ(s->spatialBlend(), 0.0f);
    s->SetPanStereo(5.0f);
    EXPECT_FLOAT_EQ(s->panStereo(), 1.0f);
    s->SetMaxDistance(10.0f);
    // Raising the minimum pushes the maximum up from 10 to 50. The other way round the minimum
    // wins, and a maximum of 1 is held at 50.
    s->SetMinDistance(50.0f);
    EXPECT_FLOAT_EQ(s->maxDistance(), 50.0f) << "max never below min";
    s->SetMaxDistance(1.0f);
    EXPECT_FLOAT_EQ(s->maxDistance(), 50.0f);
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // Both switches are static and would carry over into other tests. They are moved off their
    // defaults here so that the reset has something to undo.
    AudioListener::SetVolume(0.2f);
    AudioListener::SetPause(true);
    Runtime::Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f) << "listener switches go back with the runtime";
    EXPECT_FALSE(AudioListener::pause());
    // No clip: nothing to play, nothing to seek, no crash.
    auto* empty = CreateWith<AudioSource>("empty");
    empty->Play();
    empty->SetTime(3.0f);
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_FLOAT_EQ(empty->time(), 0.0f);
}

}  // namespace
