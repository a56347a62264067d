/*
 * Binds a controller to the NPC it steers and releases it again, handing its animator controller
 * asset to the NPC's animator when both animators are there.
 */
#include "game/city/npc/BaseControllerNPC.h"

#include "game/city/npc/BaseNPC.h"

namespace Game::Enemy {

void BaseControllerNPC::Init(BaseNPC* npc) {
    CurrentControlledNpc = npc;
    isInited_ = true;
    const Engine::Animator* source = AnimatorWithController.Get();
    Engine::Animator* target = npc ? npc->NPCAnimator.Get() : nullptr;
    if (source && target) target->SetRuntimeAnimatorController(source->runtimeAnimatorController());
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited_ = false;
}

}  // namespace Game::Enemy
