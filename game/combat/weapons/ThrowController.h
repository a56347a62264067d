#pragma once
// The hero's magic axe: aimed with key L or the held "ThrowAxe" button, thrown along the camera at the throw
// clip's release event, spinning until it strikes; called back along a curve through curvePoint into his hand
// in 1/1.5 s (following him as he moves), caught with a camera shake that fades with the camera's distance.
// isAxe, switched by the weapon slots, the power buttons and the vehicle entry, hides the axe in whatever
// state it is and stops every reaction; a controller without an axe does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Weapons {
class Aws;
}  // namespace Game::Weapons
namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
class RigidBody;
class TrailRenderer;
}  // namespace Engine

namespace Game::Weapons {

class ThrowController : public Engine::Behaviour {
    ENGINE_COMPONENT(ThrowController)
public:
    static constexpr float ReturnSpeed = 1.5f;  // of the curve's 0 … 1 per second

    Engine::Ref<Engine::Transform> weapon;
    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<Engine::Transform> axePlaceHolder;
    Engine::Ref<Engine::Transform> curvePoint;
    float throwPower = 30.0f;
    float cameraZoomOffset = 0.3f;
    bool aiming = false;
    // The axe is in the hero's hand (not thrown or on its way back).
    bool weaponInHand = true;
    bool pulling = false;
    // The axe is offered (the hero is on foot and has it).
    bool isAxe = false;
    bool isCameraShake = false;
    // The main camera when not set.
    Engine::Ref<Engine::Camera> cameraShake;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RigidBody> weaponRb;
    Engine::Ref<Game::Weapons::Aws> weaponScript;
    float returnTime = 0.0f;
    Engine::Vector3 pullPosition;
    Engine::Ref<Engine::ParticleSystem> glowParticle;
    Engine::Ref<Engine::ParticleSystem> catchParticle;
    Engine::Ref<Engine::ParticleSystem> trailParticle;
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    float Delay = 0.0f;
    float MaximumStress = 0.6f;
    float Range = 45.0f;

    // The recorded instance, else the first in the scene, else a new object "ThrowController" with one.
    static ThrowController* Instance();

    void Aim(bool state, bool changeCamera, float delay);
    void WeaponStartPull();
    // The throw clip's release event.
    void WeaponThrow();
    void WeaponCatch();
    static Engine::Vector3 GetQuadraticCurvePoint(float t, const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                  const Engine::Vector3& p2);
    // Hook of the aim zoom (fed 0 … cameraZoomOffset over 0.5 s when isCameraShake).
    void CameraOffset(float offset) { (void)offset; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Shake();
    Engine::Routine ThrowTriggerCoroutine();
};

}  // namespace Game::Weapons
