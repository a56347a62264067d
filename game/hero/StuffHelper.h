#pragma once
// The outfit rig of a hero model. Only the default-clothes list and the arm bones exist so far; the slots and
// the accessory anchors come with the hero's body helpers.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Items {
class GameItem;
}

class StuffHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(StuffHelper)
public:
    // Shown in slots that hold no item.
    std::vector<Engine::Ref<Game::Items::GameItem>> DefaultClotheses;
    Engine::Ref<Engine::Transform> RightUpperArm;
    Engine::Ref<Engine::Transform> RightForeArm;
    Engine::Ref<Engine::Transform> RightHand;
    Engine::Ref<Engine::Transform> LeftUpperArm;
    Engine::Ref<Engine::Transform> LeftForeArm;
    Engine::Ref<Engine::Transform> LeftHand;
};
