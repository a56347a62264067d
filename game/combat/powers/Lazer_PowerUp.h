#pragma once
// The laser from the hero's head: for `duration` seconds a beam along his head's forward direction (which
// looks along his aim meanwhile) that hits what it meets on attackProp.damageMask at most every third frame,
// never the hero himself; with nothing in its way it points 100 m along the camera. While it runs explosions
// do not knock him down.
#include "game/combat/powers/RuvoPowerUpPar.h"
#include "game/hero/damage/DamageType.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Character::CharacterController {
class Lazer_PowerUp : public Game::Character::CharacterController::RuvoPowerUpPar {
    ENGINE_COMPONENT(Lazer_PowerUp)
public:
    using DamageType = Game::Character::CharacterController::DamageType;

    Engine::Ref<Engine::Transform> LazerStartPoint;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Vector3 offset;
    float maxLength = 50.0f;
    Engine::Ref<Engine::Transform> startEffect;
    Engine::Ref<Engine::Transform> endEffect;
    float duration = 5.0f;
    // Bound once to the hero.
    bool initBool = false;
    // Frames since the last damage.
    int flagCount = 0;
    // The last ray hit.
    bool hitBool = false;
    Engine::Ref<Game::Character::CharacterController::HitEntity> victimHE;
    Engine::Ref<Game::Character::CharacterController::HitEntity> ownerHE;
    Engine::Ref<Engine::Transform> cameraTT;
    DamageType weaponDamageType = DamageType::Energy;

    void Init() override;
    void LaserStart();
    void LaserStop();
    void InflictDamageEvent(DamageType damageType, Game::Character::CharacterController::HitEntity* owner,
                            Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& hitPoint,
                            const Engine::Vector3& hitVector, float defenceReduction);

    void Update() override;

private:
    void Draw();
    void Damage(Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& hitPoint);
    void SetHeroFlags(bool on);
};

}  // namespace Game::Character::CharacterController
