#pragma once
// What the vehicle gun controllers share: a pooled gun taken and attached at a point, and the camera's shot
// direction for a gun.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Weapons {
class RangedWeapon;
class CastResult;
}  // namespace Game::Weapons

namespace Game::Vehicle::VehicleGuns {

// A copy of the gun template from the pool under parent at local zero, muzzle at muzzle (or its own), initialised
// and owned by owner, scatter from the muzzle. Null without pools or without a RangedWeapon on the template.
Game::Weapons::RangedWeapon* Take(Engine::GameObject* prefab, Engine::Transform* parent, Engine::Transform* muzzle,
                                  Game::Character::CharacterController::HitEntity* owner);
// De-initialises the gun and gives it back to its pool.
void Return(Game::Weapons::RangedWeapon* gun);
// The unit direction of the camera's shot for the gun (through the crosshair), or the muzzle's forward in a
// scene without targeting. result, when given, receives the cast.
Engine::Vector3 CameraShot(Game::Weapons::RangedWeapon* gun, Game::Character::CharacterController::HitEntity* owner,
                           Game::Weapons::CastResult* result = nullptr);

}  // namespace Game::Vehicle::VehicleGuns
