#include "content/audio/SoundLibrary.h"

#include "content/audio/Signal.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/jobs/Parallel.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <string>
#include <thread>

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

// The hero out of breath: a heartbeat, two thumps a second, with a breath of noise. The thumps end well
// inside the loop.
void StaminaWarning(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    for (double beat : {0.0, 0.5}) {
        for (double at : {beat, beat + 0.16}) {
            const float level = at == beat ? 1.0f : 0.6f;
            out.Mix(Signal::Sine(R, 0.12, 60.0f, 40.0f).Shape(Envelope::Hit(0.004f, 0.05f)), level, static_cast<float>(at));
        }
    }
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 900.0f, 0.7f)).Tremolo(1.0f, 0.9f), 0.05f);
}

// Wind rushing past a flying body: band-passed noise swelling slowly; the seam cross-fade joins its ends.
void FlyWind(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 700.0f, 0.5f)), 0.8f);
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 250.0f)), 1.2f);
    out.Tremolo(0.5f, 0.35f);
}

// A running engine in one gear: firing pulses that sit higher with every gear, their harmonics and a rumble.
// The controller bends the pitch within the gear; each clip is the gear's own timbre.
void EngineInGear(Signal& out, unsigned seed, int gear) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    const float firing = 50.0f + 11.0f * static_cast<float>(gear);
    out.Mix(Signal::Tone(Signal::Wave::Saw, R, n, firing).Filter(Biquad::LowPass(R, 600.0f + 120.0f * static_cast<float>(gear))), 0.7f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, n, firing * 0.5f).Filter(Biquad::LowPass(R, 280.0f)), 0.35f);
    out.Mix(Signal::Sine(R, n, firing * 2.0f), 0.18f + 0.03f * static_cast<float>(gear));
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 350.0f + 60.0f * static_cast<float>(gear))), 1.4f);
    // Intake hiss rises with the revs.
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1800.0f, 0.8f)), 0.02f * static_cast<float>(gear));
    out.Tremolo(firing * 0.25f, 0.2f);
    out.SoftClip(1.2f);
}

template <int Gear>
void EngineGear(Signal& out, unsigned seed) {
    EngineInGear(out, seed, Gear);
}

// The gearbox: a short mechanical clunk with a click of the lever.
void GearShift(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 160.0f, 70.0f).Shape(Envelope::Hit(0.002f, 0.03f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1200.0f, 1.5f)).Shape(Envelope::Hit(0.001f, 0.015f)), 0.6f);
    Signal click = Signal::Noise(R, 0.02, rng).Filter(Biquad::HighPass(R, 3000.0f)).Shape(Envelope::Hit(0.0005f, 0.004f));
    out.Mix(click, 0.4f, 0.06);
}

// Tyres squealing under the brakes: a wavering high tone over scrubbing noise.
void BrakeSqueal(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 2600.0f).Tremolo(7.0f, 0.35f), 0.5f);
    out.Mix(Signal::Sine(R, n, 3900.0f).Tremolo(11.0f, 0.5f), 0.2f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 2600.0f, 3.0f)), 0.6f);
}

// Police radio chatter: a squelch click, then a voice-band buzz broken into syllables, and the closing click.
void PoliceChatter(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    Signal voice = Signal::Tone(Signal::Wave::Saw, R, n, rng.Range(110.0f, 150.0f)).Filter(Biquad::BandPass(R, 1100.0f, 1.4f));
    voice.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1800.0f, 2.0f)), 0.25f);
    voice.Tremolo(rng.Range(4.0f, 6.5f), 0.9f).Shape({.attack = 0.08f, .decay = 0.0f, .sustain = 1.0f, .release = 0.15f});
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 2500.0f, 1.0f)), 0.08f);  // the hiss under it
    out.Mix(voice, 0.9f, 0.06);
    for (const double at : {0.0, n - 0.05}) {
        Signal click = Signal::Noise(R, 0.04, rng).Filter(Biquad::HighPass(R, 2000.0f)).Shape(Envelope::Hit(0.0005f, 0.008f));
        out.Mix(click, 0.7f, at);
    }
    out.SoftClip(1.4f);
}

