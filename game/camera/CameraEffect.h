#pragma once
// CameraEffect: base of the short camera disturbances layered on the camera mode's result. The effect
// manager advances the playing ones after every frame's camera update; each reads the camera as the mode
// left it and writes it back with its offset. An effect runs for Length seconds (or loops), weighted in by
// FadeIn and out by FadeOut.
//
// SpringEffect: base of the kinds that move the camera on a spring (Mass, Distance, Strength, Damping set in
// the scene). A spring without a positive mass would write non-finite poses, so such a kind refuses to play
// and logs why.
#include "game/camera/Spring.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Game::Character::CameraEffects {

enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

class EffectManager;

class CameraEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraEffect)
public:
    bool Loop = false;
    float Length = 1.0f;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;
    float timeout = 0.0f;            // seconds since play
    float timeoutNormalized = 0.0f;  // elapsed part of Length
    float fadeInNormalized = 0.0f;
    float fadeOutNormalized = 0.0f;
    FadeState fadeState = FadeState::FadeIn;
    Engine::Ref<Engine::Camera> viewCamera;

    bool Playing() const { return playing; }
    // Restarts: timer 0, the fades clamped into [0, Length], then OnPlay.
    void Play();
    void Stop();
    // Leaves the effect manager's list.
    void Delete();
    // One frame: timer, fade state, the end (or the restart of a loop), then OnUpdate.
    void PostUpdate();

    // A component placed in the scene joins the effect manager at its first frame.
    void Start() override;
    void OnDestroy() override;

    // Not playing; the camera manager's game camera.
    virtual void Init();
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() = 0;

protected:
    // Whether the effect's settings can be played; false logs nothing (Play logs the refusal).
    virtual bool CanPlay() const { return true; }
    // The amplitude weighted by the fade: a × f²(2 − f) fading in, a × (1 − g)²(1 + g) fading out, a in full.
    float ByFade(float amplitude) const;
    // The weight the spring kinds give their displacement x: x by the fade while fading, 1 in full.
    float SpringWeight(float x) const;
    Engine::Transform* cameraTransform() const;

private:
    friend class EffectManager;
    // Joins the manager and runs Init, once.
    void Prepare();
    bool Begin();

    bool playing = false;
    bool prepared = false;
};

class SpringEffect : public CameraEffect {
    ENGINE_COMPONENT(SpringEffect)
public:
    float Mass = 0.0f;
    float Distance = 0.0f;
    float Strength = 0.0f;
    float Damping = 0.0f;

protected:
    bool CanPlay() const override;
    // Loads the spring from Mass, Distance, Strength and Damping, at rest.
    void Load(Spring& spring) const { spring.Setup(Mass, Distance, Strength, Damping); }
};

}  // namespace Game::Character::CameraEffects
