/*
 * Turns one shared number, the rotor speed, into blade rotation, sound pitch and body drag on each
 * physics step. The attached controller writes that speed from outside; without one it runs down
 * here. Drive takes a gun from the pool once the base class has done its part, and GetOut gives it
 * back. The obstacle methods follow the base class's result, so the extra obstacles appear and
 * vanish with the main one.
 */
#include "game/vehicles/DrivableHelicopter.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/controllers/HelicopterGunController.h"

#include "engine/core/Time.h"

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void DrivableHelicopter::Awake() {
    DrivableVehicle::Awake();
    bladesAudioSource = GetComponentInChildren<Engine::AudioSource>(true);
    if (Engine::AudioSource* source = bladesAudioSource.Get()) source->Stop();
    Engine::GameObject* prefab = VehicleControllerPrefab.Get();
    // The top speed is read from the prefab, not from an attached controller, so the ratio is
    // known before anyone has driven the helicopter.
    if (auto* controller = prefab ? prefab->GetComponent<HelicopterController>() : nullptr)
        maxBladeRotateSpeed = controller->MaxBladesRotateSpeed;
}

bool DrivableHelicopter::IsGrounded() const {
    auto* helicopter = dynamic_cast<HelicopterController*>(Controller());
    return !helicopter || helicopter->IsGrounded();
}

// A rotor at 15 with a top speed of 30 gives 0.5. The negated comparison also turns away a NaN top
// speed, and zero never reaches the division.
float DrivableHelicopter::BladeRatio() const {
    // A template without a helicopter controller leaves the top speed unknown: no drag, no pitch.
    if (!(maxBladeRotateSpeed > 0.0f)) return 0.0f;
    return bladesRotateSpeed / maxBladeRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0.0f;
}

void DrivableHelicopter::Drive(Game::Character::CharacterController::Player* driver) {
    DrivableVehicle::Drive(driver);
    // The water check ends until the helicopter is next enabled.
    StopAllRoutines();
    PoolManager* pools = PoolManager::TryInstance();
    // A gun already held ends the method here, so a repeated Drive cannot take a second one.
    if (!GunController.Get() || !pools || gunControllerLocal.Get()) return;
    Engine::GameObject* taken = pools->GetFromPool(GunController.Get());
    auto* gun = taken ? taken->GetComponent<HelicopterGunController>() : nullptr;
    if (!gun) return;
    gunControllerLocal = gun;
    // The gun is shut down by the pool's hook, so DeInit runs whichever caller sends it back. The
    // hook holds a Ref and tests it before use.
    pools->AddBeforeReturnEvent(taken, [ref = Engine::Ref<HelicopterGunController>(gun)](Engine::GameObject*) {
        if (HelicopterGunController* returning = ref.Get()) returning->DeInit();
    });
    taken->transform()->SetParent(transform(), false);
    taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    gun->Init(this, driver);
}

void DrivableHelicopter::ReturnGun() {
    HelicopterGunController* gun = gunControllerLocal.Get();
    // The field is emptied before the return, so it cannot point at a pooled gun, and a second
    // call finds nothing to do.
    gunControllerLocal = nullptr;
    if (!gun) return;
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gun->gameObject());
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // The base class answers false when an obstacle already stands; the extras are switched on
    // only with a new one.
    if (added)
        if (Engine::GameObject* extra = AdditionalObstacles.Get()) extra->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (Engine::GameObject* extra = AdditionalObstacles.Get(); extra && extra->activeSelf()) extra->SetActive(false);
}

void DrivableHelicopter::FixedUpdate() {
    DrivableVehicle::FixedUpdate();
    if (bladesRotateSpeed > 0.0f) {
        // Left without a controller, the rotor loses one unit of speed per second: from 20 it
        // takes about 20 s to stop.
        if (!Controller()) bladesRotateSpeed -= Engine::Time::fixedDeltaTime();
        if (Engine::Transform* big = BigBlade.Get()) big->Rotate(Engine::Vector3::up * bladesRotateSpeed);
        if (Engine::Transform* small = SmallBlade.Get()) small->Rotate(Engine::Vector3::right * bladesRotateSpeed);
    }
    const float ratio = BladeRatio();
    if (Engine::AudioSource* sound = bladesAudioSource.Get()) {
        if (bladesRotateSpeed > 0.0f) {
            if (!sound->isPlaying()) sound->Play();
            if (ratio >= 0.0f) sound->SetPitch(ratio);
        } else if (sound->isPlaying()) {
            sound->Stop();
        }
    }
    // At top speed the drag equals RigidbodyMaxDrag; with the rotor at rest it is zero.
    if (Engine::RigidBody* body = MainRigidbody()) body->SetDrag(ratio * RigidbodyMaxDrag);
}

}  // namespace Game::Vehicle
