#include "game/city/npc/BaseNPC.h"

#include "game/city/npc/SmartHumanoidController.h"

#include "engine/core/Error.h"

#include <string>

namespace Game::Enemy {

namespace {
const char* KindName(BaseNPC::NPCControllerType type) {
    switch (type) {
        case BaseNPC::NPCControllerType::None: return "None";
        case BaseNPC::NPCControllerType::Simple: return "Simple";
        case BaseNPC::NPCControllerType::Smart: return "Smart";
        case BaseNPC::NPCControllerType::Pedestrian: return "Pedestrian";
    }
    return "?";
}
}  // namespace

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller) {
    if (newControllerType != currentControllerType_) {
        BaseControllerNPC* linked = nullptr;
        for (const auto& link : Controllers) {
            if (link.ControllerType == newControllerType && link.Controller.Get()) linked = link.Controller.Get();
        }
        if (!linked) {
            throw Engine::Error(std::string("Controller type '") + KindName(newControllerType) + "' for NPC '" +
                                name() + "' not assigned!");
        }
        if (BaseControllerNPC* current = currentNpcController_.Get()) current->DeInit();
        linked->Init(this);
        currentNpcController_ = linked;
        currentControllerType_ = newControllerType;
    }
    controller = currentNpcController_.Get();
    return controller;
}

void BaseNPC::OnAlarm(HitEntity* disturber) {
    if (!disturber) return;
    bool linked = false;
    for (const auto& link : Controllers) linked = linked || (link.ControllerType == NPCControllerType::Smart && link.Controller.Get());
    if (!linked) return;
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(ChangeController(NPCControllerType::Smart)))
        smart->AddTarget(disturber, false);
}

void BaseNPC::SetRiding(bool riding) {
    for (const auto& collider : SpecificNpcLinks.ModelColliders)
        if (Engine::Collider* c = collider.Get()) c->SetIsTrigger(riding);
    if (Engine::RigidBody* body = NPCRigidbody.Get()) body->SetIsKinematic(riding);
}

}  // namespace Game::Enemy
