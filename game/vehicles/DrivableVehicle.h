#pragma once
// A vehicle that the hero or an NPC can drive. Only its driver link, its speed and the door check exist so
// far; completed with the vehicle subsystem.
#include "game/city/DriverStatus.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RigidBody;
class Transform;
}  // namespace Engine

namespace Game::Vehicle {

class DrivableVehicle : public Engine::Behaviour {
    ENGINE_COMPONENT(DrivableVehicle)
public:
    Engine::Ref<DriverStatus> CurrentDriver;

    Engine::RigidBody* MainRigidbody();
    // Forward speed in km/h (negative when reversing).
    float Speed();
    // True when the driver cannot get out on the left; offset is then where to put him instead. Nothing
    // blocks a door until the vehicles measure their sides.
    virtual bool IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                                     bool horizontalCheckOnly);

private:
    Engine::Ref<Engine::RigidBody> mainRigidbody_;
};

}  // namespace Game::Vehicle
