#pragma once
// The marker on each street-light pole, and what the street-light job reads of one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class RigidBody;
class Transform;
}

namespace LightPolesJob {

class LightPoleSingle : public Engine::Behaviour {
    ENGINE_COMPONENT(LightPoleSingle)
public:
    struct Data {
        Engine::Ref<Engine::Transform> poleTransform;
    };

    // Not read.
    Engine::Ref<Engine::RigidBody> rBody;
};

}  // namespace LightPolesJob
