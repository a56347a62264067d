#pragma once
// The two-bone limb solver of the hero's hands on a handlebar: each limb names its upper arm, forearm and hand.
// Only the limb records exist so far; the solving comes with the hero's riding work.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class MyCustomIK : public Engine::Behaviour {
    ENGINE_COMPONENT(MyCustomIK)
public:
    struct Limb {
        std::string LimbName;
        Engine::Ref<Engine::Transform> upperArm;
        Engine::Ref<Engine::Transform> forearm;
        Engine::Ref<Engine::Transform> hand;
    };

    std::vector<Limb> Limbs;
};
