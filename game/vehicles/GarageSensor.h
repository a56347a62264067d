#pragma once
// Watches the garage spot and puts the vehicle the player chose in the shop there: the old garage vehicle goes
// back to its pool and the new one is spawned once the spot is clear; while it is not, the request is retried
// every second.
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Game::Vehicle {

class VehicleSource;

class GarageSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(GarageSensor)
public:
    static constexpr float UpdatePeriod = 1.0f;

    // The last one created.
    static GarageSensor* Instance();

    Engine::Ref<Game::GlobalComponent::ControlableObjectRespawner> GarageRespawner;
    std::vector<Engine::Ref<VehicleSource>> enteredVehicles;
    std::vector<Engine::Ref<VehicleSource>> toRemove;
    std::function<bool(const Engine::Ref<VehicleSource>&)> toRemovePredicate;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    bool garageOccupied = false;
    bool spawnRequest = false;
    Engine::Ref<Engine::GameObject> newVehicle;

    GarageSensor() = default;
    GarageSensor(const GarageSensor& other);

    // The shop's garage asks for this vehicle template.
    void SpawnNewVehicle(Engine::GameObject* vehicle);
    bool CheckSpawnAvaible();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void GarageUpdate();
    bool HeroInside(const Engine::GameObject* vehicle) const;
};

}  // namespace Game::Vehicle
