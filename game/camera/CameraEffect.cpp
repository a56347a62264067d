/*
 * Runs an effect's clock and fades and leaves the camera motion to the derived kind. Prepare
 * registers the effect once, Begin resets the timer and calls OnPlay, and PostUpdate advances the
 * time, settles fadeState and then calls OnUpdate, which can weight its offset with ByFade or
 * SpringWeight.
 */
#include "game/camera/CameraEffect.h"

#include "game/camera/CameraManager.h"
#include "game/camera/EffectManager.h"
#include "game/camera/Interpolation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Game::Character::CameraEffects {

using Utils::Interpolation;

void CameraEffect::Init() {
    playing = false;
    const CameraManager* manager = CameraManager::Instance();
    viewCamera = manager ? manager->ViewCamera.Get() : nullptr;
}

void CameraEffect::Prepare() {
    // Init clears playing, so a second run, as from Start after an earlier Prepare, would halt an
    // effect already under way.
    if (prepared) return;
    prepared = true;
    if (EffectManager* manager = EffectManager::Instance()) manager->Register(this);
    Init();
}

void CameraEffect::Start() { Prepare(); }

void CameraEffect::OnDestroy() { Delete(); }

void CameraEffect::Delete() {
    if (EffectManager* manager = EffectManager::Instance()) manager->Delete(this);
}

bool CameraEffect::Begin() {
    if (!CanPlay()) {
        // A refused restart also ends the run in progress.
        if (playing) Stop();
        return false;
    }
    timeout = 0.0f;
    playing = true;
    FadeIn = Engine::Mathf::Clamp(FadeIn, 0.0f, Length);
    FadeOut = Engine::Mathf::Clamp(FadeOut, 0.0f, Length);
    OnPlay();
    return true;
}

void CameraEffect::Play() { Begin(); }

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::PostUpdate() {
    fadeState = FadeState::Full;
    timeout += Engine::Time::deltaTime();
    timeoutNormalized = Engine::Mathf::Clamp01(timeout / Length);
    if (FadeIn > 0.0f) {
        if (timeout < FadeIn) {
            fadeState = FadeState::FadeIn;
            fadeInNormalized = timeout / FadeIn;
        } else {
            fadeInNormalized = 1.0f;
        }
    }
    // Checked after the fade-in, so the fade-out wins where the two overlap. With Length 1 and
    // FadeOut 0.5, a timeout of 0.75 gives a fadeOutNormalized of 0.5.
    if (FadeOut > 0.0f) {
        if (timeout > Length - FadeOut) {
            fadeState = FadeState::FadeOut;
            fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
        } else {
            fadeOutNormalized = 0.0f;
        }
    }
    if (timeout > Length) {
        if (Loop) {
            // Begin sets the timer back to 0, so the time past Length is not carried into the next
            // round.
            Begin();
        } else {
            Stop();
        }
    }
    OnUpdate();
}

float CameraEffect::ByFade(float amplitude) const {
    switch (fadeState) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.0f, amplitude, 1.0f - fadeInNormalized);
        case FadeState::FadeOut: return Interpolation::LerpS2(amplitude, 0.0f, fadeOutNormalized);
        case FadeState::Full: break;
    }
    return amplitude;
}

float CameraEffect::SpringWeight(float x) const { return fadeState == FadeState::Full ? 1.0f : ByFade(x); }

Engine::Transform* CameraEffect::cameraTransform() const {
    const Engine::Camera* camera = viewCamera.Get();
    return camera ? camera->transform() : nullptr;
}

bool SpringEffect::CanPlay() const {
    // Written as a positive test, so a not-a-number mass is refused along with zero and negative
    // ones.
    if (Mass > 0.0f) return true;
    Engine::Log::Error("Camera effect {} on \"{}\" not played: its spring Mass is {} (it must be above 0)", typeName(),
                       name(), Mass);
    return false;
}

}  // namespace Game::Character::CameraEffects
