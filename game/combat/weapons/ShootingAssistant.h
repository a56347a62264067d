#pragma once
// Sits on the shooting states of the hero's animator and gives the weapon controller its cue: the shooting
// animation runs at the weapon's rate of fire, and while Fire is held every update after the first 9 % of the
// state triggers the recorded attack; the gun's cooldown turns that into one shot per AttackDelay.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {

class WeaponController;

class ShootingAssistant : public Engine::StateMachineBehaviour {
public:
    static constexpr float TriggerNormalizedTime = 0.09f;

    bool flyMode = false;
    Engine::Ref<WeaponController> weaponController;
    bool shooted = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Weapons
