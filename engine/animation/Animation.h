#pragma once
// Animation: the legacy single-clip player. Plays one named clip at a time on the object's children
// (transform paths), with its field curves and events; no state machine.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class PoseEvaluator;

class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;  // seconds, unwrapped
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;

    float length() const;
    float normalizedTime() const;
    void SetNormalizedTime(float t);
};

class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }

    // The default clip, played by Play() and, with playAutomatically, when the object goes live.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }

    bool Play();
    bool Play(const std::string& name);
    // Fades are not blended here: the new clip takes over at once.
    void CrossFade(const std::string& name, float fadeLength = 0.3f) {
        (void)fadeLength;
        Play(name);
    }
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Writes the pose of the playing clip at its current time now.
    void Sample();

    void EngineAdvance(float deltaTime);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;

private:
    AnimationState* EnsureDefaultState();
    void BindPose();
    void Write(AnimationState& state, float prevTime, bool events);

    std::vector<AnimationState> states_;
    int playing_ = -1;
    bool live_ = false;
    std::unique_ptr<PoseEvaluator> pose_;
};

}  // namespace Engine
