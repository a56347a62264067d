#pragma once
// AudioSource: plays clips from its scene object.
//
// Playback runs on the audio clock (AudioSettings::dspTime), which follows real (unscaled) time: time scale
// does not slow sound; AudioListener::SetPause and application pause stop it. What is asked during a frame
// (Play, Stop, Pause, a seek, a new clip) takes effect in the mixer at the end of that frame, and time()
// then moves on from there; time() and isPlaying() answer from the same clock, so they are the same with
// or without a sound device.
//
// - Play starts the clip from time() (0 unless it was set), or restarts it when already playing; a paused
//   source resumes. Setting a clip stops the source and rewinds it. A clip that ends by itself (not looping)
//   stops the source and rewinds it.
// - PlayOneShot plays another clip over whatever plays, without changing clip(); Stop ends those too.
// - PlayScheduled starts at an exact audio-clock time (sample-exact on the loopback device); isPlaying is
//   true from the call on.
// - A disabled source, or one on an inactive object, cannot play (a warning is logged); disabling a source
//   stops it, and enabling it with playOnAwake plays it.
// - 2-D (spatialBlend below 0.5): heard at its volume, placed by panStereo. 3-D: placed at its object's
//   position relative to the listener; full volume up to minDistance, then minDistance / distance
//   (Logarithmic) or a straight fall to 0 at maxDistance (Linear), and no further fall beyond maxDistance.
// - Heard volume: volume × (one-shot scale) × the mixer group chain × the listener's volume (unless
//   ignoreListenerVolume); 0 while muted (a muted source still moves on).
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Engine {

class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

namespace Detail {
struct SourceVoices;
class AudioSystem;
}  // namespace Detail

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    // Copies the settings; the copy is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, 3]; 0 holds the sound where it is
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d);  // at least 0.01
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);  // at least minDistance
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    // Custom curves are not supported and act as Logarithmic.
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan);  // clamped to [-1, 1]
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool value) { ignoreListenerVolume_ = value; }
    // Kept for the editor's sake; the mixer ignores them.
    int priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float d) { dopplerLevel_ = d; }
    float spread() const { return spread_; }
    void SetSpread(float s) { spread_ = s; }

    AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Playback position of the clip in seconds / frames. Setting it seeks (clamped into the clip; a value
    // past the end logs a warning and rewinds); it is kept for the next Play while stopped.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frames);

    // The clip plays (or is scheduled), or a one-shot plays.
    bool isPlaying() const;

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayScheduled(double dspTime);
    // Changes the start of a scheduled play / ends playback at an audio-clock time.
    void SetScheduledStartTime(double dspTime);
    void SetScheduledEndTime(double dspTime);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // Plays clip once at a world point from a new object "One shot audio" (3-D), which destroys itself when
    // the sound has ended. Returns its source (null when clip is null).
    static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                        float volume = 1.0f);

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;

private:
    bool CanPlay(const char* what) const;
    double FrameRate() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float panStereo_ = 0.0f;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;
    int priority_ = 128;
    float dopplerLevel_ = 1.0f;
    float spread_ = 0.0f;
    Ref<AudioMixerGroup> output_;
    bool destroyWhenDone_ = false;  // the object of PlayClipAtPoint

    std::unique_ptr<Detail::SourceVoices> voices_;

    friend class Detail::AudioSystem;
};

}  // namespace Engine
