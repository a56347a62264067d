#pragma once
// The game's own component on a package car: it swings a door open and shut when the car arrives, starts and
// stops the engine, seats the hero's driver status, and gives the package car the game's collision sounds and
// breakables.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace Game::Vehicle {

class PackageCarController;
class VehicleController;

class rccExF : public Engine::Behaviour {
    ENGINE_COMPONENT(rccExF)
public:
    static constexpr float relativeSpeedForStrongHit = 30.0f;
    static constexpr float DoorOpenDelay = 0.1f;
    static constexpr float DoorSwingTime = 0.4f;
    static constexpr float DoorOpenTime = 1.0f;
    static constexpr float DoorOpenAngle = 90.0f;

    Engine::Ref<PackageCarController> rcc;
    Engine::Ref<Engine::GameObject> driverObj;
    Engine::Ref<Engine::Transform> door;
    int flagPD = 0;
    Engine::Ref<VehicleController> controller;
    float hitTimer = 1.0f;

    // The hero takes the seat: the engine runs and the car's driver status becomes his.
    void sitInCarF();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Routine DoorRoutine();
    void ShutDoor();
};

}  // namespace Game::Vehicle
