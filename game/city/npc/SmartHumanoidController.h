#pragma once
// The combat controller of humanoid NPCs: its targets, its animation and weapon controllers and the arming of
// the return to quiet logic; it does not fight.
#include "game/city/npc/BaseControllerNPC.h"
#include "game/city/npc/SmartHumanoidAnimationController.h"
#include "game/city/npc/SmartHumanoidWeaponController.h"

#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Enemy {

class SmartHumanoidController : public BaseControllerNPC {
    ENGINE_COMPONENT(SmartHumanoidController)
public:
    // Accept every target that is not friendly, not only hostile ones.
    bool IsFCKingManiac = false;
    Engine::Ref<SmartHumanoidAnimationController> AnimationController;
    Engine::Ref<SmartHumanoidWeaponController> WeaponController;

    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> targets;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> secondaryTargets;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> FirstPriorityTargets;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> InSightTargets;
    bool backToDummyArmed = false;

    // Adds a target unless the controller is not initialised, the target is friendly to the NPC, is the NPC
    // itself or part of its body, or is listed already.
    void AddTarget(Game::Character::CharacterController::HitEntity* newTarget, bool toSecondary);
    // A non-friendly entity becomes a first-priority and in-sight target.
    void AddPersonalTarget(Game::Character::CharacterController::HitEntity* target);
    // Arms the return to the quiet controller (once per initialised controller).
    void InitBackToDummyLogic();

    void DeInit() override;

private:
    bool Accepts(Game::Character::CharacterController::HitEntity* target) const;
};

}  // namespace Game::Enemy
