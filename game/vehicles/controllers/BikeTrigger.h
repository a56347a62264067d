#pragma once
// A trigger volume on a two-wheeler (bicycle or motorcycle): while the hero rides, an obstacle entering it
// throws him off. Other crash sensors and the hero's own colliders do not count.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Game::Vehicle {

class VehicleController;

class BikeTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(BikeTrigger)
public:
    static constexpr const char* CollisionSensorLayer = "CollisionSensor";
    // Shared by every trigger: -1 until resolved.
    static inline int collisionSensorLayerNumber = -1;

    Engine::Ref<VehicleController> controller;

    // Takes the controller of the vehicle above it.
    void Init();

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Vehicle
