#pragma once
// AudioClip: PCM samples in memory, floats in [-1, 1], interleaved when there are two channels. Nothing in
// the game reads sound files: content synthesises every clip and fills it with SetData.
//
// Clips are shared (std::shared_ptr), like other assets: components copied by Instantiate share theirs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip {
public:
    // lengthSamples frames of `channels` (1 or 2) channels at `frequency` Hz, silent. Anything else raises
    // Engine::Error naming the clip.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream = false);
    // A clip from samples already made (interleaved; the length is data.size() / channels).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> data, int channels, int frequency);

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Frames (one sample per channel).
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    double lengthAsDouble() const { return static_cast<double>(samples_) / frequency_; }

    // Writes data (interleaved) from frame offsetSamples on; values are clamped to [-1, 1] and NaN becomes 0.
    // Data running past the end is refused as a whole (false, an error is logged), as is a negative offset.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Reads data.size() samples from frame offsetSamples on, wrapping around the end; false when the offset is
    // outside the clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    std::span<const float> data() const { return data_; }

    AudioDataLoadState loadState() const { return AudioDataLoadState::Loaded; }
    bool LoadAudioData() { return true; }
    bool UnloadAudioData() { return true; }
    bool preloadAudioData() const { return true; }

    // For the mixer's buffer cache.
    std::uint64_t clipId() const { return id_; }
    std::uint64_t version() const { return version_; }
    std::weak_ptr<void> aliveToken() const { return alive_; }

private:
    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::shared_ptr<void> alive_;
};

}  // namespace Engine
