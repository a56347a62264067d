#pragma once
// The AI driver of police cars, robot cars and racers. Only the passenger drop that a dead driver asks for
// exists so far (nobody rides with it yet); the driving, the chase and the race come with the autopilot's work.
#include "engine/core/Behaviour.h"

namespace Game::Vehicle {

class Autopilot : public Engine::Behaviour {
    ENGINE_COMPONENT(Autopilot)
public:
    // Lets the passengers out.
    void DropPassangers() {}
};

}  // namespace Game::Vehicle
