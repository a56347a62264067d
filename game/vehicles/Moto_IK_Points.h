#pragma once
// On a motorcycle's detailed model: where the rider sits and where his hands and feet go. The driving
// controller sends "registerIKS" to the model it attaches, which hands these to the hero's VehicleIkPoints.
#include "game/vehicles/VehicleIkPoints.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Vehicle {

class Moto_IK_Points : public Engine::Behaviour {
    ENGINE_COMPONENT(Moto_IK_Points)
public:
    std::vector<IKData_V> ikArray;
    Engine::Ref<Engine::Transform> seatPosition;
    float driveLayerWeight = 1.0f;
    bool repositionChar = false;
    Engine::Vector3 driverRotAngles;

    void registerIKS();

    static void DeclareMessages(Engine::MessageTable& m);
};

}  // namespace Game::Vehicle
