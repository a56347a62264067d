#pragma once
// Base of the NPC controllers. Only what the foundation uses exists so far; completed with the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class BaseNPC;

class BaseControllerNPC : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseControllerNPC)
public:
    Engine::Ref<BaseNPC> CurrentControlledNpc;
    bool IsInited() const { return isInited_; }

    virtual void Init(BaseNPC* npc);
    virtual void DeInit();

private:
    bool isInited_ = false;
};

}  // namespace Game::Enemy
