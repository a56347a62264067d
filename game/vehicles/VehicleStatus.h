#pragma once
// A vehicle's hit entity, on a child of the vehicle. It takes every hit aimed at the vehicle, shows smoke that
// worsens as health falls, sets the vehicle on fire at the critical stage and lets it burn down, and when its
// health runs out kills the driver, throws a pooled wreck up, sets off a pooled explosion, throws out a hero
// still inside and sends the vehicle back to its pool. Every return to the pool revives it. It also marks the
// vehicle's colliders for the camera to ignore while the hero drives.
//
// VehicleStatusRcc is its twin for the cars of the car-physics package.
#include "game/hero/damage/HitEntity.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <array>
#include <vector>

namespace Game::Character {
class IgnoreCollision;
}

namespace Game::Vehicle {

enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

// The smoke template shown in one state.
class Smoke {
public:
    Game::Vehicle::SmokeState SmokeState = Game::Vehicle::SmokeState::None;
    Engine::Ref<Engine::GameObject> SmokeParticle;
};

class VehicleStatus : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(VehicleStatus)
public:
    struct SmokeRate {
        float share;  // health share the state starts above
        Game::Vehicle::SmokeState state;
    };
    // Read in order: the first row whose share is below the health share gives the state.
    static constexpr std::array<SmokeRate, 4> SmokeRates{{{0.7f, SmokeState::None},
                                                          {0.5f, SmokeState::Low},
                                                          {0.2f, SmokeState::Medium},
                                                          {0.0f, SmokeState::Critical}}};
    // Upward force on a fresh wreck; also the bound of its random torque.
    static constexpr float DeadVelocity = 250000.0f;
    // Force on each ragdoll body of a hero thrown out of an exploding vehicle.
    static constexpr float CorpseVelocityPower = 10.0f;
    static constexpr float BurnDamage = 10.0f;
    static constexpr float BurnPeriod = 1.0f;

    bool IsArmored = false;
    std::vector<Engine::Ref<Engine::Collider>> AdditionalColliders;
    // The wreck template.
    Engine::Ref<Engine::GameObject> DestroyReplace;
    Engine::Vector3 DestroyOffset;
    // Smoke objects are attached under it; without it no smoke state is ever computed.
    Engine::Ref<Engine::GameObject> SmokePoint;
    std::vector<Smoke> CarSmokes;
    Engine::Ref<Engine::GameObject> Explosion;
    float ReplacementDestroyTime = 5.0f;
    Engine::Ref<DrivableVehicle> rootDrivableVehicle;

    VehicleStatus();

    // The health of the vehicle a touched part belongs to: a car keeps it on one part of its body (its "Collider"
    // child), so the search goes from the part through its children, up through its parents, then to its vehicle's
    // health part. Null off vehicles.
    static VehicleStatus* OfPart(Engine::GameObject* part);

    // Health / maximum, rounded to one decimal with ties to the even digit.
    float HealthProcent() const;
    Game::Vehicle::SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool Burning() const { return burned; }
    // The wreck of the last destruction.
    Engine::GameObject* DestroyedObject() const { return destroyedObject.Get(); }
    Engine::GameObject* CurrentSmoke() const { return currentSmoke.Get(); }
    // The camera ignore markers this status added.
    const std::vector<Engine::Ref<Game::Character::IgnoreCollision>>& CameraIgnoreMarkers() const {
        return ignoreCollisionsInstance;
    }

    // The driver's hit entity, or null.
    virtual Game::Character::CharacterController::HitEntity* GetVehicleDriver() const;
    // A robot car's status counts its hits on the robot's health: from now on the robot's record is the car's.
    // With null the status gets a full record of its own again.
    void ShareHealth(Game::Character::CharacterController::HitEntity* robot);
    Game::Character::CharacterController::HitEntity* HealthOwner() const { return healthOwner.Get(); }

    void Initialization(bool setUpHealth) override;
    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override;
    // Vehicles always spark.
    void SpecifficEffect(const Engine::Vector3& hitPos) override;
    void OnDie() override;
    // The destruction itself; nothing when notDie (the help was given).
    void OnDieAction(bool notDie);
    virtual void DeInitOnExplosion();
    void Repair(float amount);
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

    void UpdateSmokeState();
    Game::Vehicle::SmokeState CalculateSmokeState(float currentHpProcent) const;
    Engine::GameObject* GetCurrentSmoke(Game::Vehicle::SmokeState newSmokeState) const;
    virtual void IgniteCar();
    virtual void WorsenRelations();
    Engine::Routine CarBurned();

    void Start() override;
    void OnEnable() override;

protected:
    // The hero is in a vehicle and it is this one.
    bool IsHeroCurrentVehicle() const;
    void SwitchEngine(bool on);
    // Registers the revival with the pool, once per activation.
    void RegisterRevival();
    virtual void Revive();
    virtual void FindRoot();
    // Burning from now on; the engine goes off when asked.
    void StartBurning(bool engineOff);
    // A hero still inside is put 1 m to the vehicle's left, killed and, unless a robot car, his ragdoll pushed.
    void ThrowOutHero(Engine::GameObject* root, bool includeInactive);

    Game::Vehicle::SmokeState currentSmokeState = Game::Vehicle::SmokeState::None;
    Engine::Ref<Engine::GameObject> rootObject;
    Engine::Ref<Engine::GameObject> destroyedObject;
    Engine::Ref<Engine::GameObject> currentSmoke;
    std::vector<Engine::Ref<Engine::ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    std::vector<Engine::Ref<Game::Character::IgnoreCollision>> ignoreCollisionsInstance;
    Engine::Ref<Game::Character::CharacterController::HitEntity> healthOwner;
};

// The twin for package cars: the driver is the DriverStatus among the root's children, the root is the object
// of the package's car controller, burning leaves the engine alone, and the destroyed car is not pooled.
class VehicleStatusRcc : public VehicleStatus {
    ENGINE_COMPONENT(VehicleStatusRcc)
public:
    Engine::Ref<Game::Enemy::DriverStatus> driverStatus;

    Game::Character::CharacterController::HitEntity* GetVehicleDriver() const override;
    // Burning leaves the package car's engine alone.
    void IgniteCar() override;
    void WorsenRelations() override;
    // The package car is destroyed, not pooled.
    void DeInitOnExplosion() override;

    void OnEnable() override;

protected:
    void FindRoot() override;
};

}  // namespace Game::Vehicle
