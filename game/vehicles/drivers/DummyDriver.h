#pragma once
// The visible NPC driver of a traffic or race vehicle. Only the seat, the death in the seat and the clean-up
// exist so far: the seated model and its hit target are taken from the pools and posed in the seat; leaving
// (getting out or being thrown out as a ragdoll) ends the exit event and hands everything back. The NPC who
// climbs out, the ragdoll drop and the crimes come with the NPC drivers' work.
#include "game/city/DriverStatus.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class HitEntity;

namespace Game::Vehicle {

class DrivableVehicle;

class DummyDriver : public Engine::Behaviour {
    ENGINE_COMPONENT(DummyDriver)
public:
    using DummyEvent = Engine::Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000.0f;

    bool debugBool = false;
    Engine::Ref<Engine::GameObject> DriverModel;
    Engine::Ref<Engine::GameObject> DriverNPC;
    Engine::Ref<Engine::GameObject> DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    Engine::Ref<::DriverStatus> DriverStatus;
    Engine::Ref<Engine::Transform> driverIdeal;
    Engine::Ref<Engine::GameObject> initedDriverModel;
    Engine::Ref<Engine::GameObject> driverStatusGO;
    Engine::Ref<DrivableVehicle> localDrivableVehicle;
    bool driverOnVehicle = false;
    // Raised once when the driver has left; cleared after.
    DummyEvent DummyExitEvent;
    bool mCharOrGetDPH = false;

    bool HaveDriver() const { return initedDriverModel.Get() != nullptr; }

    // Seats the driver in the vehicle (nothing without a driver model).
    void InitDriver(DrivableVehicle* vehicle);
    // The driver leaves the vehicle (nothing when none is seated or he has left).
    void InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll);
    void DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp, bool isOnWater,
                     float waterHight);
    // His hit target died: he stays seated, dead, and the vehicle stops.
    void DriverDie();
    // Hands the seated model and the hit target back to their pools.
    void DeInitDriver();
    void DeInitTrafficDriver();

private:
    // The end of every way out: the exit event, the clean-up and the driver's own return to the pool.
    void Leave();
};

}  // namespace Game::Vehicle
