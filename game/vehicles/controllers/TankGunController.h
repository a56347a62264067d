#pragma once
// The tank's turret and cannon while the hero drives: the hinge-mounted turret is swung by torque toward the
// point the camera aims at, the barrel eases toward it within −10…+25 degrees, and the pooled cannon fires on
// "Fire" with a recoil kick on the turret and a timed recharge.
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Vehicle {

class DrivableTank;
class TankController;

class TankGunController : public Engine::Behaviour {
    ENGINE_COMPONENT(TankGunController)
public:
    static constexpr const char* FireButton = "Fire";

    // A cannon template carrying a RangedWeapon.
    Engine::Ref<Engine::GameObject> LauncherPrefab;
    int FirekickForce = 500;
    int RotationTorque = 100;
    int MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1.0f;
    int MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10.0f;
    float MaxElevationLimit = 25.0f;
    bool UseLimitsForRotation = true;
    Engine::Ref<Engine::GameObject> Tower;
    Engine::Ref<Engine::GameObject> MainGun;
    Engine::Ref<Engine::GameObject> MainGunOut;

    void Init(DrivableTank* tank, Game::Character::CharacterController::HitEntity* driver);
    void DeInit();
    // Turns the turret and the barrel one step toward the point.
    void MoveBarrel(const Engine::Vector3& target);

    Game::Weapons::RangedWeapon* Cannon() const { return tankWeapon.Get(); }
    float InputSteer() const { return inputSteer; }
    int Shots() const { return shots; }

    void FixedUpdate() override;
    void Update() override;

private:
    bool EngineOn() const;
    void WeaponAttackEvent(Game::Weapons::Weapon* weapon);
    void JointConfiguration();

    Engine::Ref<Engine::RigidBody> towerBody;
    Engine::Ref<Game::Weapons::RangedWeapon> tankWeapon;
    Engine::Ref<Engine::HingeJoint> joint;
    float inputSteer = 0.0f;
    Engine::Ref<TankController> currTankController;
    Engine::Ref<DrivableTank> currentTank;
    Engine::Subscription attackSubscription;
    int shots = 0;
};

}  // namespace Game::Vehicle
