/*
 * Splits a throw in two: Update answers the button, and the clip's event later takes the fireball
 * from the pool. PlayFlag is the gate between throws, shut by a press and opened by Reopen or by
 * OnDisable.
 */
#include "game/combat/powers/Sp_fireBAttack.h"

#include "game/camera/Controls.h"
#include "game/combat/powers/HeroPowers.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

using Game::Character::Controls;

void Sp_fireBAttack::DeclareMessages(Engine::MessageTable& m) {
    m.Add("SpawnLeftHandFireBallAttack", &Sp_fireBAttack::SpawnLeftHandFireBallAttack);
}

void Sp_fireBAttack::Start() {
    if (!animationController.Get()) animationController = GetComponent<Game::Character::CharacterController::AnimationController>();
}

// If the object is switched off during the cooldown, Reopen may never finish; without this the
// gate would stay shut.
void Sp_fireBAttack::OnDisable() { PlayFlag = true; }

void Sp_fireBAttack::Update() {
    if (!PlayFlag || !Controls::GetButton(Controls::Fireball)) return;
    PlayFlag = false;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("FireBall");
    if (Engine::GameObject* hand = EffectHandLeft.Get()) hand->SetActive(true);
    StartRoutine(Reopen());
}

Engine::Routine Sp_fireBAttack::Reopen() {
    // Real time, so a slowed game clock does not stretch the wait.
    co_await Engine::WaitRealSeconds(Cooldown);
    PlayFlag = true;
}

void Sp_fireBAttack::SpawnLeftHandFireBallAttack() {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (pools && FireBall.Get()) {
        const Engine::Transform* hand = HeroPowers::Hand(*gameObject(), true);
        temp = pools->GetFromPool(FireBall.Get(), hand->position(), HeroPowers::AfterCamera());
        temp->SetActive(true);
    }
    // Outside the check above, so the hand effect goes out even when no fireball could be made.
    if (Engine::GameObject* hand = EffectHandLeft.Get()) hand->SetActive(false);
}

}  // namespace Game::Character::CharacterController
