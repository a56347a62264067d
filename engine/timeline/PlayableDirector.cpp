#include "engine/timeline/PlayableDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::int64_t Ns(double seconds) { return seconds > 0.0 ? Time::ToNanos(seconds) : 0; }
double Seconds(std::int64_t ns) { return static_cast<double>(ns) * 1e-9; }

}  // namespace

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      asset_(other.asset_),
      playOnAwake_(other.playOnAwake_),
      wrapMode_(other.wrapMode_),
      updateMode_(other.updateMode_),
      initialTime_(other.initialTime_),
      bindings_(other.bindings_) {}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    if (started_) Stop();
    asset_ = std::move(asset);
}

double PlayableDirector::time() const { return Seconds(time_); }

void PlayableDirector::SetTime(double seconds) {
    time_ = Ns(std::isfinite(seconds) ? seconds : 0.0);
    atStart_ = false;
    retroactive_ = true;
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    for (Binding& b : bindings_) {
        if (b.track == track) {
            b.object = value;
            return;
        }
    }
    bindings_.push_back(Binding{track, Ref<Object>(value)});
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    for (const Binding& b : bindings_) {
        if (b.track == track) return b.object.Get();
    }
    return nullptr;
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) {
    bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.track == track; }),
                    bindings_.end());
}

GameObject* PlayableDirector::BoundObject(const TrackAsset* track) const {
    Object* o = GetGenericBinding(track);
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

void PlayableDirector::RecordStates() {
    saved_.clear();
    if (!asset_) return;
    for (const auto& t : asset_->GetOutputTracks()) {
        if (dynamic_cast<const ActivationTrack*>(t.get())) {
            if (GameObject* go = BoundObject(t.get())) saved_.push_back(Saved{t.get(), Ref<GameObject>(go), go->activeSelf()});
        }
    }
}

void PlayableDirector::Play() {
    if (!asset_) return;
    if (!started_) {
        started_ = true;
        time_ = Ns(initialTime_);
        atStart_ = true;
        retroactive_ = true;
        sentOnce_.clear();
        RecordStates();
    }
    if (!playing_) {
        playing_ = true;
        ApplyActivation();
        played.Invoke(this);
    }
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Pause() {
    if (!started_ || !playing_) return;
    playing_ = false;
    paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (started_ && !playing_) Play();
}

void PlayableDirector::Stop() {
    if (!started_) return;
    started_ = false;
    playing_ = false;
    time_ = Ns(initialTime_);
    for (const Saved& s : saved_) {
        GameObject* go = s.object.Get();
        const auto* track = static_cast<const ActivationTrack*>(s.track);
        if (!go) continue;
        switch (track->postPlaybackState) {
        case PostPlaybackState::Active: go->SetActive(true); break;
        case PostPlaybackState::Inactive: go->SetActive(false); break;
        case PostPlaybackState::Revert: go->SetActive(s.active); break;
        case PostPlaybackState::LeaveAsIs: break;
        }
    }
    saved_.clear();
    stopped.Invoke(this);
}

void PlayableDirector::Evaluate() { ApplyActivation(); }

void PlayableDirector::ApplyActivation() {
    if (!asset_) return;
    const double t = Seconds(time_);
    for (const auto& track : asset_->GetOutputTracks()) {
        const auto* a = dynamic_cast<const ActivationTrack*>(track.get());
        if (!a || a->muted()) continue;
        if (GameObject* go = BoundObject(a)) {
            const bool on = a->IsActiveAt(t);
            if (go->activeSelf() != on) go->SetActive(on);
        }
    }
}

void PlayableDirector::SendSignals(std::int64_t from, std::int64_t to, bool includeFrom) {
    if (!asset_) return;
    struct Due {
        std::int64_t at;
        const SignalTrack* track;
        const SignalEmitter* marker;
    };
    std::vector<Due> due;
    for (const auto& track : asset_->GetOutputTracks()) {
        const auto* s = dynamic_cast<const SignalTrack*>(track.get());
        if (!s || s->muted()) continue;
        for (const SignalEmitter& m : s->GetMarkers()) {
            const std::int64_t at = Ns(m.time);
            const bool inside = (at > from || (includeFrom && at == from)) && at <= to;
            const bool late = retroactive_ && m.retroactive && at < from;
            if (!inside && !late) continue;
            if (m.emitOnce && std::find(sentOnce_.begin(), sentOnce_.end(), &m) != sentOnce_.end()) continue;
            due.push_back(Due{at, s, &m});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    // A reaction may stop or replace this timeline: keep the asset alive and stop sending when it did.
    const std::shared_ptr<TimelineAsset> keep = asset_;
    for (const Due& d : due) {
        if (!started_ || asset_ != keep) return;
        if (d.marker->emitOnce) sentOnce_.push_back(d.marker);
        if (GameObject* go = BoundObject(d.track)) {
            for (SignalReceiver* r : go->GetComponents<SignalReceiver>()) r->OnNotify(d.marker->asset.get());
        }
    }
}

void PlayableDirector::Advance(std::int64_t dt) {
    if (!started_ || !playing_ || !asset_) return;
    const std::int64_t length = Ns(asset_->duration());
    const std::int64_t from = time_;
    std::int64_t to = from + std::max<std::int64_t>(0, dt);
    const bool includeFrom = atStart_;
    atStart_ = false;

    if (to < length || (wrapMode_ == DirectorWrapMode::Hold && from >= length)) {
        if (to > length) to = length;  // holding at the end
        time_ = to;
        SendSignals(from, to, includeFrom);
        retroactive_ = false;
        if (started_ && playing_) ApplyActivation();
        return;
    }
    // Reached the end this step.
    switch (wrapMode_) {
    case DirectorWrapMode::Hold:
        time_ = length;
        SendSignals(from, length, includeFrom);
        retroactive_ = false;
        if (started_ && playing_) ApplyActivation();
        break;
    case DirectorWrapMode::None:
        time_ = length;
        SendSignals(from, length, includeFrom);
        retroactive_ = false;
        if (started_) {
            ApplyActivation();
            Stop();
        }
        break;
    case DirectorWrapMode::Loop: {
        SendSignals(from, length, includeFrom);
        retroactive_ = false;
        if (!started_ || !playing_) return;
        if (length <= 0) {
            time_ = 0;
            break;
        }
        std::int64_t rest = to - length;
        // Whole extra rounds in one step (a long frame) are passed through once each.
        while (rest >= length && started_ && playing_) {
            SendSignals(0, length, true);
            rest -= length;
        }
        if (!started_ || !playing_) return;
        time_ = rest;
        SendSignals(0, rest, true);
        if (started_ && playing_) ApplyActivation();
        break;
    }
    }
}

void PlayableDirector::Tick(double seconds) { Advance(Ns(seconds)); }

void PlayableDirector::Update() {
    switch (updateMode_) {
    case DirectorUpdateMode::GameTime: Advance(Time::ToNanos(Time::deltaTime())); break;
    case DirectorUpdateMode::DSPClock:
    case DirectorUpdateMode::UnscaledGameTime: Advance(Time::ToNanos(Time::unscaledDeltaTime())); break;
    case DirectorUpdateMode::Manual: break;
    }
}

void PlayableDirector::OnEngineEnable() {
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnEngineDisable() { Stop(); }

}  // namespace Engine
