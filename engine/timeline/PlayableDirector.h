#pragma once
// PlayableDirector: plays a TimelineAsset on the objects its tracks are bound to.
//
// While playing, time moves on by the frame's game time (or real time, or only by hand) in the director's
// Update; then every activation track sets its bound object active or not, and every signal marker the
// time passed (from the previous time, not included, to the new one, included; a marker at 0 fires when
// playback begins there) is sent to the SignalReceivers of its bound object, in time order.
// At the end: Hold keeps the last moment and stays playing; Loop goes round (emit-once markers do not fire
// again); None stops. Pause keeps the time; Play resumes a paused director and starts a stopped one from
// initialTime. Stop rewinds, applies the activation tracks' post-playback states and raises stopped.
// Disabling the director stops it; enabling it with playOnAwake plays it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineAsset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

class PlayableDirector : public Behaviour {
    ENGINE_COMPONENT(PlayableDirector)
public:
    PlayableDirector() = default;
    // Copies asset, settings and bindings; the copy is stopped.
    PlayableDirector(const PlayableDirector& other);

    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    double initialTime() const { return initialTime_; }
    void SetInitialTime(double t) { initialTime_ = t < 0.0 ? 0.0 : t; }

    double time() const;
    // Moves the time (markers on the way are not sent; retroactive ones are, at the next step).
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    // Started and not stopped (playing or paused).
    bool isActive() const { return started_; }

    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Applies the current time to the activation tracks (no signals).
    void Evaluate();
    // Manual mode: moves time on by seconds, as a frame would.
    void Tick(double seconds);

    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    void ClearGenericBinding(const TrackAsset* track);

    Event<PlayableDirector*> played;
    Event<PlayableDirector*> paused;
    Event<PlayableDirector*> stopped;

    void Update() override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Advance(std::int64_t dt);
    void SendSignals(std::int64_t from, std::int64_t to, bool includeFrom);
    void ApplyActivation();
    void RecordStates();
    GameObject* BoundObject(const TrackAsset* track) const;

    std::shared_ptr<TimelineAsset> asset_;
    bool playOnAwake_ = true;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    double initialTime_ = 0.0;

    struct Binding {
        const TrackAsset* track;
        Ref<Object> object;
    };
    std::vector<Binding> bindings_;

    // Playback (not copied).
    std::int64_t time_ = 0;  // nanoseconds
    bool playing_ = false;
    bool started_ = false;
    bool atStart_ = false;     // nothing sent yet since playback began at time_
    bool retroactive_ = false; // send retroactive markers before time_ at the next step
    std::vector<const SignalEmitter*> sentOnce_;
    struct Saved {
        const TrackAsset* track;
        Ref<GameObject> object;
        bool active;
    };
    std::vector<Saved> saved_;
};

}  // namespace Engine
