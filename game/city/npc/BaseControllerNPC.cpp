#include "game/city/npc/BaseControllerNPC.h"

#include "game/city/npc/BaseNPC.h"

namespace Game::Enemy {

void BaseControllerNPC::Init(BaseNPC* npc) {
    CurrentControlledNpc = npc;
    isInited_ = true;
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited_ = false;
}

}  // namespace Game::Enemy
