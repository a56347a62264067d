/*
 * Puts a spin-up in front of the gun's own trigger state: requests at or below the threshold add
 * speed and answer Idle, later ones go to RangedWeapon. FixedUpdate turns the barrels and slows
 * them once lastAttackTime is old enough.
 */
#include "game/combat/weapons/MinigunRangedWeapon.h"

#include "engine/core/Time.h"

namespace Game::Weapons {

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0.0f;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Engine::Time::time();
    // At exactly RotateToShooting the gun still cranks. With 10 needed and 1 gained per second,
    // one request a frame takes about ten seconds.
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += Engine::Time::deltaTime() * CrankingCounter;
        // Cranking counts as an attack here, which keeps FixedUpdate from slowing the barrels
        // meanwhile.
        lastAttackTime = Engine::Time::time();
        return RangedAttackState::Idle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::FixedUpdate() {
    Engine::GameObject* rotated = RotatedObject.Get();
    if (!rotated || currentRotateSpeed <= 0.0f) return;
    if (const Engine::Transform* axis = RotationAxisY.Get()) {
        rotated->transform()->Rotate(axis->up(), currentRotateSpeed, Engine::Space::World);
    } else {
        rotated->transform()->Rotate(Engine::Vector3::right, currentRotateSpeed, Engine::Space::Self);
    }
    if (Engine::Time::time() - lastAttackTime > AttackDelay + 1.0f) {
        currentRotateSpeed -= Engine::Time::deltaTime() * CrankingCounter;
    }
}

}  // namespace Game::Weapons
