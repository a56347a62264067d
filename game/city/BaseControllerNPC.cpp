/*
 * Ties a controller to its NPC; DeInit drops the link and the initialised flag together.
 */
#include "game/city/BaseControllerNPC.h"

#include "game/city/BaseNPC.h"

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
