/*
 * Plays, schedules, pauses and stops the voices of registered audio sources against one nanosecond
 * clock shared by the whole process. Mix is the hub: it sorts the scheduled starts and ends that
 * fall into the elapsed stretch, has a loopback device render up to each, lets Advance move the
 * running voices on, and then has Reconcile bring OpenAL in line through StartInMix,
 * ApplyParameters and StopInMix. What the game sees (state, position) is kept apart from what the
 * mix does (running, mixPosition), so playback is tracked even for a voice without an OpenAL
 * source. A source name counts only together with the device epoch it was acquired in.
 */
#include "engine/audio/detail/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AlDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Process-wide: the audio clock never goes back, and the listener switches outlive a scene. The clock
// counts whole nanoseconds, like the game clock, so frame after frame adds up exactly.
std::int64_t g_dspNanos = 0;
float g_listenerVolume = 1.0f;
bool g_listenerPaused = false;

constexpr float kPi = 3.14159265358979f;

// Our space is left-handed with +Z forward; OpenAL's is right-handed with -Z forward.
void ToAl(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

double Frames(const Voice& v) { return v.clip ? static_cast<double>(v.clip->samples()) : 0.0; }

// The output frame at audio-clock time t (nanoseconds), rounded to the nearest.
std::int64_t FrameAt(std::int64_t t, int rate) { return (t * rate + 500'000'000) / 1'000'000'000; }

}  // namespace

AudioSystem& AudioSystem::Get() {
    EnsureAudioDeviceOpen();
    return Runtime::GetOrCreateSystem<AudioSystem>();
}

AudioSystem* AudioSystem::Find() { return Runtime::FindSystem<AudioSystem>(); }

// Both clocks are picked up where they stand now: the first Mix counts only time from here on, and
// a loopback device is not asked to render what the process-wide clock has already passed.
AudioSystem::AudioSystem() {
    EnsureAudioDeviceOpen();
    deviceEpoch_ = AlDevice::Instance().epoch();
    lastNanos_ = Time::unscaledTimeNanos();
    renderedFrame_ = FrameAt(g_dspNanos, AlDevice::Instance().sampleRate());
}

AudioSystem::~AudioSystem() {
    if (AlDevice::alive()) StopAll();
}

// Registered sources and listeners stay registered, and the audio clock runs on; only playback and
// the two listener switches go back to their defaults.
void AudioSystem::Reset() {
    StopAll();
    g_listenerVolume = 1.0f;
    g_listenerPaused = false;
}

double AudioSystem::dspTime() { return static_cast<double>(g_dspNanos) * 1e-9; }

std::int64_t AudioSystem::ToNanos(double seconds) {
    // Written as a negated comparison so that NaN gives 0 too, like negative times. The cap of 1e9
    // seconds gives 1e18 ns, which still fits 64 bits, so infinity converts without overflow; 0.5
    // s becomes 500,000,000.
    if (!(seconds > 0.0)) return 0;
    return std::llround(std::min(seconds, 1e9) * 1e9);
}
float AudioSystem::listenerVolume() { return g_listenerVolume; }
// NaN compares false with both bounds and would pass through the clamp into each gain, so it is
// turned into silence first.
void AudioSystem::SetListenerVolume(float v) { g_listenerVolume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
bool AudioSystem::listenerPaused() { return g_listenerPaused; }
void AudioSystem::SetListenerPaused(bool paused) { g_listenerPaused = paused; }

void AudioSystem::Register(AudioSource* source) {
    // A source listed twice would have its voices advanced twice in one Mix.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it == sources_.end()) return;
    // Only the mix half is cleared here; state and position stay as the game last saw them.
    StopInMix(source->voices_->main);
    for (Voice& v : source->voices_->oneShots) StopInMix(v);
    sources_.erase(it);
}

void AudioSystem::ListenerEnabled(AudioListener* listener) {
    // Removing first keeps the list free of duplicates and moves a listener enabled again to the
    // end, where ApplyListener looks first.
    ListenerDisabled(listener);
    listeners_.push_back(listener);
}

void AudioSystem::ListenerDisabled(AudioListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void AudioSystem::StopAll() {
    for (AudioSource* s : sources_) {
        Voice& v = s->voices_->main;
        StopInMix(v);
        v.state = VoiceState::Stopped;
        v.position = 0.0;
        v.needsSeek = false;
        v.scheduledEnd = -1;
        for (Voice& o : s->voices_->oneShots) StopInMix(o);
        s->voices_->oneShots.clear();
    }
}

bool AudioSystem::Held(const AudioSource& s) const {
    // An application pause holds all sources, even those that ignore the listener's pause.
    return appPaused_ || (g_listenerPaused && !s.ignoreListenerPause());
}

void AudioSystem::RenderTo(std::int64_t t) {
    AlDevice& dev = AlDevice::Instance();
    if (dev.kind() != AudioDeviceKind::Loopback) return;
    const std::int64_t target = FrameAt(t, dev.sampleRate());
    if (target > renderedFrame_) {
        // The amount is the difference of two absolute frame numbers, so rounding does not add up:
        // ten steps of 1 ms at 44.1 kHz end at frame 441, where ten rounded steps of 44 would give
        // 440. Two marks on the same frame render nothing in between.
        dev.Render(target - renderedFrame_);
        renderedFrame_ = target;
    }
}

void AudioSystem::StopInMix(Voice& v) {
    // A name from an older epoch is dropped without a release, since the same number may now
    // belong to another voice's source on the new device.
    if (v.alSource && AlDevice::alive() && v.alEpoch == AlDevice::Instance().epoch()) {
        AlDevice::Instance().ReleaseSource(v.alSource);
    }
    v.alSource = 0;
    v.alBuffer = 0;
    v.running = false;
    v.prepared = false;
}

// Gives the voice a mixer source with its clip attached at its position; plays it when playNow.
void AudioSystem::StartInMix(AudioSource& s, Voice& v, bool playNow) {
    AlDevice& dev = AlDevice::Instance();
    v.mixPitch = s.pitch();
    if (v.alSource && v.alEpoch != dev.epoch()) v.alSource = 0;
    if (dev.hasContext() && v.clip) {
        if (!v.alSource) {
            // If this gives 0, the voice still gets its position and running flag below and is
            // tracked silently.
            v.alSource = dev.AcquireSource();
            v.alEpoch = dev.epoch();
            v.alBuffer = 0;
        }
        if (v.alSource) {
            const unsigned buffer = dev.BufferFor(*v.clip);
            if (buffer != v.alBuffer) {
                // OpenAL refuses a new buffer on a source that is playing or paused, so the source
                // is stopped before the swap.
                alSourceStop(v.alSource);
                alSourcei(v.alSource, AL_BUFFER, static_cast<ALint>(buffer));
                v.alBuffer = buffer;
            }
            ApplyParameters(s, v);
            ALint state = AL_INITIAL;
            alGetSourcei(v.alSource, AL_SOURCE_STATE, &state);
            // The local state keeps saying AL_STOPPED after the rewind, which is not AL_PLAYING,
            // so the play call below still happens.
            if (state == AL_STOPPED) alSourceRewind(v.alSource);  // an ended source ignores offsets until rewound
            // Play restarts a playing source from the top, so a seek while playing only moves the offset.
            alSourcef(v.alSource, AL_SAMPLE_OFFSET, static_cast<float>(v.position));
            if (playNow && state != AL_PLAYING) alSourcePlay(v.alSource);
            if (!playNow && state == AL_PLAYING) alSourcePause(v.alSource);
            dev.CheckError("starting a sound");
        }
    }
    // Done with or without an OpenAL source. Exactly one of running and prepared is set: running
    // moves on in Advance, prepared waits for its start mark in Mix. Leaving needsSeek set would
    // make Reconcile seek again each frame.
    v.mixPosition = v.position;
    v.needsSeek = false;
    v.running = playNow;
    v.prepared = !playNow;
}

void AudioSystem::ApplyParameters(const AudioSource& s, Voice& v) {
    // Set before the early return, because Advance needs the pitch for voices that have no OpenAL
    // source as well.
    v.mixPitch = s.pitch();
    if (!v.alSource) return;
    AlDevice& dev = AlDevice::Instance();
    float gain = s.mute() ? 0.0f : s.volume() * v.volumeScale;
    if (AudioMixerGroup* g = s.outputAudioMixerGroup()) gain *= g->effectiveVolume();
    if (!s.ignoreListenerVolume()) gain *= g_listenerVolume;
    alSourcef(v.alSource, AL_GAIN, gain);
    // OpenAL's default ceiling is 1, which would cut off volume scales that lift a voice above
    // full gain.
    alSourcef(v.alSource, AL_MAX_GAIN, 16.0f);
    // OpenAL accepts only pitches above zero. Advance counts a zero or negative pitch as standing
    // still, so the tracked position does not move while the mixer creeps.
    alSourcef(v.alSource, AL_PITCH, std::max(s.pitch(), 0.0001f));
    // Advance uses the same test, so the tracked voice and the mixer agree on whether the end of
    // the clip wraps or stops.
    alSourcei(v.alSource, AL_LOOPING, (s.loop() && !v.oneShot) ? AL_TRUE : AL_FALSE);
    // The blend acts as a switch, not a mix: 0.49 plays beside the ears, 0.5 plays in the world.
    const bool is3d = s.spatialBlend() >= 0.5f;
    if (is3d) {
        float p[3];
        ToAl(s.transform() ? s.transform()->position() : Vector3::zero, p);
        alSourcei(v.alSource, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(v.alSource, AL_POSITION, p);
        alSourcef(v.alSource, AL_REFERENCE_DISTANCE, s.minDistance());
        alSourcef(v.alSource, AL_MAX_DISTANCE, s.maxDistance());
        alSourcef(v.alSource, AL_ROLLOFF_FACTOR, 1.0f);
        if (dev.perSourceDistanceModel()) {
            alSourcei(v.alSource, AL_DISTANCE_MODEL,
                      s.rolloffMode() == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED
                                                                  : AL_INVERSE_DISTANCE_CLAMPED);
        }
    } else {
        // Beside the ears at the pan angle: -1 full left, 1 full right; no distance fall.
        const float a = s.panStereo() * kPi * 0.5f;
        // The point lies at distance 1 from the listener: pan 0 gives (0, 0, -1), straight ahead
        // in OpenAL's space, and pan 1 gives about (1, 0, 0).
        const float p[3] = {std::sin(a), 0.0f, -std::cos(a)};
        alSourcei(v.alSource, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(v.alSource, AL_POSITION, p);
        alSourcef(v.alSource, AL_ROLLOFF_FACTOR, 0.0f);
        if (dev.perSourceDistanceModel()) alSourcei(v.alSource, AL_DISTANCE_MODEL, AL_NONE);
    }
}

void AudioSystem::ApplyListener() {
    AlDevice& dev = AlDevice::Instance();
    if (!dev.hasContext()) return;
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    // The listener enabled last wins; one without a transform is passed over. With none left, the
    // ears sit at the origin facing forward.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (Transform* t = (*it)->transform()) {
            position = t->position();
            rotation = t->rotation();
            break;
        }
    }
    float p[3];
    ToAl(position, p);
    float at[3];
    float up[3];
    ToAl(rotation * Vector3::forward, at);
    ToAl(rotation * Vector3::up, up);
    const float orientation[6] = {at[0], at[1], at[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, p);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, 1.0f);  // the listener volume is applied per source (some ignore it)
}

// Moves a running voice on by the stretch [t0, t1] of the audio clock.
void AudioSystem::Advance(AudioSource& s, Voice& v, std::int64_t t0, std::int64_t t1) {
    if (!v.running || t1 <= t0 || !v.clip) return;
    const double frames = Frames(v);
    // Nanoseconds times the rate first: whole numbers, so 0.02 s at 48 kHz is exactly 960 frames.
    const double played = static_cast<double>((t1 - t0) * static_cast<std::int64_t>(v.clip->frequency())) * 1e-9;
    // The pitch is the one set at the last hand-over, the one this stretch was actually played at,
    // and not a value the game has changed since.
    v.mixPosition += played * std::max(0.0f, v.mixPitch);
    bool ended = false;
    // The tolerance lets a position that rounding left just short of the last frame count as the
    // end.
    if (v.mixPosition >= frames - 1e-9) {
        if (s.loop() && !v.oneShot) {
            // The overshoot is kept, so a loop does not drift: in a clip of 1000 frames, 900 plus
            // 300 goes on at 200.
            v.mixPosition = std::fmod(v.mixPosition, frames);
        } else {
            ended = true;
        }
    }
    // If the game has stopped, paused or moved the voice since the last hand-over, its request
    // stands: the stretch just played then changes only the mix's own position.
    const bool follows = v.state == VoiceState::Playing && !v.needsSeek;
    if (ended) {
        v.running = false;
        v.mixPosition = 0.0;
        if (follows) {
            v.state = VoiceState::Stopped;
            v.position = 0.0;
        }
    } else if (follows) {
        v.position = v.mixPosition;
    }
}

// Brings the mix in line with what the game asked for this frame.
void AudioSystem::Reconcile(AudioSource& s, Voice& v) {
    AlDevice& dev = AlDevice::Instance();
    if (v.alSource && v.alEpoch != dev.epoch()) {
        v.alSource = 0;
        v.alBuffer = 0;
    }
    const bool held = Held(s);
    // Remembered for the next Mix, which must know whether the voice was held during the stretch
    // it accounts for, not whether it is held by then.
    v.held = held;
    switch (v.state) {
    case VoiceState::Playing:
        if (held) {
            if (v.running && v.alSource) alSourcePause(v.alSource);
            // The state stays Playing while held. Once the hold ends, running is still off, so the
            // branch below starts the voice again from its position.
            v.running = false;
        } else if (!v.running || v.needsSeek) {
            StartInMix(s, v, true);
        } else {
            ApplyParameters(s, v);
        }
        break;
    case VoiceState::Paused:
        if (v.running && v.alSource) alSourcePause(v.alSource);
        v.running = false;
        break;
    case VoiceState::Scheduled:
        // The source is loaded and set to its offset ahead of time, so that Mix only has to issue
        // the play call at the start mark.
        if (!v.prepared || v.needsSeek) {
            StartInMix(s, v, false);
        } else {
            ApplyParameters(s, v);
        }
        break;
    case VoiceState::Stopped:
        // Gives the source back to the pool, where another voice can take it.
        if (v.running || v.alSource || v.prepared) StopInMix(v);
        break;
    }
}

void AudioSystem::Mix() {
    AlDevice& dev = AlDevice::Instance();
    // Frame numbers depend on the rate: 2 s is frame 96,000 at 48 kHz but 88,200 at 44.1 kHz. With
    // the old count kept, RenderTo would render nothing until the new device caught up.
    if (dev.epoch() != deviceEpoch_) {
        deviceEpoch_ = dev.epoch();
            renderedFrame_ = FrameAt(g_dspNanos, dev.sampleRate());
    }
    const std::int64_t now = Time::unscaledTimeNanos();
    // If the game's clock steps back, the audio clock stands still for that frame.
    const std::int64_t dt = std::max<std::int64_t>(0, now - lastNanos_);
    lastNanos_ = now;
    const std::int64_t t0 = g_dspNanos;
    const std::int64_t t1 = t0 + dt;

    // 1. The stretch that has just been played: scheduled starts and ends at their exact times.
    struct Mark {
        std::int64_t at;
        Voice* voice;
        bool start;
    };
    std::vector<Mark> marks;
    for (AudioSource* s : sources_) {
        Voice& v = s->voices_->main;
        v.runFrom = v.running ? t0 : -1;
        v.runTo = t1;
        // A held voice gets no marks. A start that falls due meanwhile is taken at the beginning
        // of the first stretch after the hold.
        if (v.held) continue;
        if (v.state == VoiceState::Scheduled && v.prepared && v.scheduledStart <= t1) {
            marks.push_back(Mark{std::max(v.scheduledStart, t0), &v, true});
        }
        // An end counts only for a voice that runs already or starts no later than that end. In a
        // stretch from 100 to 120 ms, a start at 105 and an end at 112 make the voice run 7 ms.
        if (v.scheduledEnd >= 0 && v.scheduledEnd <= t1 &&
            (v.running || (v.state == VoiceState::Scheduled && v.prepared && v.scheduledStart <= v.scheduledEnd))) {
            marks.push_back(Mark{std::max(v.scheduledEnd, t0), &v, false});
        }
    }
    // Stable, so that a voice whose start and end share one time keeps its start first, as pushed
    // above.
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.at < b.at; });
    for (const Mark& m : marks) {
        RenderTo(m.at);
        Voice& v = *m.voice;
        if (m.start) {
            if (v.state != VoiceState::Scheduled) continue;
            if (v.alSource) alSourcePlay(v.alSource);
            v.state = VoiceState::Playing;
            v.running = true;
            v.prepared = false;
            v.mixPosition = v.position;
            v.runFrom = m.at;
        } else if (v.running) {
            v.runTo = m.at;
            // Only flagged here: Advance still has to count the part up to the mark and does so
            // only while running is set.
            v.scheduleEnded = true;
            if (v.alSource) alSourceStop(v.alSource);
        }
    }
    RenderTo(t1);
    g_dspNanos = t1;

    for (AudioSource* s : sources_) {
        Voice& v = s->voices_->main;
        // Only what the mix was playing moves on (running is off for held voices).
        if (v.runFrom >= 0) Advance(*s, v, v.runFrom, v.runTo);
        if (v.scheduleEnded) {
            v.scheduleEnded = false;
            // Cleared so that the end does not fire again when the voice is next played.
            v.scheduledEnd = -1;
            v.running = false;
            v.mixPosition = 0.0;
            if (v.state == VoiceState::Playing) {
                v.state = VoiceState::Stopped;
                v.position = 0.0;
            }
        }
        for (Voice& o : s->voices_->oneShots) Advance(*s, o, t0, t1);
    }

    // 2. This frame's requests.
    ApplyListener();
    // Destruction waits until the loop over sources_ is over, as it may change that list.
    std::vector<AudioSource*> finished;
    for (AudioSource* s : sources_) {
        Reconcile(*s, s->voices_->main);
        auto& shots = s->voices_->oneShots;
        for (Voice& o : shots) Reconcile(*s, o);
        shots.erase(std::remove_if(shots.begin(), shots.end(),
                                   [](const Voice& o) { return o.state == VoiceState::Stopped && !o.running && !o.alSource; }),
                    shots.end());
        if (s->destroyWhenDone_ && !s->isPlaying() && s->gameObject() && !s->gameObject()->isDestroyPending()) {
            finished.push_back(s);
        }
    }
    for (AudioSource* s : finished) Object::Destroy(s->gameObject());
    dev.CheckError("mixing");
    // About every two seconds at 60 frames a second.
    if (++framesSinceCollect_ >= 120) {
        framesSinceCollect_ = 0;
        dev.CollectBuffers();
    }
}

}  // namespace Engine::Detail
