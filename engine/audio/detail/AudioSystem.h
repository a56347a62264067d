#pragma once
// Internal to engine/audio: the playback model of every source and its mirror in the OpenAL mixer.
//
// Each voice (a source's clip, or one of its one-shots) has the state the game sees (state, position) and
// the state of the mix (running, mixPosition). Once per frame, after LateUpdate, Mix():
//   1. moves the audio clock on by the frame's unscaled time; the loopback device renders exactly that
//      stretch (starting and ending scheduled voices at their exact frames), and every running voice moves
//      on by the same amount;
//   2. hands the frame's requests (play, stop, pause, seeks, clips, volumes, positions) to the mixer.
// So a request takes effect at the end of the frame it was made in, for the model and the mixer alike.
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class AudioSource;
class AudioListener;
}  // namespace Engine

namespace Engine::Detail {

enum class VoiceState { Stopped, Playing, Paused, Scheduled };

struct Voice {
    std::shared_ptr<AudioClip> clip;
    VoiceState state = VoiceState::Stopped;
    double position = 0.0;        // frames of the clip, what time() reads
    std::int64_t scheduledStart = 0;  // audio clock, nanoseconds
    std::int64_t scheduledEnd = -1;   // none when negative
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool needsSeek = false;       // position was set while running

    // The mix.
    bool running = false;
    bool prepared = false;        // a scheduled voice is ready to start inside a render
    double mixPosition = 0.0;
    float mixPitch = 1.0f;        // the pitch the mix plays at (set with the frame's requests)
    unsigned alSource = 0;
    unsigned alBuffer = 0;
    std::uint64_t alEpoch = 0;
    // Set during a mix: the stretch of this frame's window the voice ran.
    std::int64_t runFrom = -1;
    std::int64_t runTo = -1;
    bool scheduleEnded = false;
    bool held = false;            // paused by the listener or the application at the last hand-over
};

struct SourceVoices {
    Voice main;
    std::vector<Voice> oneShots;
};

class AudioSystem final : public EngineSystem {
public:
    static AudioSystem& Get();
    static AudioSystem* Find();

    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return 100; }
    void AfterLateUpdate() override { Mix(); }
    void ApplicationPause(bool paused) override { appPaused_ = paused; }
    void Reset() override;

    void Mix();

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void ListenerEnabled(AudioListener* listener);
    void ListenerDisabled(AudioListener* listener);

    // Stops every voice and forgets the mixer's handles (the device is about to change).
    void StopAll();

    static double dspTime();
    static std::int64_t ToNanos(double seconds);
    static float listenerVolume();
    static void SetListenerVolume(float v);
    static bool listenerPaused();
    static void SetListenerPaused(bool paused);

private:
    bool Held(const AudioSource& s) const;
    void RenderTo(std::int64_t t);
    void StartInMix(AudioSource& s, Voice& v, bool playNow);
    void StopInMix(Voice& v);
    void ApplyParameters(const AudioSource& s, Voice& v);
    void ApplyListener();
    void Advance(AudioSource& s, Voice& v, std::int64_t t0, std::int64_t t1);
    void Reconcile(AudioSource& s, Voice& v);

    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;  // live ones, most recently enabled last
    std::int64_t lastNanos_ = 0;
    std::int64_t renderedFrame_ = 0;
    std::uint64_t deviceEpoch_ = 0;
    bool appPaused_ = false;
    int framesSinceCollect_ = 0;
};

}  // namespace Engine::Detail
