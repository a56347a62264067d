/*
 * Turns play, pause, seek and schedule requests into changes of voice state, without calling
 * OpenAL. One main voice plays the source's clip, and each one-shot gets a voice of its own.
 * AudioSystem, with which the source registers when attached, shares these voices; needsSeek tells
 * it that a position was changed here. Settings such as volume and distances are plain fields,
 * limited to their ranges as they are set.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::AudioSystem;
using Detail::Voice;
using Detail::VoiceState;

namespace {

// The NaN test is needed because std::clamp would let NaN through; here it becomes the lower
// limit.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

AudioSource::AudioSource() : voices_(std::make_unique<Detail::SourceVoices>()) {}

// The copy gets voices of its own, so no playback state is shared. destroyWhenDone_ is not copied:
// a copy of a PlayClipAtPoint source does not inherit its self-destruction.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_),
      rolloffMode_(other.rolloffMode_),
      panStereo_(other.panStereo_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      ignoreListenerVolume_(other.ignoreListenerVolume_),
      priority_(other.priority_),
      dopplerLevel_(other.dopplerLevel_),
      spread_(other.spread_),
      output_(other.output_),
      voices_(std::make_unique<Detail::SourceVoices>()) {
    voices_->main.clip = clip_;
}

AudioSource::~AudioSource() {
    if (AudioSystem* sys = AudioSystem::Find()) sys->Unregister(this);
}

void AudioSource::OnEngineAttached() { AudioSystem::Get().Register(this); }

void AudioSource::OnEngineEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Stopping also rewinds, so a source enabled again with playOnAwake starts from the beginning.
void AudioSource::OnEngineDisable() { Stop(); }

void AudioSource::OnEngineDestroy() {
    if (AudioSystem* sys = AudioSystem::Find()) sys->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Voice& v = voices_->main;
    // Setting the clip it already has changes nothing, so playback goes on undisturbed.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    v.state = VoiceState::Stopped;
    v.position = 0.0;
    v.needsSeek = false;
    v.clip = clip_;
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { pitch_ = Clamp(pitch, 0.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamp(blend, 0.0f, 1.0f); }
// The maximum is pushed up when needed to keep minDistance <= maxDistance: with a maximum of 500,
// a minimum of 600 makes both 600. SetMaxDistance keeps the same rule by refusing to go below the
// minimum.
void AudioSource::SetMinDistance(float d) {
    minDistance_ = Clamp(d, 0.01f, 1e9f);
    maxDistance_ = std::max(maxDistance_, minDistance_);
}
void AudioSource::SetMaxDistance(float d) { maxDistance_ = std::max(Clamp(d, 0.01f, 1e9f), minDistance_); }
void AudioSource::SetPanStereo(float pan) { panStereo_ = Clamp(pan, -1.0f, 1.0f); }

AudioMixerGroup* AudioSource::outputAudioMixerGroup() const { return output_.Get(); }
void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

double AudioSource::FrameRate() const { return clip_ ? static_cast<double>(clip_->frequency()) : 0.0; }

float AudioSource::time() const {
    // Without a clip FrameRate is 0, and the division below would have no meaning.
    if (!clip_) return 0.0f;
    return static_cast<float>(voices_->main.position / FrameRate());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // At 48000 Hz, 0.5 s becomes frame 24000. The small addition keeps a product that rounding
    // left just under a whole frame from losing that frame.
    SetTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * FrameRate() + 1e-6)));
}

// The position can be fractional; 99.9999995 reads as frame 100, not 99.
int AudioSource::timeSamples() const { return static_cast<int>(std::floor(voices_->main.position + 1e-6)); }

void AudioSource::SetTimeSamples(int frames) {
    if (!clip_) return;
    Voice& v = voices_->main;
    if (frames < 0) frames = 0;
    // The last valid frame is samples() - 1: in a clip of 100 frames, 99 is kept and 100 rewinds
    // to 0. Negative frames become 0 without a warning.
    if (frames >= clip_->samples()) {
        Log::Warning("AudioSource on \"{}\": position {} s is past the end of clip \"{}\" ({} s); rewound", name(),
                     frames / FrameRate(), clip_->name(), clip_->length());
        frames = 0;
    }
    v.position = frames;
    // Any other voice just keeps the new position for the next Play.
    if (v.running || v.prepared) v.needsSeek = true;
}

// Paused voices do not count, so a source that is only paused reports false.
bool AudioSource::isPlaying() const {
    const Voice& v = voices_->main;
    if (v.state == VoiceState::Playing || v.state == VoiceState::Scheduled) return true;
    return std::any_of(voices_->oneShots.begin(), voices_->oneShots.end(),
                       [](const Voice& o) { return o.state == VoiceState::Playing; });
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isEngineActive()) {
        Log::Warning("{}: cannot play a disabled audio source (\"{}\")", what, name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    // CanPlay is asked first, so a disabled source logs its warning even without a clip; an active
    // one without a clip returns silently.
    if (!CanPlay("AudioSource.Play") || !clip_) return;
    Voice& v = voices_->main;
    v.clip = clip_;
    // Drops an end time left from earlier, so SetScheduledEndTime has to be called after Play or
    // PlayScheduled, not before.
    v.scheduledEnd = -1;
    if (v.state == VoiceState::Playing) {
        v.position = 0.0;  // playing again restarts
        v.needsSeek = true;
    } else if (v.state == VoiceState::Paused) {
        v.needsSeek = false;  // resumes where it was
    } else {
        // A stopped voice starts from the position SetTime left. A scheduled one starts at once
        // instead of waiting for its time.
        v.needsSeek = false;
    }
    v.state = VoiceState::Playing;
}

// A negative or NaN delay becomes 0, which schedules the start for the current clock time.
void AudioSource::PlayDelayed(float delaySeconds) { PlayScheduled(AudioSystem::dspTime() + std::max(0.0f, delaySeconds)); }

void AudioSource::PlayScheduled(double dspTime) {
    if (!CanPlay("AudioSource.PlayScheduled") || !clip_) return;
    Voice& v = voices_->main;
    v.clip = clip_;
    // Sound already begun starts over, while a stopped source keeps a position set beforehand.
    if (v.state == VoiceState::Playing || v.state == VoiceState::Paused) v.position = 0.0;
    v.state = VoiceState::Scheduled;
    v.scheduledStart = AudioSystem::ToNanos(dspTime);
    v.scheduledEnd = -1;
    v.needsSeek = v.prepared;  // a prepared mix source must be rewound
}

// Ignored once the voice has left the Scheduled state, so a start that has happened cannot be
// moved.
void AudioSource::SetScheduledStartTime(double dspTime) {
    Voice& v = voices_->main;
    if (v.state == VoiceState::Scheduled) v.scheduledStart = AudioSystem::ToNanos(dspTime);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    Voice& v = voices_->main;
    if (v.state == VoiceState::Playing || v.state == VoiceState::Scheduled) v.scheduledEnd = AudioSystem::ToNanos(dspTime);
}

void AudioSource::Stop() {
    Voice& v = voices_->main;
    v.state = VoiceState::Stopped;
    v.position = 0.0;
    v.needsSeek = false;
    v.scheduledEnd = -1;
    // One-shots are only marked here; they stay in the list.
    for (Voice& o : voices_->oneShots) o.state = VoiceState::Stopped;
}

void AudioSource::Pause() {
    Voice& v = voices_->main;
    // A scheduled voice is left alone, so pausing does not hold back its start.
    if (v.state == VoiceState::Playing) v.state = VoiceState::Paused;
    for (Voice& o : voices_->oneShots) {
        if (o.state == VoiceState::Playing) o.state = VoiceState::Paused;
    }
}

void AudioSource::UnPause() {
    Voice& v = voices_->main;
    if (v.state == VoiceState::Paused) v.state = VoiceState::Playing;
    for (Voice& o : voices_->oneShots) {
        if (o.state == VoiceState::Paused) o.state = VoiceState::Playing;
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot on \"{}\" was given no clip", name());
        return;
    }
    if (!CanPlay("AudioSource.PlayOneShot")) return;
    // The voice shares ownership of the clip, so the caller may drop its own pointer. A scale
    // above 1 is kept; negative or NaN becomes 0.
    Voice o;
    o.clip = clip;
    o.oneShot = true;
    o.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    o.state = VoiceState::Playing;
    voices_->oneShots.push_back(std::move(o));
}

AudioSource* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                          float volume) {
    if (!clip) return nullptr;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    // With playOnAwake off, the sound starts through the Play call below, once clip, blend and
    // volume are in place.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->destroyWhenDone_ = true;
    source->Play();
    return source;
}

}  // namespace Engine
