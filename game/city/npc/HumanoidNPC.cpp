#include "game/city/npc/HumanoidNPC.h"

#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"

namespace Game::Enemy {

void HumanoidNPC::Smash() {
    auto* smart = dynamic_cast<SmartHumanoidController*>(CurrentController());
    SmartHumanoidAnimationController* animation = smart ? smart->AnimationController.Get() : nullptr;
    if (animation) animation->SmashExplosionStart(StatusNpc.Get(), gameObject());
}

}  // namespace Game::Enemy
