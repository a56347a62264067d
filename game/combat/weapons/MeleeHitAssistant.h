#pragma once
// Sits on the animator states of melee moves: on the first update after the state is entered it hands the
// move (the animator's integer "Melee" at entry) to the weapon controller.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {

class WeaponController;

class MeleeHitAssistant : public Engine::StateMachineBehaviour {
public:
    Engine::Ref<WeaponController> weaponController;
    // 0 until the move of the current entry was sent, then 1.
    int previousInteger = 0;
    int meleeAttackState = 0;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void WeaponControllerInitialize(Engine::Animator& animator);
};

}  // namespace Game::Weapons
