/*
 * Carries the grenade forward every frame and funnels both solid and trigger contacts into one
 * explosion.
 */
#include "game/combat/powers/ThrowObjectCollision.h"

#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace Game::Character::CharacterController {

void ThrowObjectCollision::Update() {
    Engine::Transform* self = transform();
    // Scaled by the frame time: at 40 and a frame of 0.02 s it moves 0.8.
    self->SetPosition(self->position() + self->forward() * (zSpeed * Engine::Time::deltaTime()));
}

void ThrowObjectCollision::OnCollisionEnter(const Engine::Collision& collision) {
    (void)collision;
    Contact();
}

void ThrowObjectCollision::OnTriggerEnter(Engine::Collider& other) {
    (void)other;
    Contact();
}

void ThrowObjectCollision::Contact() {
    // Later contacts of the same step find it parked.
    if (!gameObject()->activeInHierarchy()) return;
    // The explosion takes its position before the object is parked and handed back. Without a
    // manager there is no damage, but the grenade still returns to the pool.
    if (HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance())
        manager->grenadeDamageFunction(transform()->position(), attackProp.damage, attackProp.range, attackProp.damageMask);
    // Switching it off is what makes the check at the top stop later contacts.
    gameObject()->SetActive(false);
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Character::CharacterController
