#pragma once
// Base of the NPC controllers: pooled components an NPC runs one at a time (parented under it while they run).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class BaseNPC;

class BaseControllerNPC : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseControllerNPC)
public:
    // Its animator controller asset is given to the NPC's animator at Init.
    Engine::Ref<Engine::Animator> AnimatorWithController;
    Engine::Ref<BaseNPC> CurrentControlledNpc;
    bool IsInited() const { return isInited_; }

    // Subclasses call these first (Init) or last (DeInit).
    virtual void Init(BaseNPC* npc);
    virtual void DeInit();

private:
    bool isInited_ = false;
};

}  // namespace Game::Enemy
