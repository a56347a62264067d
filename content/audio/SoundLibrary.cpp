#include "content/audio/SoundLibrary.h"

#include "content/audio/Signal.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace Content::Audio {

namespace {

constexpr int R = SoundLibrary::SampleRate;
constexpr double kLoopSeam = 0.05;  // seconds cross-faded at a loop's seam
constexpr double kEdgeFade = 0.002;

double Length(const Signal& s) { return static_cast<double>(s.size()) / s.rate(); }

// A footstep: a heel tap and a scuff of noise shaped by the ground.
void Footstep(Signal& out, Engine::Rng& rng, float band, float q, float fall, float thumpLevel) {
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, band, q)).Shape(Envelope::Hit(0.002f, fall)), 1.0f);
    out.Mix(Signal::Sine(R, n, 110.0f, 60.0f).Shape(Envelope::Hit(0.001f, 0.02f)), thumpLevel);
}

void FootstepConcrete(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    Footstep(out, rng, 2600.0f, 1.2f, 0.025f, 0.5f);
    // The toe a moment after the heel.
    Signal toe(R, Length(out));
    Footstep(toe, rng, 3200.0f, 1.5f, 0.015f, 0.2f);
    out.Mix(toe, 0.45f, 0.055);
}

void FootstepGrass(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 1800.0f)).Shape({.attack = 0.012f, .decay = 0.06f, .exponential = true}),
            0.7f);
    // Blades snapping: sparse clicks in the first tenth of a second.
    for (int k = 0; k < 14; ++k) {
        Signal click = Signal::Noise(R, 0.004, rng).Filter(Biquad::HighPass(R, 3500.0f)).Shape(Envelope::Hit(0.0005f, 0.001f));
        out.Mix(click, rng.Range(0.3f, 1.0f), rng.Range(0.0f, 0.12f));
    }
    out.Mix(Signal::Sine(R, n, 90.0f, 55.0f).Shape(Envelope::Hit(0.004f, 0.03f)), 0.3f);
}

// Bubbles: short rising tones, scattered over a stretch of the sound.
struct Bubbles {
    int count;
    float lowHz, highHz, riseMin, riseMax;
    double seconds;
    float decay, gainMin, gainMax, fromTime, toTime;
};

void AddBubbles(Signal& out, Engine::Rng& rng, const Bubbles& b) {
    for (int k = 0; k < b.count; ++k) {
        const float f = rng.Range(b.lowHz, b.highHz);
        Signal bubble = Signal::Sine(R, b.seconds, f, f * rng.Range(b.riseMin, b.riseMax)).Shape(Envelope::Hit(0.002f, b.decay));
        out.Mix(bubble, rng.Range(b.gainMin, b.gainMax), rng.Range(b.fromTime, b.toTime));
    }
}

void FootstepWater(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).LowPassSweep(600.0f, 3500.0f, 1.5f).Shape({.attack = 0.02f, .decay = 0.12f, .exponential = true}));
    AddBubbles(out, rng, {6, 350.0f, 900.0f, 1.6f, 2.4f, 0.04, 0.012f, 0.15f, 0.4f, 0.03f, 0.22f});
}

// A swimming stroke: a wide wash of water rising and falling, with a few bubbles behind it.
void SwimSplash(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).LowPassSweep(400.0f, 2600.0f, 1.2f).Shape({.attack = 0.06f, .decay = 0.25f, .exponential = true}));
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 500.0f)).Shape(Envelope::Hit(0.05f, 0.2f)), 0.8f);
    AddBubbles(out, rng, {9, 300.0f, 800.0f, 1.5f, 2.2f, 0.05, 0.015f, 0.1f, 0.3f, 0.12f, 0.45f});
}

void Punch(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 130.0f, 45.0f).Shape(Envelope::Hit(0.002f, 0.06f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 1600.0f)).Shape(Envelope::Hit(0.001f, 0.03f)), 0.8f);
    // The slap of contact.
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 3000.0f, 0.8f)).Shape(Envelope::Hit(0.0005f, 0.006f)), 0.5f);
    out.SoftClip(2.0f);
}

void Gunshot(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Shape(Envelope::Hit(0.0003f, 0.012f)));                                 // crack
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 1100.0f)).Shape(Envelope::Hit(0.001f, 0.12f)), 1.4f);  // blast
    out.Mix(Signal::Sine(R, n, 90.0f, 40.0f).Shape(Envelope::Hit(0.001f, 0.08f)), 0.6f);                    // kick
    // The echo off the street.
    Signal tail = Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 700.0f)).Shape(Envelope::Hit(0.02f, 0.18f));
    out.Mix(tail, 0.5f, 0.07);
    out.SoftClip(2.5f);
}

// A shotgun: a heavier, duller blast than the pistol's with a longer boom.
void ShotgunBlast(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Shape(Envelope::Hit(0.0005f, 0.02f)), 0.8f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 700.0f)).Shape(Envelope::Hit(0.002f, 0.2f)), 1.8f);
    out.Mix(Signal::Sine(R, n, 70.0f, 32.0f).Shape(Envelope::Hit(0.002f, 0.15f)), 0.9f);
    out.SoftClip(2.5f);
}

// An energy gun: a falling electric zap over a short hiss.
void EnergyShot(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Tone(Signal::Wave::Saw, R, n, 1800.0f, 220.0f).Filter(Biquad::LowPass(R, 3500.0f)).Shape(Envelope::Hit(0.002f, 0.08f)));
    out.Mix(Signal::Tone(Signal::Wave::Square, R, n, 900.0f, 150.0f).Shape(Envelope::Hit(0.002f, 0.05f)), 0.3f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 5000.0f)).Shape(Envelope::Hit(0.001f, 0.03f)), 0.25f);
    out.SoftClip(1.5f);
}

