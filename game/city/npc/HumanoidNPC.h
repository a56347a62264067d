#pragma once
// The root of a humanoid NPC: a BaseNPC that can set off the smash of its smart controller.
#include "game/city/npc/BaseNPC.h"

namespace Game::Enemy {

class HumanoidNPC : public BaseNPC {
    ENGINE_COMPONENT(HumanoidNPC)
public:
    // Animation event: with the smart controller running, its animation controller sets off the smash with the
    // NPC's status as owner and the NPC itself spared; with any other controller nothing happens.
    void Smash();
};

}  // namespace Game::Enemy
