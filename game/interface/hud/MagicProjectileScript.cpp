/*
 * Gives a pooled projectile its trail, its physics and its limited life. OnEnable and OnDisable
 * bracket each use and must undo each other, because the same object is used again, while Start
 * runs once and attaches a trail that stays for later uses. The timer set in OnEnable ends a
 * flight through DestoryThis.
 */
#include "game/interface/hud/MagicProjectileScript.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::UI {

using Game::GlobalComponent::PoolManager;

void MagicProjectileScript::DeclareMessages(Engine::MessageTable& table) {
    table.Add("DestoryThis", &MagicProjectileScript::DestoryThis);
}

void MagicProjectileScript::Start() {
    Engine::GameObject* original = projectileParticle.Get();
    if (!original) {
        Engine::Log::Error("{}: the projectile has no trail effect template", gameObject()->name());
        return;
    }
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) {
        Engine::Log::Error("{}: the projectile's trail needs a pool manager", gameObject()->name());
        return;
    }
    Engine::GameObject* trail = pools->GetFromPool(original, transform()->position(), transform()->rotation());
    if (!trail) return;
    trail->transform()->SetParent(transform(), true);
    // The field changes from the template to this projectile's own trail. If the pool gives none,
    // it still holds the template.
    projectileParticle = trail;
}

void MagicProjectileScript::OnEnable() {
    rb = gameObject()->GetComponent<Engine::RigidBody>();
    if (Engine::RigidBody* body = rb.Get()) body->SetIsKinematic(false);
    // The method is found by name, so this string, the one in CancelInvoke and the one in
    // DeclareMessages must stay the same.
    Invoke("DestoryThis", LifeTime);
}

void MagicProjectileScript::OnDisable() {
    // A projectile that goes back early would otherwise keep its old timer, which could cut its
    // next flight short.
    CancelInvoke("DestoryThis");
    if (Engine::RigidBody* body = rb.Get()) body->SetIsKinematic(true);
    transform()->SetPosition(Engine::Vector3::zero);
    transform()->SetRotation(Engine::Quaternion::identity);
}

void MagicProjectileScript::DestoryThis() {
    // Without a pool manager the object is just deactivated, which still runs OnDisable and its
    // reset.
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
    else gameObject()->SetActive(false);
}

}  // namespace Game::UI
