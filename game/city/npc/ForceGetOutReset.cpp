/*
 * Clears "ForceGet" once per entry into the state machine: entry drops the latch, and the first
 * update past 0.9 of the clip sets it.
 */
#include "game/city/npc/ForceGetOutReset.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Game::Enemy {

void ForceGetOutReset::OnStateMachineEnter(Engine::Animator&, int) { reseted = false; }

void ForceGetOutReset::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (reseted || stateInfo.normalizedTime <= ResetNormalizedTime) return;
    animator.SetBool("ForceGet", false);
    reseted = true;
}

}  // namespace Game::Enemy
