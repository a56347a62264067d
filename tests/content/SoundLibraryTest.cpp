// Synthesised sounds: the building blocks do what they say, every sound of the library is the same for the
// same seed, has the length asked for and stays under full scale, loops loop without a seam, and clips are
// made once and shared, whether on demand or ahead on the job workers.
#include "content/audio/Signal.h"
#include "content/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Content::Audio;

namespace {

constexpr int kRate = 44100;

float Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = 0) {
    if (to == 0) to = s.size();
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// Sign changes per second: a rough measure of how high a sound sits.
float CrossingsPerSecond(const std::vector<float>& s) {
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
    return static_cast<float>(crossings) * kRate / static_cast<float>(s.size());
}

float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

}  // namespace

TEST(Signal, TonesHaveTheirFrequencyAndGlide) {
    const Signal a = Signal::Sine(kRate, 1.0, 440.0f);
    EXPECT_EQ(a.size(), 44100u);
    EXPECT_NEAR(CrossingsPerSecond(a.samples()), 880.0f, 2.0f);
    EXPECT_NEAR(a.Peak(), 1.0f, 1e-3f);
    const Signal glide = Signal::Sine(kRate, 1.0, 200.0f, 800.0f);
    const std::vector<float>& g = glide.samples();
    EXPECT_LT(CrossingsPerSecond({g.begin(), g.begin() + 4410}), CrossingsPerSecond({g.end() - 4410, g.end()}) / 3.0f);
    for (Signal::Wave wave : {Signal::Wave::Square, Signal::Wave::Saw, Signal::Wave::Triangle}) {
        const Signal s = Signal::Tone(wave, kRate, 0.5, 100.0f);
        EXPECT_NEAR(CrossingsPerSecond(s.samples()), 200.0f, 4.0f);
        EXPECT_LE(s.Peak(), 1.0f);
    }
}

TEST(Signal, FiltersPassTheirBandAndStopTheRest) {
    auto through = [](float frequency, Biquad filter) {
        Signal s = Signal::Sine(kRate, 0.5, frequency);
        s.Filter(filter);
        return Rms(s.samples(), s.size() / 2);  // after the filter settled
    };
    const float full = Rms(Signal::Sine(kRate, 0.5, 440.0f).samples());
    EXPECT_GT(through(100.0f, Biquad::LowPass(kRate, 1000.0f)), 0.9f * full);
    EXPECT_LT(through(8000.0f, Biquad::LowPass(kRate, 1000.0f)), 0.03f * full);
    EXPECT_LT(through(100.0f, Biquad::HighPass(kRate, 1000.0f)), 0.03f * full);
    EXPECT_GT(through(8000.0f, Biquad::HighPass(kRate, 1000.0f)), 0.9f * full);
    EXPECT_GT(through(2000.0f, Biquad::BandPass(kRate, 2000.0f, 2.0f)), 0.9f * full);
    EXPECT_LT(through(200.0f, Biquad::BandPass(kRate, 2000.0f, 2.0f)), 0.1f * full);
    // A sweep from high to low lets less through at its end than at its start.
    Engine::Rng rng(3);
    Signal noise = Signal::Noise(kRate, 1.0, rng);
    noise.LowPassSweep(8000.0f, 200.0f);
    EXPECT_GT(Rms(noise.samples(), 1000, 5000), 2.0f * Rms(noise.samples(), 40000, 44000));
}

