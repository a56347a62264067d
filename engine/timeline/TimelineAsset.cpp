/*
 * Builds a timeline's tracks, clips and markers and works out where they end. Times are checked
 * before anything is stored, so a rejected clip or marker leaves its track unchanged.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

void CheckTime(double t, const std::string& what) {
    // The isfinite test is needed for NaN, which would pass t < 0.0.
    if (!std::isfinite(t) || t < 0.0) throw Error(what + ": times must be finite and not negative");
}

}  // namespace

TimelineClip& ActivationTrack::CreateClip(double start, double duration, std::string displayName) {
    CheckTime(start, "Activation track \"" + name() + "\"");
    CheckTime(duration, "Activation track \"" + name() + "\"");
    clips_.push_back(TimelineClip{start, duration, std::move(displayName)});
    // The reference lasts only until the next CreateClip, which may move the clips.
    return clips_.back();
}

bool ActivationTrack::IsActiveAt(double time) const {
    // A clip with start 2 and duration 3 covers 2 up to but not including 5, so a clip of zero
    // duration is never active.
    return std::any_of(clips_.begin(), clips_.end(), [time](const TimelineClip& c) { return time >= c.start && time < c.end(); });
}

double ActivationTrack::end() const {
    double e = 0.0;
    for (const TimelineClip& c : clips_) e = std::max(e, c.end());
    return e;
}

SignalEmitter& SignalTrack::CreateSignal(double time, std::shared_ptr<SignalAsset> asset, bool retroactive, bool emitOnce) {
    CheckTime(time, "Signal track \"" + name() + "\"");
    markers_.push_back(SignalEmitter{time, std::move(asset), retroactive, emitOnce});
    return markers_.back();
}

double SignalTrack::end() const {
    double e = 0.0;
    for (const SignalEmitter& m : markers_) e = std::max(e, m.time);
    return e;
}

ActivationTrack* TimelineAsset::CreateActivationTrack(std::string name) {
    auto track = std::make_unique<ActivationTrack>(std::move(name));
    ActivationTrack* raw = track.get();
    tracks_.push_back(std::move(track));
    // The asset owns the track. The pointer stays good as tracks are added, because only the
    // unique_ptrs move.
    return raw;
}

SignalTrack* TimelineAsset::CreateSignalTrack(std::string name) {
    auto track = std::make_unique<SignalTrack>(std::move(name));
    SignalTrack* raw = track.get();
    tracks_.push_back(std::move(track));
    return raw;
}

double TimelineAsset::duration() const {
    // Negative means no fixed length; 0 is a real length of zero.
    if (fixedDuration_ >= 0.0) return fixedDuration_;
    double e = 0.0;
    // Muted tracks count too.
    for (const auto& t : tracks_) e = std::max(e, t->end());
    return e;
}

}  // namespace Engine
