#pragma once
// The NPC root component and its controller switching. Only what the foundation uses exists so far; completed
// with the city subsystem (which takes controller copies from the pools).
#include "game/city/BaseControllerNPC.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Enemy {

class BaseNPC : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseNPC)
public:
    enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Engine::Ref<BaseControllerNPC> Controller;
    };

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;

    NPCControllerType CurrentControllerType() const { return currentControllerType_; }
    BaseControllerNPC* CurrentController() const { return currentNpcController_.Get(); }

    // Switches to the controller linked to that kind and answers it; raises "Controller type '<kind>' for NPC
    // '<name>' not assigned!" when none is linked.
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);
    BaseControllerNPC* ChangeController(NPCControllerType newControllerType) {
        BaseControllerNPC* controller = nullptr;
        return ChangeController(newControllerType, controller);
    }

private:
    NPCControllerType currentControllerType_ = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController_;
};

}  // namespace Game::Enemy
