#pragma once
// The hero's fire-eyes beam: a ranged weapon with a muzzle for each eye. It shoots as any ranged weapon; its
// tracer draws the second beam from SecondMuzzle.
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Weapons {

class FireEyes : public RangedWeapon {
    ENGINE_COMPONENT(FireEyes)
public:
    FireEyes() { RangedWeaponType = Weapons::RangedWeaponType::FireEyes; }

    Engine::Ref<Engine::Transform> SecondMuzzle;
};

}  // namespace Game::Weapons
