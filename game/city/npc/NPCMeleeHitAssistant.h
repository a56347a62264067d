#pragma once
// On the melee states of a smart NPC's animator: one blow per state entry, of the move the animator's integer
// "Melee" held when the state began.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

class NPCMeleeHitAssistant : public Engine::StateMachineBehaviour {
public:
    Engine::Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Enemy
