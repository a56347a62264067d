#pragma once
// Smoothing filters over the newest samples: AddSample pushes to the front (the oldest drops out) and value
// becomes Σ samples[i] × c^i / Σ c^i over the newest numSamples − 1 samples (the oldest slot is not
// counted). Fresh slots count as zero.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <vector>

namespace Game::Character::Input {

template <typename V>
class SampleFilter {
public:
    SampleFilter(int numSamples, float weightCoef)
        : samples_(static_cast<std::size_t>(std::max(2, numSamples))), weightCoef_(weightCoef) {}

    void Add(const V& sample) {
        for (std::size_t i = samples_.size() - 1; i > 0; --i) samples_[i] = samples_[i - 1];
        samples_[0] = sample;
        V sum{};
        float weights = 0.0f;
        float w = 1.0f;
        for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
            sum = sum + samples_[i] * w;
            weights += w;
            w *= weightCoef_;
        }
        value_ = weights != 0.0f ? sum / weights : samples_[0];
    }
    const V& GetValue() const { return value_; }
    const std::vector<V>& GetSamples() const { return samples_; }
    // Every stored sample becomes v (the current value stays).
    void Reset(const V& v) { std::fill(samples_.begin(), samples_.end(), v); }
    int numSamples() const { return static_cast<int>(samples_.size()); }
    float weightCoef() const { return weightCoef_; }

private:
    V value_{};
    std::vector<V> samples_;
    float weightCoef_;
};

class InputFilter : public SampleFilter<Engine::Vector2> {
public:
    using SampleFilter::SampleFilter;
    void AddSample(float x, float y) { Add(Engine::Vector2(x, y)); }
    void AddSample(const Engine::Vector2& v) { Add(v); }
    const Engine::Vector2& value() const { return GetValue(); }
};

class PositionFilter : public SampleFilter<Engine::Vector3> {
public:
    using SampleFilter::SampleFilter;
    void AddSample(float x, float y, float z) { Add(Engine::Vector3(x, y, z)); }
    void AddSample(const Engine::Vector3& v) { Add(v); }
    const Engine::Vector3& value() const { return GetValue(); }
};

}  // namespace Game::Character::Input
