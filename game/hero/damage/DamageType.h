#pragma once
// The kind of damage handed to HitEntity::OnHit.
namespace Game::Character::CharacterController {

enum class DamageType { Instant = 0, MeleeHit = 1, Bullet = 2, Explosion = 3, Water = 4, Collision = 5, Energy = 6 };

}  // namespace Game::Character::CharacterController
