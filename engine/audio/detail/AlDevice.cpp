/*
 * Owns the one OpenAL device and context, and hands out sources and sample buffers from it. An
 * Open call first closes what was open, then leaves an output, loopback or silent device; failed
 * attempts end as silent. Sources are pooled for reuse, and buffers are cached per clip until the
 * clip changes or dies. Without a context the pool and cache return 0, which callers must take as
 * nothing to play. On the loopback device Render pulls the mix and can keep a copy for capture.
 */
#include "engine/audio/detail/AlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

// Largest number of frames rendered in one call, which bounds the scratch buffer.
constexpr int kRenderChunk = 4096;
bool g_alive = false;

}  // namespace

AlDevice& AlDevice::Instance() {
    static AlDevice device;
    return device;
}

// opened_ is set for the silent device too, so a failed attempt to open real output is not
// repeated on each use.
void EnsureAudioDeviceOpen() {
    AlDevice& d = AlDevice::Instance();
    if (!d.opened_) d.OpenDefault();
}

// Can be asked without constructing the device: false before the first Instance call and again
// after the destructor has run at exit.
bool AlDevice::alive() { return g_alive; }

AlDevice::AlDevice() { g_alive = true; }

AlDevice::~AlDevice() {
    Close();
    g_alive = false;
}

void AlDevice::Close() {
    if (context_) {
        // The al calls below act on the current context, so this one has to be current before its
        // objects are deleted.
        alcMakeContextCurrent(Ctx(context_));
        if (!allSources_.empty()) {
            // OpenAL refuses to delete a buffer that is attached to a source, so sources are
            // stopped, detached and deleted before the buffers.
            for (unsigned s : allSources_) alSourceStop(s);
            for (unsigned s : allSources_) alSourcei(s, AL_BUFFER, 0);
            alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
        }
        for (auto& [id, e] : buffers_) alDeleteBuffers(1, &e.buffer);
        if (!retiredBuffers_.empty()) {
            alDeleteBuffers(static_cast<ALsizei>(retiredBuffers_.size()), retiredBuffers_.data());
        }
        alGetError();
        // A context should not be current when it is destroyed, and the device can be closed only
        // after its context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Ctx(context_));
    }
    if (device_) alcCloseDevice(Dev(device_));
    context_ = nullptr;
    device_ = nullptr;
    allSources_.clear();
    freeSources_.clear();
    buffers_.clear();
    retiredBuffers_.clear();
    renderFn_ = nullptr;
    kind_ = AudioDeviceKind::Silent;
    name_ = "silent";
    // Changes on each close, even when nothing was open; source and buffer ids obtained under an
    // earlier value no longer exist.
    ++epoch_;
}

// On failure no context is left behind, but device_ stays open and the caller must close it.
bool AlDevice::MakeContext(const int* attributes) {
    context_ = alcCreateContext(Dev(device_), attributes);
    if (!context_ || alcMakeContextCurrent(Ctx(context_)) != ALC_TRUE) {
        if (context_) alcDestroyContext(Ctx(context_));
        context_ = nullptr;
        return false;
    }
    QueryFeatures();
    return true;
}

// Needs the new context to be current, since the al queries and settings apply to it.
void AlDevice::QueryFeatures() {
    perSourceDistanceModel_ = alIsExtensionPresent("AL_EXT_SOURCE_DISTANCE_MODEL") == AL_TRUE;
    if (perSourceDistanceModel_) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    floatBuffers_ = alIsExtensionPresent("AL_EXT_float32") == AL_TRUE;
    // No Doppler: the game never gives sources velocities.
    alDopplerFactor(0.0f);
    ALCint rate = 0;
    alcGetIntegerv(Dev(device_), ALC_FREQUENCY, 1, &rate);
    // The previous rate stays if the device reports none.
    if (rate > 0) sampleRate_ = rate;
    alGetError();
}

void AlDevice::OpenDefault() {
    Close();
    opened_ = true;
    // Attribute lists are key and value pairs ended by a 0.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Null asks for the default device; "No Output" is the name of OpenAL Soft's null backend.
    // Either one ends up with kind_ Output.
    const char* tried[] = {nullptr, "No Output"};
    for (const char* deviceName : tried) {
        device_ = alcOpenDevice(deviceName);
        if (!device_) continue;
        if (MakeContext(attributes)) {
            const ALCchar* n = alcGetString(Dev(device_), ALC_DEVICE_SPECIFIER);
            name_ = n ? n : "OpenAL";
            kind_ = AudioDeviceKind::Output;
            Log::Info("Audio: output device \"{}\" at {} Hz", name_, sampleRate_);
            return;
        }
        // The device opened but gave no context, so it is closed before the next name is tried.
        alcCloseDevice(Dev(device_));
        device_ = nullptr;
    }
    Log::Warning("Audio: no output device could be opened; sound is off (playback is still tracked)");
    OpenSilent();
}

void AlDevice::OpenSilent() {
    Close();
    opened_ = true;
    kind_ = AudioDeviceKind::Silent;
    name_ = "silent";
}

