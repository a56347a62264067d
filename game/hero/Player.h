#pragma once
// The hero: a Human the player controls. Only what the hit-entity and human roads call of him and the attack
// part of his physics step exist so far (his death road, his healing, his drowning check, his enable hooks,
// held fire as an attack request); his movement states, set-up, landings and vehicle hooks come with the
// hero's own work.
#include "game/hero/Human.h"
#include "game/hero/StatsManager.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

#include <functional>

class Player : public Human {
    ENGINE_COMPONENT(Player)
public:
    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, FlyX = 4, FlySprint = 5, FlyAim = 6 };

    // He walks himself to a vehicle door.
    bool MoveToCar = false;
    MoveState state = MoveState::Default;
    // His upgradable stats and stamina.
    StatsManager stats;
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Event<> PlayerEnableEvent;
    Engine::Event<> PlayerDisableEvent;
    // Run when his object is disabled with no health left.
    Engine::Event<> playerDiedCall;
    // Raised after every get-in (true) and get-out (false).
    std::function<void(bool isIn)> PlayerGetInOutVehicleEvent;

    bool IsFlying() const {
        return state == MoveState::FlyX || state == MoveState::FlySprint || state == MoveState::FlyAim;
    }

    // Heals him (up to his maximum) and by the same amount his driver status and his ragdoll's status.
    void AddHealth(float amount);
    // Drowning while he cannot swim out: in water, not flying, and a robot or at the wheel.
    bool CheckDrowning();
    // The weapon is the one in his hand.
    bool CheckIsPlayerWeapon(const Game::Weapons::Weapon* weapon) const;
    // One stack of the ammunition of the weapon in his hand.
    void AddAmmoForCurrentWeapon();

    void Initialization(bool setUpHealth) override;
    // The hero drops nothing.
    void DropPickup() override {}
    void OnDieSpecific() override;
    // Marks himself dead first, so the base death road reports nothing; the death manager takes over.
    void OnDie() override;
    void VelocityCheck() override;
    void OnCollisionSpecific(const Engine::Collision& collision) override;

    void OnEnable() override;
    void OnDisable() override;
    // Held fire, while he is alive and his state allows shooting, is an attack request: the attack decision
    // of the step, and the recorded attack when it may start. With auto-aim on, the crosshair goes to the
    // target only while he does not fire.
    void FixedUpdate() override;
};