// A magazine out and in: two metallic clicks and a slide.
void Reload(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    const auto click = [&](float centre) {
        return Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, centre, 6.0f)).Shape(Envelope::Hit(0.0005f, 0.012f));
    };
    out.Mix(click(3200.0f), 1.0f, 0.02);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1800.0f, 1.5f)).Shape({.attack = 0.03f, .decay = 0.12f}), 0.25f, 0.12);
    out.Mix(click(2600.0f), 1.2f, 0.32);
}

// A bullet striking a body: a dull thud with a wet slap.
void BulletHit(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 160.0f, 60.0f).Shape(Envelope::Hit(0.001f, 0.04f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 2500.0f)).Shape(Envelope::Hit(0.0005f, 0.02f)), 0.7f);
    out.SoftClip(1.5f);
}

// A blade or a bat landing: a swish that ends in a strike.
void MeleeHit(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).LowPassSweep(800.0f, 4000.0f).Shape({.attack = 0.06f, .decay = 0.04f}), 0.4f);
    out.Mix(Signal::Sine(R, n, 140.0f, 55.0f).Shape(Envelope::Hit(0.001f, 0.05f)), 1.0f, 0.08);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 2400.0f, 1.2f)).Shape(Envelope::Hit(0.0005f, 0.015f)), 0.6f, 0.08);
    out.SoftClip(1.8f);
}

void Explosion(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::BrownNoise(R, n, rng).LowPassSweep(2500.0f, 160.0f).Shape({.attack = 0.008f, .decay = 0.55f, .exponential = true}), 3.0f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 3000.0f)).Shape(Envelope::Hit(0.001f, 0.05f)), 0.8f);
    out.Mix(Signal::Sine(R, n, 55.0f, 28.0f).Shape(Envelope::Hit(0.005f, 0.4f)), 0.7f);
    // Debris crackling as it falls.
    for (int k = 0; k < 40; ++k) {
        Signal bit = Signal::Noise(R, 0.01, rng).Filter(Biquad::BandPass(R, rng.Range(1500.0f, 5000.0f), 2.0f)).Shape(Envelope::Hit(0.0005f, 0.003f));
        out.Mix(bit, rng.Range(0.05f, 0.25f), rng.Range(0.3f, static_cast<float>(n) - 0.05f));
    }
    out.SoftClip(1.5f);
}

// Idle of a four-cylinder: firing pulses at 55 Hz with their harmonics, a little rumble. Every tone makes
// whole cycles over the loop, and the seam cross-fade takes care of the noise.
void EngineLoop(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Tone(Signal::Wave::Saw, R, n, 55.0f).Filter(Biquad::LowPass(R, 700.0f)), 0.7f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, n, 27.5f).Filter(Biquad::LowPass(R, 300.0f)), 0.35f);
    out.Mix(Signal::Sine(R, n, 110.0f), 0.2f);
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 400.0f)), 1.5f);
    out.Tremolo(13.75f, 0.25f);
    out.SoftClip(1.2f);
}

void UIClick(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 2200.0f, 1800.0f).Shape(Envelope::Hit(0.0005f, 0.006f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 4000.0f)).Shape(Envelope::Hit(0.0002f, 0.002f)), 0.3f);
}

constexpr SoundRow kSounds[] = {
    {"FootstepConcrete", 0.18, false, 101, &FootstepConcrete},
    {"FootstepGrass", 0.25, false, 102, &FootstepGrass},
    {"FootstepWater", 0.35, false, 103, &FootstepWater},
    {"SwimSplash", 0.6, false, 104, &SwimSplash},
    {"Punch", 0.25, false, 201, &Punch},
    {"Gunshot", 0.6, false, 301, &Gunshot},
    {"ShotgunBlast", 0.8, false, 302, &ShotgunBlast},
    {"EnergyShot", 0.35, false, 303, &EnergyShot},
    {"Reload", 0.5, false, 304, &Reload},
    {"BulletHit", 0.2, false, 305, &BulletHit},
    {"MeleeHit", 0.3, false, 306, &MeleeHit},
    {"Explosion", 2.0, false, 401, &Explosion},
    {"EngineLoop", 1.0, true, 501, &EngineLoop},
    {"UIClick", 0.05, false, 601, &UIClick},
};

const SoundRow& Find(std::string_view name) {
    for (const SoundRow& row : kSounds)
        if (name == row.name) return row;
    std::string known;
    for (const SoundRow& row : kSounds) known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", row.name);
    throw Engine::Error(fmt::format("Unknown sound \"{}\" (the library has {})", name, known));
}

}  // namespace

std::span<const SoundRow> SoundLibrary::Sounds() { return kSounds; }

std::vector<float> SoundLibrary::Make(std::string_view name, unsigned seed) {
    const SoundRow& row = Find(name);
    Signal out(SampleRate, row.seconds + (row.loop ? kLoopSeam : 0.0));
    row.make(out, seed);
    if (row.loop) {
        out.LoopSeam(kLoopSeam);
    } else {
        out.FadeEdges(kEdgeFade);
    }
    out.Normalize(Peak);
    return std::move(out.samples());
}

std::vector<float> SoundLibrary::Make(std::string_view name) { return Make(name, Find(name).seed); }

const std::shared_ptr<Engine::AudioClip>& SoundLibrary::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
    auto it = clips.find(name);
    if (it == clips.end()) {
        const SoundRow& row = Find(name);
        it = clips.emplace(row.name, Engine::AudioClip::Create(row.name, Make(name), 1, SampleRate)).first;
    }
    return it->second;
}

}  // namespace Content::Audio