TEST(Signal, EnvelopesMixingAndLevels) {
    Signal hit = Signal::Sine(kRate, 0.5, 300.0f);
    hit.Shape(Envelope::Hit(0.01f, 0.05f));
    EXPECT_GT(Rms(hit.samples(), 441, 2205), 10.0f * Rms(hit.samples(), 15000, 22050)) << "falls away after the hit";
    EXPECT_NEAR(hit.samples()[0], 0.0f, 1e-6f) << "rises from silence";

    Envelope adsr{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f};
    EXPECT_NEAR(adsr.At(0.05f, 1.0f), 0.5f, 1e-4f);
    EXPECT_NEAR(adsr.At(0.1f, 1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(adsr.At(0.5f, 1.0f), 0.5f, 1e-4f);
    EXPECT_NEAR(adsr.At(0.95f, 1.0f), 0.25f, 1e-4f);
    EXPECT_NEAR(adsr.At(1.0f, 1.0f), 0.0f, 1e-4f);

    Signal base(kRate, 0.1);
    base.Mix(Signal::Sine(kRate, 0.1, 1000.0f), 0.5f, 0.05);
    EXPECT_EQ(base.size(), 4410u) << "what runs past the end is cut";
    EXPECT_EQ(Rms(base.samples(), 0, 2205), 0.0f);
    EXPECT_NEAR(base.Peak(), 0.5f, 1e-3f);
    base.Normalize(0.9f);
    EXPECT_NEAR(base.Peak(), 0.9f, 1e-6f);
    Signal silent(kRate, 0.1);
    silent.Normalize(0.9f);
    EXPECT_EQ(silent.Peak(), 0.0f);
    Signal loud = Signal::Sine(kRate, 0.1, 100.0f).Gain(3.0f);
    loud.SoftClip(2.0f);
    EXPECT_LE(loud.Peak(), 1.0f + 1e-6f);

    EXPECT_THROW(Signal(kRate, -1.0), Engine::Error);
    EXPECT_THROW(Signal::Sine(kRate, 0.1, 0.0f), Engine::Error);
    EXPECT_THROW(Signal(kRate, 0.01).LoopSeam(0.05), Engine::Error);
    EXPECT_THROW(Signal(kRate, 0.1).Mix(Signal(22050, 0.1)), Engine::Error);
}

TEST(Signal, ALoopSeamJoinsTheEndToTheStart) {
    Engine::Rng rng(11);
    Signal s = Signal::Noise(kRate, 1.05, rng);
    s.Filter(Biquad::LowPass(kRate, 500.0f));
    const std::vector<float> before = s.samples();
    s.LoopSeam(0.05);
    ASSERT_EQ(s.size(), 44100u);
    // The last sample runs on into the first as the next sample of the original did.
    EXPECT_NEAR(s.samples()[0], before[44100], 1e-6f);
    EXPECT_EQ(s.samples()[30000], before[30000]) << "the middle is untouched";
}

TEST(SoundLibrary, EverySoundIsTheSameForItsSeedAsLongAsAskedAndUnderFullScale) {
    ASSERT_GE(SoundLibrary::Sounds().size(), 8u);
    for (const SoundRow& row : SoundLibrary::Sounds()) {
        SCOPED_TRACE(row.name);
        const std::vector<float> a = SoundLibrary::Make(row.name);
        EXPECT_EQ(a, SoundLibrary::Make(row.name)) << "same seed, same samples";
        EXPECT_NE(a, SoundLibrary::Make(row.name, row.seed + 1)) << "another seed, another sound";
        EXPECT_EQ(a.size(), static_cast<std::size_t>(std::llround(row.seconds * SoundLibrary::SampleRate)));
        float peak = 0;
        bool finite = true;
        for (float v : a) {
            peak = std::max(peak, std::abs(v));
            finite = finite && std::isfinite(v);
        }
        EXPECT_TRUE(finite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(peak, SoundLibrary::Peak, 1e-4f);
        EXPECT_GT(Rms(a), 0.02f) << "audible";
        if (row.loop) {
            // No click where it repeats: the step over the seam is like any step inside.
            EXPECT_LE(std::abs(a.front() - a.back()), LargestStep(a));
        } else {
            EXPECT_LT(std::abs(a.front()), 0.02f);
            EXPECT_LT(std::abs(a.back()), 0.02f) << "no click at the end";
        }
    }
}

TEST(SoundLibrary, SoundsSitWhereTheirKindShould) {
    const float explosion = CrossingsPerSecond(SoundLibrary::Make("Explosion"));
    const float engine = CrossingsPerSecond(SoundLibrary::Make("EngineLoop"));
    const float punch = CrossingsPerSecond(SoundLibrary::Make("Punch"));
    const float concrete = CrossingsPerSecond(SoundLibrary::Make("FootstepConcrete"));
    const float click = CrossingsPerSecond(SoundLibrary::Make("UIClick"));
    EXPECT_LT(explosion, concrete);
    EXPECT_LT(engine, concrete);
    EXPECT_LT(punch, concrete);
    EXPECT_LT(concrete, click * 1.5f);
    // A gunshot is loudest at once; an explosion rumbles on.
    const auto gun = SoundLibrary::Make("Gunshot");
    EXPECT_GT(Rms(gun, 0, 2205), 4.0f * Rms(gun, 17640, 26460));
    const auto boom = SoundLibrary::Make("Explosion");
    EXPECT_GT(Rms(boom, 22050, 33075), 0.05f * Rms(boom, 0, 4410)) << "still rumbling half a second in";
}

TEST(SoundLibrary, ClipsAreMadeOnceAndShared) {
    const auto& clip = SoundLibrary::Get("Gunshot");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip.get(), SoundLibrary::Get("Gunshot").get());
    EXPECT_EQ(clip->name(), "Gunshot");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), SoundLibrary::SampleRate);
    EXPECT_NEAR(clip->length(), 0.6f, 1e-4f);
    const std::vector<float> made = SoundLibrary::Make("Gunshot");
    EXPECT_TRUE(std::equal(made.begin(), made.end(), clip->data().begin(), clip->data().end()));
    try {
        SoundLibrary::Get("Gunshoot");
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Gunshoot\""), std::string::npos) << e.what();
    }
}

