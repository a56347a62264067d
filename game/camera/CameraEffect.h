#pragma once
// CameraEffect: base of the short camera disturbances the effect manager plays after every frame's camera
// update. Only the playing switch exists so far; the kinds come with the camera effects.
#include "engine/core/Behaviour.h"

namespace Game::Character::CameraEffects {

class CameraEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraEffect)
public:
    bool Loop = false;
    float Length = 1.0f;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;

    bool Playing() const { return playing; }
    void Play();
    void Stop();
    // One step after the camera mode placed the camera (while playing).
    void Advance();

    virtual void Init() {}
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

protected:
    float timeout = 0.0f;

private:
    bool playing = false;
};

}  // namespace Game::Character::CameraEffects
