#include "game/combat/powers/Sp_fireBHandler.h"

#include "game/combat/powers/HeroPowers.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Game::Character::CharacterController {

// Every take from the pool starts a life (the pool also wakes each copy once while filling itself, and parks
// it again: parking ends these routines, so a parked copy is never destroyed).
void PowerProjectileHandler::OnEnable() {
    Flag = false;
    StartRoutine(Arm());
    StartRoutine(Expire());
}

Engine::Routine PowerProjectileHandler::Expire() {
    co_await Engine::WaitSeconds(LifeTime());
    Engine::Destroy(gameObject());
}

Engine::Routine PowerProjectileHandler::Arm() {
    co_await Engine::WaitSeconds(DelayMove);
    Flag = true;
    co_await Engine::WaitSeconds(ArmingDelay());
    HeroPowers::SpawnCopy(ExplosionDamageObj.Get(), transform()->position());
}

void PowerProjectileHandler::Update() {
    if (Flag) transform()->SetPosition(transform()->position() + transform()->forward() * (zSpeed * Engine::Time::deltaTime()));
}

void PowerProjectileHandler::OnCollisionEnter(const Engine::Collision& collision) { Contact(collision.gameObject()); }

void PowerProjectileHandler::OnTriggerEnter(Engine::Collider& other) { Contact(other.gameObject()); }

void PowerProjectileHandler::Contact(Engine::GameObject* other) {
    if (!Flag || !other) return;
    const int layer = 1 << other->layer();
    if (Explodelayer & layer) {
        HeroPowers::SpawnCopy(ExplosionDamageObj.Get(), other->transform()->position());
        Flag = false;
        Engine::Destroy(gameObject());
    }
    if (DamageLayers & layer) {
        HeroPowers::SpawnCopy(ExplosionDamageObj.Get(), other->transform()->position());
        Engine::Destroy(gameObject());
    }
}

}  // namespace Game::Character::CharacterController