bool AlDevice::OpenLoopback(int sampleRate) {
    Close();
    opened_ = true;
    // Each failure from here on closes what was opened, falls back to the silent device and
    // returns false; the device used before is not restored.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        Log::Error("Audio: the loopback device is not available in this OpenAL");
        OpenSilent();
        return false;
    }
    // Extension functions are looked up by name at run time. renderFn_ is kept as an untyped
    // pointer and cast back in Render.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto formatSupported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    renderFn_ = reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !formatSupported || !renderFn_) {
        Log::Error("Audio: the loopback functions are missing from this OpenAL");
        OpenSilent();
        return false;
    }
    device_ = openLoopback(nullptr);
    if (!device_ || formatSupported(Dev(device_), sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        Log::Error("Audio: loopback device at {} Hz stereo float could not be opened", sampleRate);
        if (device_) alcCloseDevice(Dev(device_));
        device_ = nullptr;
        OpenSilent();
        return false;
    }
    // Plain stereo panning, no limiter: what tests measure is the mix itself.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    if (!MakeContext(attributes)) {
        Log::Error("Audio: loopback context could not be made");
        alcCloseDevice(Dev(device_));
        device_ = nullptr;
        OpenSilent();
        return false;
    }
    // Replaces the rate QueryFeatures read with the one asked for.
    sampleRate_ = sampleRate;
    kind_ = AudioDeviceKind::Loopback;
    name_ = "loopback";
    rendered_ = 0;
    return true;
}

// Returns 0 when there is no context or no source to be had. A new source is generated only when
// the free list is empty, so the pool grows to the largest number in use at once.
unsigned AlDevice::AcquireSource() {
    if (!context_) return 0;
    if (freeSources_.empty()) {
        if (static_cast<int>(allSources_.size()) >= sourceLimit_) return 0;
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR || s == 0) {
            // Capping the pool at its present size spares later calls from asking again; they get
            // 0 until a source is released.
            sourceLimit_ = static_cast<int>(allSources_.size());  // the device has no more
            return 0;
        }
        allSources_.push_back(s);
        freeSources_.push_back(s);
    }
    const unsigned s = freeSources_.back();
    freeSources_.pop_back();
    return s;
}

void AlDevice::ReleaseSource(unsigned source) {
    if (!context_ || source == 0) return;
    // An id that is not in the current pool, such as one from a closed device, is ignored.
    if (std::find(allSources_.begin(), allSources_.end(), source) == allSources_.end()) return;
    alSourceStop(source);
    // Detaching the buffer lets CollectBuffers delete it later, and the rewind returns the source
    // to its initial state for its next user.
    alSourcei(source, AL_BUFFER, 0);
    alSourceRewind(source);
    alGetError();
    freeSources_.push_back(source);
}

// Uploads a clip once and then returns the same buffer until the clip's version changes. Returns 0
// on failure, and nothing is cached then, so the next call tries again.
unsigned AlDevice::BufferFor(const AudioClip& clip) {
    if (!context_) return 0;
    auto it = buffers_.find(clip.clipId());
    if (it != buffers_.end()) {
        if (it->second.version == clip.version()) return it->second.buffer;
        retiredBuffers_.push_back(it->second.buffer);  // a source may still play the old samples
        buffers_.erase(it);
    }
    ALuint buffer = 0;
    // Clears any older error, so that the check after generating reports only that call.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto samples = clip.data();
    if (floatBuffers_) {
        const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.frequency());
    } else {
        std::vector<short> pcm(samples.size());
        // Without float support samples become 16-bit: 1 gives 32767, -1 gives -32767 and 0.5
        // gives 16384. The clip's limit of [-1, 1] keeps the result within a short.
        std::transform(samples.begin(), samples.end(), pcm.begin(),
                       [](float v) { return static_cast<short>(std::lround(v * 32767.0f)); });
        const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(short)), clip.frequency());
    }
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("Audio: clip \"{}\" could not be handed to the mixer", clip.name());
        return 0;
    }
    // The weak token does not keep the clip alive; CollectBuffers uses it to notice that the clip
    // is gone.
    buffers_[clip.clipId()] = BufferEntry{clip.aliveToken(), buffer, clip.version()};
    return buffer;
}

void AlDevice::CollectBuffers() {
    if (!context_) return;
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.alive.expired()) {
            retiredBuffers_.push_back(it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    // A buffer still attached to a source refuses deletion; it is tried again later.
    for (auto it = retiredBuffers_.begin(); it != retiredBuffers_.end();) {
        // A stale error would make a successful deletion look refused, and the freed id would then
        // stay in the list.
        alGetError();
        alDeleteBuffers(1, &*it);
        if (alGetError() == AL_NO_ERROR) {
            it = retiredBuffers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Does nothing on other device kinds. 10000 frames are rendered as 4096, 4096 and 1808, with two
// floats per frame for left and right.
void AlDevice::Render(std::int64_t frames) {
    if (kind_ != AudioDeviceKind::Loopback || frames <= 0) return;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderFn_);
    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(frames, kRenderChunk));
        scratch_.resize(static_cast<std::size_t>(n) * 2);
        render(Dev(device_), scratch_.data(), n);
        if (capturing_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
        frames -= n;
        rendered_ += n;
    }
}

void AlDevice::BeginCapture() {
    captured_.clear();
    capturing_ = true;
}

// Discards samples not yet taken, so TakeCaptured has to come first.
void AlDevice::EndCapture() {
    capturing_ = false;
    captured_.clear();
}

// The swap leaves the store empty while capture goes on, so successive calls return successive
// stretches of the mix.
std::vector<float> AlDevice::TakeCaptured() {
    std::vector<float> out;
    out.swap(captured_);
    return out;
}

// Returns true when there is no error or no context. Reading the error also clears it. Each pair
// of place and error code is logged once, so a fault repeated every frame does not flood the log.
bool AlDevice::CheckError(const char* where) {
    if (!context_) return true;
    const ALenum e = alGetError();
    if (e == AL_NO_ERROR) return true;
    std::string key = std::string(where) + ":" + std::to_string(e);
    if (std::find(loggedErrors_.begin(), loggedErrors_.end(), key) == loggedErrors_.end()) {
        loggedErrors_.push_back(key);
        const ALchar* text = alGetString(e);
        Log::Warning("Audio: OpenAL reported \"{}\" in {}", text ? text : "error", where);
    }
    return false;
}

}  // namespace Engine::Detail
