#pragma once
// Shared by the audio tests: a loopback fixture, synthesised clips and measurements of captured output.
#include "engine/audio/Audio.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Engine::Testing {

constexpr int kRate = 48000;

inline std::shared_ptr<AudioClip> SineClip(float seconds, float hz = 440.0f, float amplitude = 0.5f,
                                          int rate = kRate) {
    const int n = static_cast<int>(std::lround(seconds * rate));
    std::vector<float> data(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        data[static_cast<std::size_t>(i)] = amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
    }
    return AudioClip::Create("sine", std::move(data), 1, rate);
}

// Sample i holds i / frames: the value tells where playback is.
inline std::shared_ptr<AudioClip> RampClip(int frames, int rate = kRate) {
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
    return AudioClip::Create("ramp", std::move(data), 1, rate);
}

inline std::shared_ptr<AudioClip> ConstantClip(float seconds, float value, int rate = kRate) {
    return AudioClip::Create("dc", std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)), value),
                             1, rate);
}

struct Channels {
    double left = 0.0;
    double right = 0.0;
};

// Root mean square of each channel over frames [from, to) of interleaved stereo.
inline Channels Rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1)) {
    to = std::min(to, s.size() / 2);
    Channels c;
    if (to <= from) return c;
    for (std::size_t i = from; i < to; ++i) {
        c.left += double(s[2 * i]) * s[2 * i];
        c.right += double(s[2 * i + 1]) * s[2 * i + 1];
    }
    c.left = std::sqrt(c.left / double(to - from));
    c.right = std::sqrt(c.right / double(to - from));
    return c;
}

// Index of the first frame where either channel is louder than threshold; -1 if none.
inline long FirstSound(const std::vector<float>& s, float threshold = 1e-4f) {
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        if (std::fabs(s[i]) > threshold || std::fabs(s[i + 1]) > threshold) return static_cast<long>(i / 2);
    }
    return -1;
}

// Every test starts on the loopback device with an empty capture.
class LoopbackAudioTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(AudioSettings::UseLoopbackDevice(kRate));
        AudioSettings::BeginCapture();
    }
    void TearDown() override {
        AudioSettings::EndCapture();
        TestWorld::TearDown();
    }
    // A 2-D source on a new object, not yet playing.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, const Vector3& at = Vector3::zero) {
        GameObject* go = CreateObject("speaker");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(std::move(clip));
        return s;
    }
    // Frames of output mixed from here on, over `frames` game frames.
    std::vector<float> Capture(int frames) {
        AudioSettings::TakeCapturedSamples();
        Step(frames);
        return AudioSettings::TakeCapturedSamples();
    }
};

}  // namespace Engine::Testing
