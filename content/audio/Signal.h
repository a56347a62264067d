#pragma once
// A mono signal for authoring sounds: oscillators, noise, envelopes, filters and mixing, each a plain pass
// over the samples, so the same recipe and seed always give the same samples. Recipes chain the passes:
//
//     Signal thump = Signal::Sine(rate, 0.2, 120.0f, 50.0f).Shape(Envelope::Hit(0.002f, 0.06f));
//     Signal crack = Signal::Noise(rate, 0.2, rng).Filter(Biquad::LowPass(rate, 1500.0f)).Shape(...);
//     thump.Mix(crack, 0.6f).SoftClip(1.5f).Normalize(0.9f);
//
// Times are seconds, frequencies Hz; a signal's length is round(seconds x rate) samples.
#include "engine/math/Random.h"

#include <cstddef>
#include <vector>

namespace Content::Audio {

// Amplitude over time: attack to 1, decay to sustain, hold, release to 0 at the end of the signal. hold < 0
// holds until the release must start.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float hold = -1.0f;
    float release = 0.0f;
    // Exponential decays (a hit) rather than straight lines.
    bool exponential = false;

    // A struck sound: a short attack, then an exponential fall with time constant `fall`.
    static Envelope Hit(float attack, float fall);
    float At(float t, float length) const;
};

// A two-pole filter (the usual audio cookbook forms), with its state.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad LowPass(int rate, float cutoff, float q = 0.7071f);
    static Biquad HighPass(int rate, float cutoff, float q = 0.7071f);
    static Biquad BandPass(int rate, float centre, float q);
    float Process(float x);
};

class Signal {
public:
    enum class Wave { Sine, Square, Saw, Triangle };

    Signal(int rate, double seconds);

    // Frequency glides exponentially from `from` to `to` (to <= 0: constant).
    static Signal Tone(Wave wave, int rate, double seconds, float from, float to = 0.0f);
    static Signal Sine(int rate, double seconds, float from, float to = 0.0f) { return Tone(Wave::Sine, rate, seconds, from, to); }
    // Uniform white noise in [-1, 1].
    static Signal Noise(int rate, double seconds, Engine::Rng& rng);
    // Integrated (red) noise: a deep rumble.
    static Signal BrownNoise(int rate, double seconds, Engine::Rng& rng);

    Signal& Gain(float gain);
    Signal& Shape(const Envelope& envelope);
    Signal& Filter(Biquad filter);
    // A low-pass whose cutoff glides exponentially from `from` to `to`.
    Signal& LowPassSweep(float from, float to, float q = 0.7071f);
    // Amplitude times (1 - depth + depth x (0.5 + 0.5 sin(2 pi f t))).
    Signal& Tremolo(float frequency, float depth);
    // Adds other (times gain) from `at` seconds on; what runs past the end is cut.
    Signal& Mix(const Signal& other, float gain = 1.0f, double at = 0.0);
    // tanh saturation, scaled so a full-scale input stays at full scale; nothing comes out past it.
    Signal& SoftClip(float drive);
    // Scales so the largest magnitude is `peak` (a silent signal stays silent).
    Signal& Normalize(float peak);
    // Fades the first and last `seconds` in and out (no click at either end).
    Signal& FadeEdges(double seconds);
    // Makes the end run into the start: the last `seconds` are cross-faded with a copy of what precedes the
    // start, so the signal repeats without a seam.
    Signal& LoopSeam(double seconds);

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>& samples() { return samples_; }
    float Peak() const;

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace Content::Audio
