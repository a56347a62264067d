#pragma once
// Trauma-based camera shake. A CameraShake on a camera holds a trauma of 0..1 that falls at traumaDecay per
// second; every frame it moves the camera's view by smooth noise scaled by trauma squared, up to maxOffset
// (metres, in the camera's frame) and maxAngles (degrees of pitch, yaw and roll), at `frequency` noise cycles
// per second. It runs on game time (frozen at time scale 0) unless it uses unscaled time. The camera's transform
// is never moved: only what it shows (see Camera::SetViewOffset).
//
// A CameraShakeImpulseSource adds trauma to every listening shake within `radius` of it when it generates an
// impulse: amplitudeGain x (1 - (d / radius)^2) for a camera d metres away.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CameraShake : public Behaviour {
    ENGINE_COMPONENT(CameraShake)
public:
    CameraShake() = default;
    CameraShake(const CameraShake& other);

    float trauma() const { return trauma_; }
    // Clamped to 0..1; values that are not finite numbers are refused (logged).
    void SetTrauma(float trauma);
    void AddTrauma(float amount);

    float traumaDecay() const { return traumaDecay_; }
    void SetTraumaDecay(float perSecond);
    const Vector3& maxOffset() const { return maxOffset_; }
    void SetMaxOffset(const Vector3& metres) { maxOffset_ = metres; }
    const Vector3& maxAngles() const { return maxAngles_; }
    void SetMaxAngles(const Vector3& degrees) { maxAngles_ = degrees; }
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz) { frequency_ = hertz; }
    bool useUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Impulse sources reach only listening shakes.
    bool listenToImpulses() const { return listening_; }
    void SetListenToImpulses(bool listen) { listening_ = listen; }

    // The offset applied this frame (camera frame metres; pitch, yaw, roll degrees).
    const Vector3& positionOffset() const { return position_; }
    const Vector3& angleOffset() const { return angles_; }

    void LateUpdate() override;
    void OnDisable() override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Apply();

    float trauma_ = 0.0f;
    float traumaDecay_ = 1.0f;
    Vector3 maxOffset_{0.25f, 0.25f, 0.25f};
    Vector3 maxAngles_{4.0f, 4.0f, 6.0f};
    float frequency_ = 12.0f;
    bool unscaled_ = false;
    bool listening_ = true;
    float time_ = 0.0f;  // noise time, advanced by the shake's own clock
    Vector3 position_;
    Vector3 angles_;
};

class CameraShakeImpulseSource : public Behaviour {
    ENGINE_COMPONENT(CameraShakeImpulseSource)
public:
    CameraShakeImpulseSource() = default;

    float amplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    float radius() const { return radius_; }
    void SetRadius(float metres) { radius_ = metres; }

    // Trauma for every listening shake in reach, by its camera's distance from this object.
    void GenerateImpulse();
    // The same from another point (a blow's position).
    void GenerateImpulseAt(const Vector3& position);
    // What an impulse from `source` adds to a camera at `camera`.
    float TraumaAt(const Vector3& source, const Vector3& camera) const;

private:
    float amplitudeGain_ = 1.0f;
    float radius_ = 30.0f;
};

}  // namespace Engine
