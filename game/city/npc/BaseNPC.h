#pragma once
// The NPC root component: its model, body, water sensor and status, and its controller switching. Only what
// the foundation and the vehicles' drivers use exists so far; completed with the city subsystem (which takes
// controller copies from the pools).
#include "game/city/npc/BaseControllerNPC.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <vector>

class BaseStatusNPC;
class HitEntity;
class WaterSensor;

namespace Game::Enemy {

class BaseNPC : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseNPC)
public:
    enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Engine::Ref<BaseControllerNPC> Controller;
    };

    struct NPCLinks {
        // The model's colliders (made triggers while the NPC rides in a vehicle).
        std::vector<Engine::Ref<Engine::Collider>> ModelColliders;
    };

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Engine::Ref<Engine::GameObject> RootModel;
    Engine::Ref<::WaterSensor> WaterSensor;
    NPCLinks SpecificNpcLinks;
    Engine::Ref<Engine::RigidBody> NPCRigidbody;
    Engine::Ref<::BaseStatusNPC> StatusNpc;

    NPCControllerType CurrentControllerType() const { return currentControllerType_; }
    BaseControllerNPC* CurrentController() const { return currentNpcController_.Get(); }

    // Switches to the controller linked to that kind and answers it; raises "Controller type '<kind>' for NPC
    // '<name>' not assigned!" when none is linked.
    virtual BaseControllerNPC* ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller);
    BaseControllerNPC* ChangeController(NPCControllerType newControllerType) {
        BaseControllerNPC* controller = nullptr;
        return ChangeController(newControllerType, controller);
    }

    // Alarmed by a disturber: the smart controller (when linked) takes over and targets him.
    virtual void OnAlarm(HitEntity* disturber);
    // Colliders of the model as triggers and the body kinematic (riding along), or both back.
    void SetRiding(bool riding);

private:
    NPCControllerType currentControllerType_ = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController_;
};

}  // namespace Game::Enemy