// A police wail: one rise and fall of the tone over the loop, on a frequency glide kept in phase.
void Siren(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    std::vector<float>& s = out.samples();
    const double period = 2.0;  // one wail
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / R;
        const double lfo = std::fmod(t / period, 1.0);
        const double tri = lfo < 0.5 ? lfo * 2.0 : 2.0 - lfo * 2.0;
        const double f = 650.0 + 700.0 * tri;
        phase += 6.283185307179586 * f / R;
        s[i] = static_cast<float>(0.7 * std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase));
    }
    out.Mix(Signal::Noise(R, Length(out), rng).Filter(Biquad::BandPass(R, 1000.0f, 1.0f)), 0.03f);
    out.SoftClip(1.3f);
}

// A body panel hitting something: a dull thud and a plastic crack.
void CarHit(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 95.0f, 45.0f).Shape(Envelope::Hit(0.002f, 0.08f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 2200.0f)).Shape(Envelope::Hit(0.001f, 0.04f)), 0.9f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 3500.0f, 1.2f)).Shape(Envelope::Hit(0.0005f, 0.01f)), 0.4f);
    out.SoftClip(1.8f);
}

// A car striking a person: a soft, low body thump.
void CarHitHuman(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 120.0f, 50.0f).Shape(Envelope::Hit(0.003f, 0.07f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 900.0f)).Shape(Envelope::Hit(0.002f, 0.05f)), 1.0f);
    out.SoftClip(1.6f);
}

// Metal on metal: a crunch of noise bands, panels ringing at inharmonic pitches, a heavy thud.
void Crash(Signal& out, Engine::Rng& rng, float weight) {
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 70.0f, 35.0f).Shape(Envelope::Hit(0.003f, 0.12f * weight)), 1.2f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1600.0f, 0.7f)).Shape(Envelope::Hit(0.001f, 0.09f * weight)), 1.4f);
    for (float f : {523.0f, 797.0f, 1213.0f, 1871.0f})
        out.Mix(Signal::Sine(R, n, f * rng.Range(0.95f, 1.05f)).Shape(Envelope::Hit(0.001f, 0.25f * weight)), 0.12f);
    // Crumpling: bursts spread over the first part.
    for (int k = 0; k < 12; ++k) {
        Signal crunch = Signal::Noise(R, 0.03, rng).Filter(Biquad::BandPass(R, rng.Range(800.0f, 4000.0f), 1.5f)).Shape(Envelope::Hit(0.001f, 0.008f));
        out.Mix(crunch, rng.Range(0.2f, 0.6f), rng.Range(0.0f, 0.18f * weight));
    }
    out.SoftClip(2.0f);
}

void CarCrash(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    Crash(out, rng, 1.0f);
}

void CarCrashStrong(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    Crash(out, rng, 1.8f);
    // Glass giving way.
    for (int k = 0; k < 20; ++k) {
        const float f = rng.Range(3000.0f, 7000.0f);
        Signal tink = Signal::Sine(R, 0.05, f).Shape(Envelope::Hit(0.0005f, 0.012f));
        out.Mix(tink, rng.Range(0.05f, 0.2f), rng.Range(0.05f, static_cast<float>(Length(out)) - 0.1f));
    }
}

// A car going up: the blast, then panels and glass raining down.
void CarBlast(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::BrownNoise(R, n, rng).LowPassSweep(3000.0f, 140.0f).Shape({.attack = 0.006f, .decay = 0.7f, .exponential = true}), 3.0f);
    out.Mix(Signal::Sine(R, n, 48.0f, 24.0f).Shape(Envelope::Hit(0.004f, 0.5f)), 0.8f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::LowPass(R, 4000.0f)).Shape(Envelope::Hit(0.001f, 0.04f)), 0.9f);
    for (int k = 0; k < 30; ++k) {
        const float at = rng.Range(0.35f, static_cast<float>(n) - 0.1f);
        Signal clang = Signal::Sine(R, 0.08, rng.Range(600.0f, 2400.0f)).Shape(Envelope::Hit(0.001f, 0.02f));
        out.Mix(clang, rng.Range(0.03f, 0.12f), at);
    }
    out.SoftClip(1.5f);
}

