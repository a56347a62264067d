/*
 * Ties a car's door, engine and driver to the component being switched on and off, and passes its
 * physics events to helpers shared with DrivableVehicle. Enabling shuts the door, starts the
 * engine and launches the routine that swings the door; disabling shuts the door and kills the
 * engine. Fixed steps run down the hit timer that the collision handler hands on, and refresh the
 * breakables near the car.
 */
#include "game/vehicles/rccExF.h"

#include "game/city/npc/DriverStatus.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/DOTween.h"

using Game::World::ObjectBreaker;

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void rccExF::Awake() {
    if (!rcc.Get()) rcc = GetComponent<PackageCarController>();
}

void rccExF::ShutDoor() {
    if (Engine::Transform* d = door.Get()) {
        // A swing still in progress would go on writing the rotation, so it is killed before the
        // door is set shut.
        Engine::DOTween::Kill(d);
        d->SetLocalRotation(Engine::Quaternion::identity);
    }
}

void rccExF::OnEnable() {
    ShutDoor();
    if (PackageCarController* car = rcc.Get()) car->StartEngine();
    StartRoutine(DoorRoutine());
}

void rccExF::OnDisable() {
    ShutDoor();
    if (PackageCarController* car = rcc.Get()) car->KillEngine();
}

Engine::Routine rccExF::DoorRoutine() {
    // The swings are not awaited, so the waits overlap them: opening runs from 0.1 s to 0.5 s,
    // closing from 1.1 s to 1.5 s.
    co_await Engine::WaitSeconds(DoorOpenDelay);
    if (Engine::Transform* d = door.Get()) Engine::DOLocalRotate(d, {0, DoorOpenAngle, 0}, DoorSwingTime);
    co_await Engine::WaitSeconds(DoorOpenTime);
    if (Engine::Transform* d = door.Get()) Engine::DOLocalRotate(d, Engine::Vector3::zero, DoorSwingTime);
}

void rccExF::sitInCarF() {
    if (PackageCarController* car = rcc.Get()) {
        car->StartEngine();
        car->canControl = true;
    }
    auto* status = GetComponentInChildren<::DriverStatus>(true);
    if (!status) return;
    if (Engine::GameObject* driver = driverObj.Get()) driver->SetActive(true);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    status->InitRcc(true, hub ? hub->Player() : nullptr);
}

void rccExF::FixedUpdate() {
    // Falls by 2 per second: from 1 it takes about one second to reach -1, where it stops.
    if (hitTimer > -1.0f) hitTimer -= 2.0f * Engine::Time::fixedDeltaTime();
    // The counter passes 1, 2 and 3, and the fourth step resets it and does the search.
    if (++flagPD > 3) {
        flagPD = 0;
        DrivableVehicle::PopulateBreakablesAround(transform()->position());
    }
}

void rccExF::OnCollisionEnter(const Engine::Collision& collision) {
    DrivableVehicle::CollisionSound(collision, hitTimer, controller.Get());
    Engine::Collider* other = collision.collider();
    if (!other || other->gameObject()->layer() != DrivableVehicle::bBreakableLayerNumber) return;
    if (auto* body = other->GetComponentInParent<Engine::RigidBody>()) {
        body->SetIsKinematic(false);
        if (ObjectBreaker* breaker = ObjectBreaker::instance()) breaker->breakNow(body->gameObject());
    }
}

}  // namespace Game::Vehicle
