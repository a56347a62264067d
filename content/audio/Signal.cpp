/*
 * Builds and reworks mono sample buffers for authored sounds. A generator sizes a silent buffer
 * through Frames and fills it; the passes after it rewrite the same buffer in place and return the
 * signal itself, so calls chain and their order shapes the result. Filter designs run through
 * Terms and Make, and Process then carries two samples of history from call to call. Noise draws
 * from the caller's generator, so the order of calls on a shared one also decides the samples.
 */
#include "content/audio/Signal.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Content::Audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Turns seconds into a sample count, for offsets and fades as well as lengths, so a negative or
// NaN time throws there too. At 44100 Hz, 0.002 s is 88.2 and gives 88.
std::size_t Frames(int rate, double seconds) {
    if (rate <= 0 || !std::isfinite(seconds) || seconds < 0.0)
        throw Engine::Error(fmt::format("a signal needs a positive rate and a length of 0 s or more (rate {}, {} s)", rate, seconds));
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

// Exponential glide from a to b over t in [0, 1] (constant when b <= 0).
double Glide(double a, double b, double t) { return b > 0.0 ? a * std::pow(b / a, t) : a; }

}  // namespace

// Hold stays at -1 and release at 0, so nothing cuts the tail before the signal ends.
Envelope Envelope::Hit(float attack, float fall) {
    Envelope e;
    e.attack = attack;
    e.decay = fall;
    e.sustain = 0.0f;
    e.exponential = true;
    return e;
}

float Envelope::At(float t, float length) const {
    // With a length of 1 s, a release of 0.15 s and a negative hold, the release starts at 0.85 s.
    const float releaseStart = hold < 0.0f ? std::max(0.0f, length - release) : attack + decay + hold;
    float level;
    if (t < attack) {
        level = attack > 0.0f ? t / attack : 1.0f;
    } else if (exponential) {
        // The decay is a time constant here, not a duration: after that many seconds about 37% of
        // the way down to sustain is still left. The floor avoids dividing by zero.
        level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-6f));
    } else if (t < attack + decay) {
        level = 1.0f + (sustain - 1.0f) * (t - attack) / std::max(decay, 1e-6f);
    } else {
        level = sustain;
    }
    // The release scales whatever level was reached, so it stays continuous even if it begins
    // during the attack or decay. Without a release, a hold of 0 or more ends in a hard cut.
    if (release > 0.0f && t >= releaseStart) level *= std::max(0.0f, 1.0f - (t - releaseStart) / release);
    else if (release <= 0.0f && hold >= 0.0f && t >= releaseStart) level = 0.0f;
    return level;
}

namespace {
// The cookbook forms share their denominator: numerator (b0, b1, b2) over 1 + alpha, with
// a1 = -2 cos w and a2 = 1 - alpha, where w is the frequency in radians per sample.
struct CookbookTerms {
    double cosW, alpha;
};

CookbookTerms Terms(int rate, float frequency, float q) {
    // The clamp keeps w below half a turn per sample, where the sine, and with it alpha, would
    // fall to zero.
    const double w = kTwoPi * std::clamp(frequency, 1.0f, 0.49f * static_cast<float>(rate)) / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

Biquad Make(const CookbookTerms& t, double b0, double b1, double b2) {
    // Dividing everything by a0 here lets Process leave that factor out.
    const double a0 = 1.0 + t.alpha;
    Biquad f;
    f.b0 = static_cast<float>(b0 / a0);
    f.b1 = static_cast<float>(b1 / a0);
    f.b2 = static_cast<float>(b2 / a0);
    f.a1 = static_cast<float>(-2.0 * t.cosW / a0);
    f.a2 = static_cast<float>((1.0 - t.alpha) / a0);
    return f;
}
}  // namespace

Biquad Biquad::LowPass(int rate, float cutoff, float q) {
    const CookbookTerms t = Terms(rate, cutoff, q);
    // The numerator and denominator sums are both 2 - 2 cos w, so a constant input passes at gain
    // 1.
    return Make(t, (1.0 - t.cosW) / 2.0, 1.0 - t.cosW, (1.0 - t.cosW) / 2.0);
}

Biquad Biquad::HighPass(int rate, float cutoff, float q) {
    const CookbookTerms t = Terms(rate, cutoff, q);
    return Make(t, (1.0 + t.cosW) / 2.0, -(1.0 + t.cosW), (1.0 + t.cosW) / 2.0);
}

Biquad Biquad::BandPass(int rate, float centre, float q) {
    const CookbookTerms t = Terms(rate, centre, q);
    return Make(t, t.alpha, 0.0, -t.alpha);
}

float Biquad::Process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older history slot must be filled first, or the previous sample would be lost.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

Signal::Signal(int rate, double seconds) : rate_(rate), samples_(Frames(rate, seconds), 0.0f) {}

Signal Signal::Tone(Wave wave, int rate, double seconds, float from, float to) {
    Signal s(rate, seconds);
    // Written as a negation so that NaN is refused as well; Glide divides by this value.
    if (!(from > 0.0f)) throw Engine::Error(fmt::format("a tone needs a positive frequency, not {}", from));
    const double n = static_cast<double>(s.size());
    double phase = 0.0;  // in cycles
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double p = phase - std::floor(phase);
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine: v = static_cast<float>(std::sin(kTwoPi * p)); break;
            case Wave::Square: v = p < 0.5 ? 1.0f : -1.0f; break;
            case Wave::Saw: v = static_cast<float>(2.0 * p - 1.0); break;
            case Wave::Triangle: v = static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p); break;
        }
        s.samples_[i] = v;
        // Adding up phase step by step keeps the wave continuous while the frequency moves. At
        // 1000 Hz, a 100 Hz tone advances 0.1 cycle per sample.
        phase += Glide(from, to, n > 1 ? static_cast<double>(i) / (n - 1) : 0.0) / rate;
    }
    return s;
}