void UIClick(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 2200.0f, 1800.0f).Shape(Envelope::Hit(0.0005f, 0.006f)));
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 4000.0f)).Shape(Envelope::Hit(0.0002f, 0.002f)), 0.3f);
}

// The race countdown: a short square beep for each second, a longer higher one for the start, each with the
// tick of the speaker.
void CountdownBeep(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 3000.0f)).Shape(Envelope::Hit(0.0005f, 0.004f)), 0.1f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, n, 880.0f, 880.0f).Filter(Biquad::LowPass(R, 3000.0f))
                .Shape({.attack = 0.004f, .decay = 0.08f}), 0.5f);
}

void CountdownGo(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::HighPass(R, 3000.0f)).Shape(Envelope::Hit(0.0005f, 0.004f)), 0.1f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, n, 1320.0f, 1320.0f).Filter(Biquad::LowPass(R, 4000.0f))
                .Shape({.attack = 0.004f, .decay = 0.3f}), 0.5f);
}

// A robot folding up: servo whines sweeping up and down over the plates' clanks.
void Transformation(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    for (int k = 0; k < 4; ++k) {
        const double at = n * k / 4.0;
        const bool up = k % 2 == 0;
        Signal servo = Signal::Sine(R, n / 4.0, up ? 300.0f : 900.0f, up ? 900.0f : 300.0f).Shape({.attack = 0.03f, .decay = 0.3f});
        out.Mix(servo, 0.35f, at);
        Signal clank = Signal::Noise(R, 0.08, rng).Filter(Biquad::BandPass(R, 1800.0f, 3.0f)).Shape(Envelope::Hit(0.001f, 0.03f));
        out.Mix(clank, 0.8f, at + n / 4.0 - 0.08);
    }
}

// A refusal: a short low buzz falling in two steps, with a rasp of noise.
void Fail(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 600.0f, 2.0f)).Shape({.attack = 0.005f, .decay = 0.3f}), 0.15f);
    out.Mix(Signal::Sine(R, n * 0.5, 320.0f, 320.0f).Shape({.attack = 0.005f, .decay = 0.12f}), 0.6f);
    out.Mix(Signal::Sine(R, n * 0.5, 220.0f, 220.0f).Shape({.attack = 0.005f, .decay = 0.15f}), 0.6f, n * 0.5);
}

// A car horn: two square tones a third apart, held, through a boxy band, with the buzz of its diaphragm.
void Klaxon(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    for (const float f : {415.0f, 520.0f}) {
        Signal tone = Signal::Tone(Signal::Wave::Square, R, n, f, f).Filter(Biquad::BandPass(R, 900.0f, 1.2f));
        out.Mix(tone.Shape({.attack = 0.01f, .decay = 0.05f}), 0.3f);
    }
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1400.0f, 4.0f)).Shape({.attack = 0.01f, .decay = 0.05f}), 0.04f);
}

// A door swinging open: a creak of the hinge rising and falling over a soft knock of the latch.
void DoorOpen(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, 0.06, rng).Filter(Biquad::BandPass(R, 900.0f, 2.0f)).Shape(Envelope::Hit(0.001f, 0.04f)), 0.7f);
    out.Mix(Signal::Sine(R, n * 0.45, 420.0f, 610.0f).Shape({.attack = 0.04f, .decay = 0.25f}), 0.18f, 0.05);
    out.Mix(Signal::Sine(R, n * 0.45, 610.0f, 380.0f).Shape({.attack = 0.02f, .decay = 0.35f}), 0.15f, 0.05 + n * 0.45);
    out.Mix(Signal::Noise(R, n * 0.8, rng).Filter(Biquad::BandPass(R, 2400.0f, 6.0f)).Shape({.attack = 0.05f, .decay = 0.4f}),
            0.05f, 0.05);
}

