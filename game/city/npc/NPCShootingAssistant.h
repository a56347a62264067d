#pragma once
// On the shooting states of a smart NPC's animator: the shooting clip runs at the gun's rate and each update
// after the first 9 % of the state asks the weapon layer for a shot; the gun's cooldown and magazine decide
// whether one leaves the muzzle.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

// The weapon layer of the smart controller the animator's NPC runs now; null under any other controller.
SmartHumanoidWeaponController* RunningWeaponLayer(Engine::Animator& animator);

class NPCShootingAssistant : public Engine::StateMachineBehaviour {
public:
    static constexpr float TriggerNormalizedTime = 0.09f;

    Engine::Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Enemy