Signal Signal::Noise(int rate, double seconds, Engine::Rng& rng) {
    Signal s(rate, seconds);
    for (float& v : s.samples_) v = rng.Range(-1.0f, 1.0f);
    return s;
}

// The level can pass 1: the leak bounds it only at 0.1 / 0.005 = 20, so scale the result
// afterwards.
Signal Signal::BrownNoise(int rate, double seconds, Engine::Rng& rng) {
    Signal s(rate, seconds);
    float level = 0.0f;
    for (float& v : s.samples_) {
        // A leaky sum keeps it centred.
        level = 0.995f * level + 0.1f * rng.Range(-1.0f, 1.0f);
        v = level;
    }
    return s;
}

Signal& Signal::Gain(float gain) {
    for (float& v : samples_) v *= gain;
    return *this;
}

Signal& Signal::Shape(const Envelope& envelope) {
    const float length = static_cast<float>(samples_.size()) / static_cast<float>(rate_);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= envelope.At(static_cast<float>(i) / static_cast<float>(rate_), length);
    return *this;
}

// The filter is taken by value, so its history advances in a copy and the caller's stays as it
// was.
Signal& Signal::Filter(Biquad filter) {
    for (float& v : samples_) v = filter.Process(v);
    return *this;
}

Signal& Signal::LowPassSweep(float from, float to, float q) {
    Biquad filter = Biquad::LowPass(rate_, from, q);
    const double n = static_cast<double>(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // New coefficients every 32 samples; the state carries over.
        if (i % 32 == 0) {
            const Biquad next = Biquad::LowPass(rate_, static_cast<float>(Glide(from, to, n > 1 ? static_cast<double>(i) / (n - 1) : 0.0)), q);
            // Only the coefficients are copied; assigning the whole filter would zero its history
            // and cause a jump at each update.
            filter.b0 = next.b0;
            filter.b1 = next.b1;
            filter.b2 = next.b2;
            filter.a1 = next.a1;
            filter.a2 = next.a2;
        }
        samples_[i] = filter.Process(samples_[i]);
    }
    return *this;
}

Signal& Signal::Tremolo(float frequency, float depth) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / rate_;
        // A depth of 0.4 swings the gain between 0.6 and 1, starting at 0.8.
        samples_[i] *= 1.0f - depth + depth * static_cast<float>(0.5 + 0.5 * std::sin(kTwoPi * frequency * t));
    }
    return *this;
}

Signal& Signal::Mix(const Signal& other, float gain, double at) {
    if (other.rate_ != rate_) throw Engine::Error(fmt::format("cannot mix a {} Hz signal into a {} Hz one", other.rate_, rate_));
    // An offset at or past the end adds nothing; the signal never grows.
    const std::size_t start = Frames(rate_, at);
    for (std::size_t i = 0; i < other.size() && start + i < samples_.size(); ++i) samples_[start + i] += gain * other.samples_[i];
    return *this;
}

Signal& Signal::SoftClip(float drive) {
    const float scale = 1.0f / std::tanh(drive);
    // With drive 2, an input of 0.5 becomes 0.762 / 0.964, about 0.79. Inputs beyond full scale
    // would land slightly above 1 without the clamp.
    for (float& v : samples_) v = std::clamp(std::tanh(drive * v) * scale, -1.0f, 1.0f);
    return *this;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float v : samples_) peak = std::max(peak, std::abs(v));
    return peak;
}

Signal& Signal::Normalize(float peak) {
    const float now = Peak();
    if (now > 0.0f) Gain(peak / now);
    return *this;
}

Signal& Signal::FadeEdges(double seconds) {
    // Capping at half the length keeps the two fades from overlapping.
    const std::size_t n = std::min(Frames(rate_, seconds), samples_.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= w;
        samples_[samples_.size() - 1 - i] *= w;
    }
    return *this;
}

// Shortens the signal by the seam, so callers add that much up front: 1.05 s with a 0.05 s seam
// leaves 1 s.
Signal& Signal::LoopSeam(double seconds) {
    const std::size_t m = Frames(rate_, seconds);
    if (m == 0 || m >= samples_.size())
        throw Engine::Error(fmt::format("a loop seam of {} s needs a longer signal ({} samples)", seconds, samples_.size()));
    const std::size_t n = samples_.size() - m;
    // The start fades in from what follows the loop's end, so the last sample runs on into the first.
    for (std::size_t i = 0; i < m; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(m);
        samples_[i] = samples_[i] * w + samples_[i + n] * (1.0f - w);
    }
    // The tail can go only now, since the blend above reads from it.
    samples_.resize(n);
    return *this;
}

}  // namespace Content::Audio