// A man's last breath: a low voiced groan falling away, breathy on top.
void MaleDied(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Sine(R, n, 170.0f, 85.0f).Shape({.attack = 0.03f, .decay = 0.5f}), 0.45f);
    out.Mix(Signal::Sine(R, n, 340.0f, 170.0f).Shape({.attack = 0.03f, .decay = 0.4f}), 0.2f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 700.0f, 3.0f)).Shape({.attack = 0.02f, .decay = 0.45f}), 0.12f);
}

// A timed quest's countdown: a clock ticking twice a second over a heartbeat on every second tick and a low,
// slowly swelling hum.
void TimeQuest(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    for (int tick = 0; tick < 4; ++tick) {
        const double at = 0.5 * tick;
        out.Mix(Signal::Noise(R, 0.03, rng).Filter(Biquad::BandPass(R, 3200.0f, 2.0f)).Shape(Envelope::Hit(0.001f, 0.015f)),
                tick % 2 == 0 ? 0.8f : 0.55f, at);
        if (tick % 2 == 0) out.Mix(Signal::Sine(R, 0.25, 70.0f, 50.0f).Shape(Envelope::Hit(0.005f, 0.12f)), 0.9f, at);
    }
    out.Mix(Signal::Sine(R, n, 110.0f).Tremolo(0.5f, 0.4f), 0.12f);
}

// The hero's rope flung out: a hiss that rises as the line runs, with the snap of the hook leaving.
void RopeShot(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).LowPassSweep(900.0f, 5000.0f, 1.0f).Shape({.attack = 0.02f, .decay = 0.3f}), 0.7f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 2500.0f, 1.2f)).Shape(Envelope::Hit(0.0005f, 0.01f)), 0.6f);
}

// A guide's spoken line, in the game's own wordless voice: voiced syllables, each a glide of a low fundamental
// with two formant-like partials and a breath of band noise, the pitch pattern and count set by the line.
template <int Line>
void GuideVoice(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    const int syllables = 4 + Line % 4;
    const double step = n / (syllables + 0.5);
    for (int i = 0; i < syllables; ++i) {
        const float base = 150.0f + 18.0f * static_cast<float>((Line * 7 + i * 5) % 6);
        const float end = base * (i == syllables - 1 ? 0.8f : 1.08f);
        const double at = step * (i + 0.25);
        const double length = step * 0.7;
        const Envelope shape{.attack = 0.03f, .decay = static_cast<float>(length * 0.6)};
        out.Mix(Signal::Sine(R, length, base, end).Shape(shape), 0.45f, at);
        out.Mix(Signal::Sine(R, length, base * 3.1f, end * 3.1f).Shape(shape), 0.16f, at);
        out.Mix(Signal::Sine(R, length, base * 7.3f, end * 6.9f).Shape(shape), 0.07f, at);
        out.Mix(Signal::Noise(R, length, rng).Filter(Biquad::BandPass(R, 1800.0f + 150.0f * (i % 3), 3.0f)).Shape(shape), 0.05f, at);
    }
}

// A station's loop: four bars of a chord progression, one chord a bar, arpeggiated in eighths over a bass note
// on every beat. The wave, tempo and chords make the station's character.
struct StationStyle {
    Signal::Wave lead;
    double beat;  // seconds
    std::array<std::array<float, 3>, 4> chords;  // Hz
    float bassGain;
};

