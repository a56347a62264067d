#pragma once
// The trigger collider of one melee move. While its window is open, every collider it touches is resolved
// to the entity that takes the hit and damaged once per window, unless it is the wielder or his friend.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Weapons {

class MeleeWeapon;

class MeleeDamageTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(MeleeDamageTrigger)
public:
    bool DebugLog = false;
    // The collider on this object when not set.
    Engine::Ref<Engine::Collider> DamageTrigger;
    // The wielder: the nearest hit entity at or above the trigger.
    Engine::Ref<Game::Character::CharacterController::HitEntity> owner;
    Engine::Ref<MeleeWeapon> parentWeapon;
    // Victims of the current window.
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> hitedObjectsList;
    Engine::Ref<Engine::GameObject> HitParticle;
    // Kept for the editor; the hit uses no copy.
    Engine::Ref<Engine::GameObject> temp;
    float Damage = 0.0f;

    void Init(MeleeWeapon* weapon);
    // Opens (emptying the victim list) or closes the window.
    void SetAttackStatus(bool status);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    static Game::Character::CharacterController::HitEntity* VictimOf(Engine::GameObject* touched);
    bool AlreadyHit(const Game::Character::CharacterController::HitEntity* victim) const;
};

}  // namespace Game::Weapons
