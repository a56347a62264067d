#pragma once
// The component of a robot car of the traffic: names the NPC robot that comes out of it. Only its presence is
// asked so far (a robot car cannot be entered); its set-up comes with the robot-car transformer.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarTransformer : public Engine::Behaviour {
    ENGINE_COMPONENT(CarTransformer)
public:
    Engine::Ref<Engine::GameObject> NPCRobotPrefab;
};