void StationLoop(Signal& out, const StationStyle& style, unsigned seed) {
    Engine::Rng rng(seed);
    const double eighth = style.beat / 2.0;
    for (int bar = 0; bar < 4; ++bar) {
        const auto& chord = style.chords[static_cast<std::size_t>(bar)];
        for (int step = 0; step < 8; ++step) {
            const double at = (bar * 8 + step) * eighth;
            const float note = chord[static_cast<std::size_t>(step % 3)] * (step >= 6 ? 2.0f : 1.0f);
            out.Mix(Signal::Tone(style.lead, R, eighth * 0.9, note).Shape(Envelope::Hit(0.005f, static_cast<float>(eighth * 0.6))), 0.22f, at);
            if (step % 2 == 0)
                out.Mix(Signal::Sine(R, style.beat * 0.9, chord[0] / 2.0f).Shape(Envelope::Hit(0.01f, static_cast<float>(style.beat * 0.7))),
                        style.bassGain, at);
            if (step % 4 == 2)
                out.Mix(Signal::Noise(R, 0.05, rng).Filter(Biquad::BandPass(R, 6000.0f, 1.5f)).Shape(Envelope::Hit(0.001f, 0.03f)), 0.15f, at);
        }
    }
}

// C, A minor, F, G: the city's daytime music.
void MusicCity(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Triangle, 0.5, {{{261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}}}, 0.35f}, seed);
}
// Slower and softer, for the parks.
void MusicPark(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Sine, 0.6, {{{293.7f, 370.0f, 440.0f}, {246.9f, 293.7f, 370.0f}, {196.0f, 246.9f, 293.7f}, {220.0f, 277.2f, 329.6f}}}, 0.3f}, seed);
}
// Minor and low, for the night.
void MusicNight(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Triangle, 0.55, {{{220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 233.1f, 293.7f}, {164.8f, 207.7f, 246.9f}}}, 0.4f}, seed);
}
void RadioPop(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Square, 0.45, {{{392.0f, 493.9f, 587.3f}, {329.6f, 392.0f, 493.9f}, {261.6f, 329.6f, 392.0f}, {293.7f, 370.0f, 440.0f}}}, 0.3f}, seed);
}
void RadioRock(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Saw, 0.4, {{{164.8f, 246.9f, 329.6f}, {196.0f, 293.7f, 392.0f}, {220.0f, 329.6f, 440.0f}, {196.0f, 293.7f, 392.0f}}}, 0.45f}, seed);
}
void RadioJazz(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Sine, 0.5, {{{293.7f, 349.2f, 523.3f}, {196.0f, 246.9f, 349.2f}, {261.6f, 329.6f, 493.9f}, {220.0f, 277.2f, 392.0f}}}, 0.35f}, seed);
}

// The win panel's jingle: a rising major arpeggio ending on a held chord.
void WinJingle(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.4, rng).Filter(Biquad::BandPass(R, 8000.0f, 2.0f)).Shape(Envelope::Hit(0.01f, 0.3f)), 0.06f, 0.5);
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    for (int i = 0; i < 4; ++i)
        out.Mix(Signal::Tone(Signal::Wave::Triangle, R, 0.3, notes[i]).Shape(Envelope::Hit(0.005f, 0.25f)), 0.4f, 0.12 * i);
    for (float note : notes) out.Mix(Signal::Sine(R, 0.7, note).Shape({.attack = 0.01f, .decay = 0.65f}), 0.2f, 0.5);
}

// A police chase: fast minor chords on a driving square lead with a heavy bass.
void ChaseMusic(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Square, 0.3, {{{220.0f, 261.6f, 329.6f}, {233.1f, 293.7f, 349.2f}, {196.0f, 246.9f, 293.7f}, {207.7f, 246.9f, 311.1f}}}, 0.55f}, seed);
}
// A fight: saw chords a semitone apart, tense and low.
void FightMusic(Signal& out, unsigned seed) {
    StationLoop(out, {Signal::Wave::Saw, 0.35, {{{164.8f, 196.0f, 246.9f}, {174.6f, 207.7f, 261.6f}, {164.8f, 196.0f, 246.9f}, {155.6f, 185.0f, 233.1f}}}, 0.5f}, seed);
}

