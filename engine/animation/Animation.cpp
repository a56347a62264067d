/*
 * Plays named clips by keeping a list of states and an index, playing_, of the one that runs, or
 * -1. EngineAdvance moves that state's time on and hands it to Write, which settles the wrap mode,
 * evaluates the pose, applies the result and then sends the fired events to the object as
 * messages. The live_ flag gates this: BindPose and the pose writes do nothing until
 * OnEngineEnable has set it, while Play can already choose a state before that. Changing the list
 * of clips rebinds the pose.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseEvaluator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

float AnimationState::length() const { return clip ? clip->length() : 0.0f; }

// Time is unwrapped, so a looping clip goes past 1: 3 seconds into a 2 second clip gives 1.5.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) { time = t * length(); }

Animation::Animation() = default;

// The clips are shared with the source, but playback is not carried over: copied states start
// disabled at time 0, and the copy binds its own pose once enabled.
Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), playAutomatically(other.playAutomatically), wrapMode(other.wrapMode) {
    for (const auto& s : other.states_) {
        AnimationState copy;
        copy.name = s.name;
        copy.clip = s.clip;
        copy.speed = s.speed;
        copy.wrapMode = s.wrapMode;
        states_.push_back(std::move(copy));
    }
}

Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
    if (!newClip) return;
    for (auto& s : states_)
        if (s.name == name) {
            // A known name keeps its state, so time, speed and wrap mode survive the swap.
            s.clip = std::move(newClip);
            BindPose();
            return;
        }
    AnimationState s;
    s.name = name;
    s.clip = std::move(newClip);
    // Growing the vector can move the states, so pointers from GetState must not be kept across
    // this.
    states_.push_back(std::move(s));
    BindPose();
}

void Animation::RemoveClip(const std::string& name) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            // playing_ is an index and must follow the erase: with 2 playing, removing 0 makes it
            // 1.
            if (playing_ == static_cast<int>(i)) playing_ = -1;
            else if (playing_ > static_cast<int>(i)) --playing_;
            states_.erase(states_.begin() + static_cast<long>(i));
            BindPose();
            return;
        }
}

AnimationState* Animation::GetState(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState* Animation::EnsureDefaultState() {
    if (!clip) return nullptr;
    for (auto& s : states_)
        if (s.clip == clip) return &s;
    AddClip(clip, clip->name());
    return GetState(clip->name());
}

void Animation::BindPose() {
    if (!live_) return;
    std::vector<const AnimationClip*> clips;
    for (const auto& s : states_)
        if (s.clip) clips.push_back(s.clip.get());
    if (!pose_) pose_ = std::make_unique<PoseEvaluator>();
    pose_->Bind(*transform(), nullptr, clips, nullptr);
}

bool Animation::Play() {
    AnimationState* s = EnsureDefaultState();
    return s && Play(s->name);
}

bool Animation::Play(const std::string& name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != name) continue;
        if (playing_ >= 0 && playing_ != static_cast<int>(i)) states_[static_cast<std::size_t>(playing_)].enabled = false;
        playing_ = static_cast<int>(i);
        states_[i].enabled = true;
        states_[i].time = 0.0f;
        // Shows the first pose at once; events stay off here, and the first advance, which starts
        // from 0, covers that moment.
        if (live_) Write(states_[i], 0.0f, false);
        return true;
    }
    return false;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    playing_ = -1;
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
        if (playing_ >= 0 && &states_[static_cast<std::size_t>(playing_)] == s) playing_ = -1;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s.time = 0.0f;
}

// enabled is public, so clearing it on the playing state pauses it without losing playing_.
bool Animation::isPlaying() const { return playing_ >= 0 && states_[static_cast<std::size_t>(playing_)].enabled; }

bool Animation::IsPlaying(const std::string& name) const {
    return isPlaying() && states_[static_cast<std::size_t>(playing_)].name == name;
}

void Animation::Sample() {
    if (isPlaying() && live_) Write(states_[static_cast<std::size_t>(playing_)], states_[static_cast<std::size_t>(playing_)].time, false);
}

void Animation::Write(AnimationState& state, float prevTime, bool events) {
    if (!pose_ || !state.clip) return;
    const WrapMode mode = state.wrapMode != WrapMode::Default ? state.wrapMode : wrapMode;
    const bool loop = mode == WrapMode::Loop || (mode == WrapMode::Default && state.clip->isLooping());
    const float len = state.clip->length();
    float time = state.time;
    // Folds time back and forth: with a length of 2, time 3 becomes 1. prevTime takes the folded
    // value too, so the span evaluated is empty.
    if (mode == WrapMode::PingPong && len > 0.0f) {
        const float cycle = std::fmod(time, 2.0f * len);
        time = cycle <= len ? cycle : 2.0f * len - cycle;
        prevTime = time;
    }
    ClipPlay play;
    play.clip = state.clip.get();
    play.weight = 1.0f;
    play.prevTime = prevTime;
    play.time = time;
    play.looping = loop;
    play.heaviestOfState = true;
    play.startInclusive = prevTime == 0.0f;
    const float weights[1] = {1.0f};
    pose_->Evaluate({play}, weights, events);
    // Copied because a handler below may call Play, which evaluates this pose again.
    const std::vector<AnimationEvent> fired = pose_->events();
    pose_->ApplyFields();
    for (const auto& e : fired) {
        MessageArg arg;
        if (e.parameter == AnimationEventParameter::String) arg = MessageArg(e.stringParameter);
        else if (e.parameter == AnimationEventParameter::Float) arg = MessageArg(e.floatParameter);
        else if (e.parameter == AnimationEventParameter::Int) arg = MessageArg(e.intParameter);
        if (GameObject* go = gameObject()) go->SendMessage(e.functionName, arg);
        // A handler may have disabled the component, and the rest of the events are then dropped.
        if (!live_) return;
    }
}

void Animation::EngineAdvance(float deltaTime) {
    if (!live_ || !enabled() || !isPlaying()) return;
    AnimationState& s = states_[static_cast<std::size_t>(playing_)];
    const float prev = s.time;
    s.time += deltaTime * s.speed;
    const WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    // PingPong counts as looping here so it does not stop at its length, though Write passes it as
    // not looping after folding the time.
    const bool loop = mode == WrapMode::Loop || mode == WrapMode::PingPong ||
                      (mode == WrapMode::Default && s.clip && s.clip->isLooping());
    Write(s, prev, true);
    if (!live_) return;
    // A clip that does not loop stops at its end (ClampForever holds its last pose and keeps playing).
    if (!loop && mode != WrapMode::ClampForever && s.time >= s.length()) {
        s.enabled = false;
        playing_ = -1;
    }
}

void Animation::OnEngineEnable() {
    // Set first, since BindPose and the write in Play check it.
    live_ = true;
    AnimationSystem::Get().Register(this);
    BindPose();
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnEngineDisable() {
    live_ = false;
    if (AnimationSystem* system = Runtime::FindSystem<AnimationSystem>()) system->Unregister(this);
    // Disabling resets all times, so enabling again starts afresh rather than resuming.
    Stop();
}

void Animation::OnEngineDestroy() {
    live_ = false;
    if (AnimationSystem* system = Runtime::FindSystem<AnimationSystem>()) system->Unregister(this);
    pose_.reset();
}

}  // namespace Engine
