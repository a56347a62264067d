#pragma once
// TimelineAsset: tracks of clips and markers on a time line, shared by the directors that play it.
// ActivationTrack: its bound object is active while the time is inside one of its clips. SignalTrack: each
// marker sends its signal to the SignalReceivers of the bound object when playback passes its time.
#include "engine/timeline/SignalReceiver.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string displayName;
    double end() const { return start + duration; }
};

struct SignalEmitter {
    double time = 0.0;
    std::shared_ptr<SignalAsset> asset;
    // Also sent when playback starts after it.
    bool retroactive = false;
    // Sent only once per play, even when the timeline loops.
    bool emitOnce = false;
};

// What an activation track leaves when the director stops.
enum class PostPlaybackState { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };

class TrackAsset {
public:
    explicit TrackAsset(std::string name) : name_(std::move(name)) {}
    virtual ~TrackAsset() = default;
    const std::string& name() const { return name_; }
    bool muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    virtual double end() const = 0;

private:
    std::string name_;
    bool muted_ = false;
};

class ActivationTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    TimelineClip& CreateClip(double start, double duration, std::string displayName = "Active");
    const std::vector<TimelineClip>& GetClips() const { return clips_; }
    // Whether time is inside a clip (start included, end not).
    bool IsActiveAt(double time) const;
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;
    double end() const override;

private:
    std::vector<TimelineClip> clips_;
};

class SignalTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    SignalEmitter& CreateSignal(double time, std::shared_ptr<SignalAsset> asset, bool retroactive = false,
                                bool emitOnce = false);
    const std::vector<SignalEmitter>& GetMarkers() const { return markers_; }
    double end() const override;

private:
    std::vector<SignalEmitter> markers_;
};

class TimelineAsset {
public:
    static std::shared_ptr<TimelineAsset> Create(std::string name) { return std::make_shared<TimelineAsset>(std::move(name)); }
    explicit TimelineAsset(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    ActivationTrack* CreateActivationTrack(std::string name);
    SignalTrack* CreateSignalTrack(std::string name);
    const std::vector<std::unique_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }

    // The end of the last clip or marker, unless a fixed length is set.
    double duration() const;
    void SetFixedDuration(double seconds) { fixedDuration_ = seconds; }

private:
    std::string name_;
    std::vector<std::unique_ptr<TrackAsset>> tracks_;
    double fixedDuration_ = -1.0;
};

}  // namespace Engine