// A park: leaves in a soft wind and birds chirping now and then.
void AmbientPark(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 2200.0f, 0.6f)).Tremolo(0.3f, 0.5f), 0.12f);
    for (double at = 0.3; at < n - 0.6; at += 0.9 + rng.Range(0.0f, 1.2f)) {
        const float pitch = rng.Range(2600.0f, 4200.0f);
        for (int chirp = 0; chirp < 3; ++chirp)
            out.Mix(Signal::Sine(R, 0.08, pitch, pitch * 1.3f).Shape(Envelope::Hit(0.005f, 0.05f)), 0.35f, at + 0.11 * chirp);
    }
}
// A fountain: falling water, bright splashing noise over a low rush.
void AmbientFountain(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 3500.0f, 0.7f)), 0.5f);
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 600.0f)), 0.8f);
    out.Tremolo(3.0f, 0.15f);
}
// The river at the waterfront: slow swells of low noise lapping against the bank.
void AmbientRiver(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    const double n = Length(out);
    out.Mix(Signal::BrownNoise(R, n, rng).Filter(Biquad::LowPass(R, 900.0f)), 1.2f);
    out.Mix(Signal::Noise(R, n, rng).Filter(Biquad::BandPass(R, 1400.0f, 0.5f)), 0.1f);
    out.Tremolo(0.25f, 0.6f);
}

// A failed quest: three falling notes, the last one held, over a soft low thud.
void QwestFailed(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.3, rng).Filter(Biquad::LowPass(R, 400.0f)).Shape(Envelope::Hit(0.005f, 0.2f)), 0.2f);
    const float notes[] = {392.0f, 311.1f, 233.1f};
    for (int i = 0; i < 3; ++i)
        out.Mix(Signal::Tone(Signal::Wave::Triangle, R, i == 2 ? 0.6 : 0.2, notes[i]).Shape({.attack = 0.005f, .decay = i == 2 ? 0.5f : 0.15f}),
                0.5f, 0.2 * i);
}

// A coin caught: two quick bright notes, the second a fourth higher.
void PickupCoins(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.05, rng).Filter(Biquad::HighPass(R, 6000.0f)).Shape(Envelope::Hit(0.0005f, 0.03f)), 0.15f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, 0.08, 987.8f).Shape(Envelope::Hit(0.002f, 0.06f)), 0.35f);
    out.Mix(Signal::Tone(Signal::Wave::Square, R, 0.22, 1318.5f).Shape(Envelope::Hit(0.002f, 0.2f)), 0.35f, 0.07);
}

// Rounds pushed into a magazine: three dry clicks over a low knock.
void PickupAmmo(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Sine(R, 0.15, 160.0f, 90.0f).Shape(Envelope::Hit(0.002f, 0.1f)), 0.5f);
    for (int i = 0; i < 3; ++i)
        out.Mix(Signal::Noise(R, 0.04, rng).Filter(Biquad::BandPass(R, 3000.0f, 1.5f)).Shape(Envelope::Hit(0.0005f, 0.03f)), 0.8f, 0.06 * i);
}

// A soft rising chime.
void PickupHealth(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.2, rng).Filter(Biquad::BandPass(R, 2000.0f, 0.7f)).Shape(Envelope::Hit(0.01f, 0.15f)), 0.05f);
    const float notes[] = {523.3f, 659.3f, 784.0f};
    for (int i = 0; i < 3; ++i)
        out.Mix(Signal::Sine(R, 0.3, notes[i]).Shape(Envelope::Hit(0.01f, 0.25f)), 0.4f, 0.08 * i);
}

// A gun taken up: a metal slide racked back and forward.
void PickupWeapon(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.12, rng).Filter(Biquad::BandPass(R, 1800.0f, 0.8f)).Shape(Envelope::Hit(0.003f, 0.1f)), 0.7f);
    out.Mix(Signal::Noise(R, 0.1, rng).Filter(Biquad::BandPass(R, 2600.0f, 1.0f)).Shape(Envelope::Hit(0.002f, 0.08f)), 0.8f, 0.16);
    out.Mix(Signal::Sine(R, 0.2, 220.0f, 140.0f).Shape(Envelope::Hit(0.002f, 0.15f)), 0.3f, 0.16);
}

