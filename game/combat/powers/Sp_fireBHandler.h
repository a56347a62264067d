#pragma once
// The handlers that ride on the powers' projectiles (the fireballs and the ball). Made (or taken from the pool), a
// projectile waits
// DelayMove seconds, then flies at zSpeed along its forward direction and reacts to contacts; a moment later it
// sets off one blast where it is and flies on. A contact with an Explodelayer or a DamageLayers object blasts
// that object and ends the projectile; otherwise it ends at its own lifetime. Every blast is the hero's.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game::Character::CharacterController {

class PowerProjectileHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(PowerProjectileHandler)
public:
    float zSpeed = 1.0f;
    float zDistance = 10.0f;
    float DelayMove = 1.0f;
    // Moving and armed.
    bool Flag = false;
    Engine::Ref<Engine::GameObject> ExplosionDamageObj;
    int DamageLayers = 0;
    int Explodelayer = 0;

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    // Seconds from creation to its own destruction, and from the start of its flight to its own blast.
    virtual float LifeTime() const = 0;
    virtual float ArmingDelay() const = 0;

private:
    Engine::Routine Arm();
    Engine::Routine Expire();
    void Contact(Engine::GameObject* other);
};

class Sp_fireBHandler : public PowerProjectileHandler {
    ENGINE_COMPONENT(Sp_fireBHandler)
public:
    Engine::Ref<Engine::GameObject> CollideParticle;

protected:
    float LifeTime() const override { return 2.0f; }
    float ArmingDelay() const override { return 0.3f; }
};

class SP_SBHandler : public PowerProjectileHandler {
    ENGINE_COMPONENT(SP_SBHandler)
protected:
    float LifeTime() const override { return 3.0f; }
    float ArmingDelay() const override { return 0.1f; }
};

}  // namespace Game::Character::CharacterController
