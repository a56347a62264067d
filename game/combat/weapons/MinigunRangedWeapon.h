#pragma once
// A gun that must spin up before it fires: while the fire input is held the barrels gain speed, and only above
// RotateToShooting does the gun's own state apply. The barrels keep turning for a second after the last
// shot and then slow down.
#include "game/combat/weapons/RangedWeapon.h"

namespace Game::Weapons {

class MinigunRangedWeapon : public RangedWeapon {
    ENGINE_COMPONENT(MinigunRangedWeapon)
public:
    Engine::Ref<Engine::GameObject> RotatedObject;
    // Its up axis is the spin axis; without it the rotated object turns about its own X axis.
    Engine::Ref<Engine::Transform> RotationAxisY;
    // Spin speed needed to fire.
    float RotateToShooting = 10.0f;
    // Spin speed gained or lost per second.
    float CrankingCounter = 1.0f;
    float currentRotateSpeed = 0.0f;

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;
    void FixedUpdate() override;
};

}  // namespace Game::Weapons