// A collectible found: a quick bright arpeggio over a shimmer.
void PickupCollectible(Signal& out, unsigned seed) {
    Engine::Rng rng(seed);
    out.Mix(Signal::Noise(R, 0.4, rng).Filter(Biquad::HighPass(R, 7000.0f)).Shape(Envelope::Hit(0.01f, 0.3f)), 0.08f);
    const float notes[] = {784.0f, 987.8f, 1174.7f, 1568.0f};
    for (int i = 0; i < 4; ++i)
        out.Mix(Signal::Tone(Signal::Wave::Triangle, R, 0.25, notes[i]).Shape(Envelope::Hit(0.003f, 0.2f)), 0.4f, 0.06 * i);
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
    {"CountdownBeep", 0.25, false, 602, &CountdownBeep},
    {"CountdownGo", 0.6, false, 603, &CountdownGo},
    {"StaminaWarning", 1.0, true, 801, &StaminaWarning},
    {"FlyWind", 2.0, true, 802, &FlyWind},
    {"EngineGear0", 1.0, true, 701, &EngineGear<0>},
    {"EngineGear1", 1.0, true, 702, &EngineGear<1>},
    {"EngineGear2", 1.0, true, 703, &EngineGear<2>},
    {"EngineGear3", 1.0, true, 704, &EngineGear<3>},
    {"EngineGear4", 1.0, true, 705, &EngineGear<4>},
    {"EngineGear5", 1.0, true, 706, &EngineGear<5>},
    {"EngineGear6", 1.0, true, 707, &EngineGear<6>},
    {"GearShift", 0.25, false, 711, &GearShift},
    {"BrakeSqueal", 1.0, true, 721, &BrakeSqueal},
    {"Siren", 2.0, true, 731, &Siren},
    {"PoliceChatter1", 2.2, false, 735, &PoliceChatter},
    {"PoliceChatter2", 1.6, false, 736, &PoliceChatter},
    {"PoliceChatter3", 2.8, false, 737, &PoliceChatter},
    {"CarHit", 0.5, false, 741, &CarHit},
    {"CarHitHuman", 0.35, false, 742, &CarHitHuman},
    {"CarCrash", 1.0, false, 743, &CarCrash},
    {"CarCrashStrong", 1.6, false, 744, &CarCrashStrong},
    {"CarBlast", 2.5, false, 751, &CarBlast},
    {"Transformation", 1.6, false, 761, &Transformation},
    {"Fail", 0.4, false, 762, &Fail},
    {"Klaxon", 0.6, false, 765, &Klaxon},
    {"DoorOpen", 0.9, false, 771, &DoorOpen},
    {"MaleDied", 0.7, false, 781, &MaleDied},
    {"TimeQuest", 2.0, true, 791, &TimeQuest},
    {"RopeShot", 0.35, false, 797, &RopeShot},
    {"MusicCity", 16.0, true, 901, &MusicCity},
    {"MusicPark", 19.2, true, 902, &MusicPark},
    {"MusicNight", 17.6, true, 903, &MusicNight},
    {"RadioPop", 14.4, true, 911, &RadioPop},
    {"RadioRock", 12.8, true, 912, &RadioRock},
    {"RadioJazz", 16.0, true, 913, &RadioJazz},
    {"WinJingle", 1.3, false, 921, &WinJingle},
    {"ChaseMusic", 9.6, true, 931, &ChaseMusic},
    {"FightMusic", 11.2, true, 932, &FightMusic},
    {"AmbientPark", 8.0, true, 941, &AmbientPark},
    {"AmbientFountain", 4.0, true, 942, &AmbientFountain},
    {"AmbientRiver", 8.0, true, 943, &AmbientRiver},
    {"QwestFailed", 1.1, false, 951, &QwestFailed},
    {"TutorialVoice0", 2.0, false, 961, &GuideVoice<0>},
    {"TutorialVoice1", 1.6, false, 962, &GuideVoice<1>},
    {"TutorialVoice2", 2.0, false, 963, &GuideVoice<2>},
    {"TutorialVoice3", 1.6, false, 964, &GuideVoice<3>},
    {"TutorialVoice4", 2.0, false, 965, &GuideVoice<4>},
    {"TutorialVoice5", 1.6, false, 966, &GuideVoice<5>},
    {"TutorialVoice6", 2.0, false, 967, &GuideVoice<6>},
    {"TutorialVoice7", 1.6, false, 968, &GuideVoice<7>},
    {"TutorialVoice8", 2.0, false, 969, &GuideVoice<8>},
    {"TutorialVoice9", 1.6, false, 970, &GuideVoice<9>},
    {"IntroVoice0", 2.0, false, 981, &GuideVoice<10>},
    {"IntroVoice1", 2.0, false, 982, &GuideVoice<11>},
    {"IntroVoice2", 2.0, false, 983, &GuideVoice<12>},
    {"PickupCoins", 0.35, false, 991, &PickupCoins},
    {"PickupAmmo", 0.3, false, 992, &PickupAmmo},
    {"PickupHealth", 0.6, false, 993, &PickupHealth},
    {"PickupWeapon", 0.4, false, 994, &PickupWeapon},
    {"PickupCollectible", 0.45, false, 995, &PickupCollectible},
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

namespace {

// The samples of every row, made on the job workers or by the first Get that cannot wait for them. Each
// slot is claimed once: whoever claims it makes it, anyone else waits for it.
struct Prepared {
    enum : int { Waiting = 0, Making = 1, Made = 2 };
    std::vector<std::atomic<int>> state;
    std::vector<std::vector<float>> samples;
    explicit Prepared(std::size_t n) : state(n), samples(n) {}

    bool Claim(std::size_t i) {
        int expected = Waiting;
        return state[i].compare_exchange_strong(expected, Making);
    }
    void Make(std::size_t i) {
        samples[i] = SoundLibrary::Make(SoundLibrary::Sounds()[i].name);
        state[i].store(Made, std::memory_order_release);
    }
    std::vector<float> Take(std::size_t i) {
        if (Claim(i)) Make(i);
        while (state[i].load(std::memory_order_acquire) != Made) std::this_thread::yield();
        return std::move(samples[i]);
    }
};

std::shared_ptr<Prepared>& PreparedSounds() {
    static std::shared_ptr<Prepared> prepared;
    return prepared;
}

std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
    return clips;
}

}  // namespace

void SoundLibrary::PrepareAll() {
    auto& prepared = PreparedSounds();
    if (prepared) return;
    prepared = std::make_shared<Prepared>(std::size(kSounds));
    const auto& clips = Clips();
    for (std::size_t i = 0; i < std::size(kSounds); ++i)
        if (clips.contains(std::string_view(kSounds[i].name))) prepared->state[i].store(Prepared::Made);
    Engine::Parallel::Schedule(0, static_cast<int>(std::size(kSounds)), [prepared](int i) {
        const auto slot = static_cast<std::size_t>(i);
        if (prepared->Claim(slot)) prepared->Make(slot);
    });
}

const std::shared_ptr<Engine::AudioClip>& SoundLibrary::Get(std::string_view name) {
    auto& clips = Clips();
    auto it = clips.find(name);
    if (it == clips.end()) {
        const SoundRow& row = Find(name);
        const auto& prepared = PreparedSounds();
        std::vector<float> samples =
            prepared ? prepared->Take(static_cast<std::size_t>(&row - &kSounds[0])) : Make(name);
        it = clips.emplace(row.name, Engine::AudioClip::Create(row.name, std::move(samples), 1, SampleRate)).first;
    }
    return it->second;
}

}  // namespace Content::Audio