TEST(SoundLibrary, SoundsMadeOnTheJobWorkersAreTheSoundsMadeOnDemand) {
    // Some asked for before the workers start (kept as they are), the rest asked for at once while the
    // workers are busy: each clip has exactly the samples of its recipe, whoever made it.
    const auto& early = SoundLibrary::Get("Gunshot");
    SoundLibrary::PrepareAll();
    SoundLibrary::PrepareAll();  // a second call starts nothing new
    EXPECT_EQ(early.get(), SoundLibrary::Get("Gunshot").get());
    for (const SoundRow& row : SoundLibrary::Sounds()) {
        SCOPED_TRACE(row.name);
        const auto& clip = SoundLibrary::Get(row.name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> made = SoundLibrary::Make(row.name);
        EXPECT_TRUE(std::equal(made.begin(), made.end(), clip->data().begin(), clip->data().end()));
    }
}

TEST(SoundLibrary, CarSoundsSitWhereTheirKindShould) {
    // Each gear's engine clip runs higher than the one below it.
    float previous = 0;
    for (int gear = 0; gear <= 6; ++gear) {
        const float crossings = CrossingsPerSecond(SoundLibrary::Make("EngineGear" + std::to_string(gear)));
        EXPECT_GT(crossings, previous) << "gear " << gear;
        previous = crossings;
    }
    EXPECT_GT(CrossingsPerSecond(SoundLibrary::Make("Siren")), 4.0f * CrossingsPerSecond(SoundLibrary::Make("EngineGear6")));
    EXPECT_GT(CrossingsPerSecond(SoundLibrary::Make("BrakeSqueal")), CrossingsPerSecond(SoundLibrary::Make("Siren")));
    // The siren wails: its pitch rises and falls by more than half over the loop.
    const auto siren = SoundLibrary::Make("Siren");
    float lowest = 1e9f, highest = 0;
    for (std::size_t at = 0; at + 4410 <= siren.size(); at += 4410) {
        const float pitch = CrossingsPerSecond({siren.begin() + static_cast<long>(at), siren.begin() + static_cast<long>(at + 4410)});
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GT(highest, 1.5f * lowest);
    // A strong crash still rings when a light one has died away.
    const auto light = SoundLibrary::Make("CarCrash"), strong = SoundLibrary::Make("CarCrashStrong");
    EXPECT_GT(Rms(strong, 26460, 35280), 2.0f * Rms(light, 26460, 35280));
    const auto blast = SoundLibrary::Make("CarBlast");
    EXPECT_GT(Rms(blast, 44100, 66150), 0.03f * Rms(blast, 0, 4410)) << "debris still falling a second in";
}
