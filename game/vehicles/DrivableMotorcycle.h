#pragma once
// The motorcycle kind: it leans into curves, its roll is frozen while it is ridden, an NPC rider is thrown off
// by hard hits and by damage, and it can be entered at any speed (not while it sinks). Its exit points are the
// car's the other way round, and a side counts as blocked only by a ray on that side.
#include "game/hero/IRopeDraggable.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class BikeTrigger;

class DrivableMotorcycle : public DrivableVehicle, public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(DrivableMotorcycle)
public:
    static constexpr float SpeedForDrop = 5.0f;
    static constexpr float DamageForDropMultipler = 0.003f;
    static constexpr float StopBrakeTorque = 400.0f;
    // How fast the lean follows the traffic driver's steering, per second.
    static constexpr float LeanFollowRate = 15.0f;

    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;

    VehicleType GetVehicleType() override { return VehicleType::Motorbike; }
    bool HasEnterAnimation() override { return true; }
    bool HasExitAnimation() override { return true; }
    bool IsControlsPlayerAnimations() override { return false; }
    void Init() override;
    void StopVehicle() override;
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void GetOut() override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    void ApplyStabilization(float force) override { (void)force; }
    Engine::Vector3 GetExitPosition(bool toLeft) override;
    bool IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                             bool horizontalCheckOnly) override;
    void SetDummyDriver(Game::Vehicle::DummyDriver* driver) override;
    void OnDriverStatusDamageEvent(float damage, Game::Character::CharacterController::HitEntity* owner) override;
    bool IsAbleToEnter() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    // The rope pulls its body: an NPC rider is thrown off, and the machine, no longer held upright, topples.
    RopeNamespace::RopeDragKind RopeKind() const override { return RopeNamespace::RopeDragKind::Motorcycle; }
    void OnRopeDrag(const RopeNamespace::RopePull& pull) override;

private:
    // The rider is off: the roll is free again and the body's inertia its own.
    void ReleaseRoll();
    Engine::Vector3 EntryPoint(std::size_t index);
};

}  // namespace Game::Vehicle
