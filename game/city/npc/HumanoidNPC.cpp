/*
 * Passes the smash on only when the running controller is a SmartHumanoidController; the cast
 * yields null for another type or none, and nothing happens.
 */
#include "game/city/npc/HumanoidNPC.h"

#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"

namespace Game::Enemy {

void HumanoidNPC::Smash() {
    auto* smart = dynamic_cast<SmartHumanoidController*>(CurrentController());
    SmartHumanoidAnimationController* animation = smart ? smart->AnimationController.Get() : nullptr;
    Engine::GameObject* const spared[] = {gameObject()};
    if (animation) animation->Smash(StatusNpc.Get(), spared);
}

}  // namespace Game::Enemy
