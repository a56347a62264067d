#include "game/combat/powers/Sp_fireBHandler.h"

#include "game/combat/powers/HeroPowers.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void PowerProjectileHandler::Awake() {
    Engine::Destroy(gameObject(), LifeTime());
    StartRoutine(Arm());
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
