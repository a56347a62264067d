/*
 * Keeps sound as float samples in memory, channels interleaved frame by frame, and copies blocks
 * in and out. Both Create overloads go through the constructor, which checks the shape. Samples
 * from callers pass through Clean on their way in, so stored values stay finite and within -1 to
 * 1.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

std::atomic<std::uint64_t> g_nextClipId{1};

void CheckShape(const std::string& name, long long lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0) {
        throw Error("AudioClip \"" + name + "\": length must be at least one sample, got " +
                    std::to_string(lengthSamples));
    }
    if (channels != 1 && channels != 2) {
        throw Error("AudioClip \"" + name + "\": channels must be 1 or 2, got " + std::to_string(channels));
    }
    if (frequency < 1000 || frequency > 192000) {
        throw Error("AudioClip \"" + name + "\": frequency must be 1000 to 192000 Hz, got " +
                    std::to_string(frequency));
    }
}

// std::clamp would let NaN through, since comparisons with it are false; infinities end at -1 or
// 1.
float Clean(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      id_(g_nextClipId.fetch_add(1)),
      alive_(std::make_shared<char>(0)) {
    // Must come before the allocation: a negative length cast to size_t would ask for a huge
    // buffer.
    CheckShape(name_, lengthSamples, channels, frequency);
    data_.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
    (void)stream;  // every clip is in memory
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> data, int channels,
                                             int frequency) {
    // Rejects a bad channel count before the modulo below, where 0 would be undefined. The length
    // 1 passes its own check, so the error names the channels.
    if (channels != 1 && channels != 2) CheckShape(name, 1, channels, frequency);
    if (data.size() % static_cast<std::size_t>(channels) != 0) {
        throw Error("AudioClip \"" + name + "\": " + std::to_string(data.size()) +
                    " samples do not make whole frames of " + std::to_string(channels) + " channels");
    }
    const long long frames = static_cast<long long>(data.size() / static_cast<std::size_t>(channels));
    CheckShape(name, frames, channels, frequency);
    auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(frames), channels, frequency);
    for (float& v : data) v = Clean(v);
    clip->data_ = std::move(data);
    return clip;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // Clamped only to keep a negative offset from wrapping; the next test still refuses it. With 4
    // stereo frames, offset 3 starts at value 6, so 2 values fit and 3 do not.
    const std::size_t start = static_cast<std::size_t>(std::max(0, offsetSamples)) * static_cast<std::size_t>(channels_);
    if (offsetSamples < 0 || start + data.size() > data_.size()) {
        Log::Error("AudioClip \"{}\": SetData of {} samples at frame {} does not fit its {} frames", name_,
                   data.size(), offsetSamples, samples_);
        return false;
    }
    std::transform(data.begin(), data.end(), data_.begin() + static_cast<std::ptrdiff_t>(start), Clean);
    // A refused call leaves both the data and the version untouched.
    ++version_;
    return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples_) return false;
    std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    for (float& v : data) {
        v = data_[at];
        // Reads past the end wrap to the start: 3 values from offset 3 of a 4-frame mono clip are
        // frames 3, 0 and 1.
        at = (at + 1) % data_.size();
    }
    return true;
}

}  // namespace Engine
