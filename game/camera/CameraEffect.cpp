#include "game/camera/CameraEffect.h"

#include "engine/core/Time.h"

namespace Game::Character::CameraEffects {

void CameraEffect::Play() {
    timeout = 0.0f;
    playing = true;
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Advance() {
    if (!playing) return;
    timeout += Engine::Time::deltaTime();
    OnUpdate();
    if (!Loop && timeout >= Length) Stop();
}

}  // namespace Game::Character::CameraEffects
