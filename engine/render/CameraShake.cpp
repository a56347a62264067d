/*
 * Turns trauma into a moving offset of a camera's view. Impulse sources look up the registered
 * shakes in the render system and add trauma by distance; LateUpdate then lets it decay, samples
 * the noise and hands the result to the Camera on the same object through Apply. Shakes register
 * while enabled, which is how sources find them.
 */
#include "engine/render/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderSystem.h"

#include <cmath>

namespace Engine {
namespace {

// Smooth noise in -1..1 along t, one independent line per channel.
float Noise(int channel, float t) {
    const float n = Mathf::PerlinNoise(17.3f * static_cast<float>(channel + 1), t) * 2.0f - 1.0f;
    return Mathf::Clamp(n, -1.0f, 1.0f);
}

}  // namespace

// Copies the settings only. Trauma, noise time and current offsets keep their initial values, so a
// copy starts at rest. A new setting must be added here as well.
CameraShake::CameraShake(const CameraShake& other)
    : Behaviour(other),
      traumaDecay_(other.traumaDecay_),
      maxOffset_(other.maxOffset_),
      maxAngles_(other.maxAngles_),
      frequency_(other.frequency_),
      unscaled_(other.unscaled_),
      listening_(other.listening_) {}

void CameraShake::SetTrauma(float trauma) {
    if (!std::isfinite(trauma)) {
        Log::Warning("CameraShake on '{}': trauma {} refused", gameObject() ? gameObject()->name() : "?", trauma);
        return;
    }
    trauma_ = Mathf::Clamp01(trauma);
}

void CameraShake::AddTrauma(float amount) {
    if (!std::isfinite(amount)) {
        Log::Warning("CameraShake on '{}': trauma {} refused", gameObject() ? gameObject()->name() : "?", amount);
        return;
    }
    // Trauma saturates: 0.8 plus 0.5 gives 1. A negative amount calms the shake, down to 0.
    trauma_ = Mathf::Clamp01(trauma_ + amount);
}

void CameraShake::SetTraumaDecay(float perSecond) {
    // Zero, negative and non-finite rates all become 0, which means the trauma never fades by
    // itself.
    traumaDecay_ = std::isfinite(perSecond) && perSecond > 0.0f ? perSecond : 0.0f;
}

void CameraShake::LateUpdate() {
    const float dt = unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With no time passed, trauma and noise time hold still, so the same offset is applied again
    // and the view freezes in place.
    if (dt > 0.0f) {
        trauma_ = std::max(0.0f, trauma_ - traumaDecay_ * dt);
        time_ += dt * (std::isfinite(frequency_) ? std::max(frequency_, 0.0f) : 0.0f);
        // Keeps the noise input small enough for float precision over long sessions.
        if (time_ > 4096.0f) time_ -= 4096.0f;
    }
    // Squaring makes weak trauma fade softly: 0.5 gives a quarter of the maximum, so an offset
    // limit of 0.25 allows at most 0.0625.
    const float k = trauma_ * trauma_;
    position_ = Vector3(maxOffset_.x * Noise(0, time_), maxOffset_.y * Noise(1, time_), maxOffset_.z * Noise(2, time_)) * k;
    angles_ = Vector3(maxAngles_.x * Noise(3, time_), maxAngles_.y * Noise(4, time_), maxAngles_.z * Noise(5, time_)) * k;
    Apply();
}

void CameraShake::Apply() {
    if (auto* camera = GetComponent<Camera>()) camera->SetViewOffset(position_, Quaternion::Euler(angles_));
}

void CameraShake::OnDisable() {
    // Without this the camera would keep the last offset. The trauma is left alone, so a shake
    // enabled again continues from it.
    position_ = angles_ = Vector3::zero;
    Apply();
}

void CameraShake::OnEngineEnable() { Detail::RenderSystem::Get().AddShake(this); }

void CameraShake::OnEngineDisable() {
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveShake(this);
}

float CameraShakeImpulseSource::TraumaAt(const Vector3& source, const Vector3& camera) const {
    // The negated comparisons also catch NaN, which fails every comparison.
    if (!(radius_ > 0.0f) || !std::isfinite(amplitudeGain_)) return 0.0f;
    const float d = Vector3::Distance(source, camera);
    if (!(d < radius_)) return 0.0f;
    const float a = d / radius_;
    // With gain 1 and radius 30, a distance of 15 gives 1 - 0.25 = 0.75.
    return amplitudeGain_ * (1.0f - a * a);
}

void CameraShakeImpulseSource::GenerateImpulse() { GenerateImpulseAt(transform()->position()); }

void CameraShakeImpulseSource::GenerateImpulseAt(const Vector3& position) {
    auto* system = Detail::RenderSystem::Find();
    if (!system) return;
    const auto shakes = system->shakes();  // a trauma call may not change the list, but stay safe
    for (CameraShake* shake : shakes) {
        if (!shake->listenToImpulses() || !shake->isActiveAndEnabled()) continue;
        // The transform is not moved by the shake itself, so a running shake does not alter its
        // distance to the source.
        const float add = TraumaAt(position, shake->transform()->position());
        if (add != 0.0f) shake->AddTrauma(add);
    }
}

}  // namespace Engine
