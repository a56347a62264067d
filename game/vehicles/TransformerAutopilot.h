#pragma once
// The autopilot of a robot car: its "passenger" is the robot itself. Next to the hero it stops, takes the robot
// from the car's NPC robot template, stands it where the car is and hands the car over to it (the robot holds
// the transformer slot until it goes back to its pool), then returns itself to the pool. The robot's
// Transformer unfolds it out of the car and sends the car back to its pool.
#include "game/vehicles/Autopilot.h"

namespace Game::Vehicle {

class TransformerAutopilot : public Autopilot {
    ENGINE_COMPONENT(TransformerAutopilot)
public:
    Engine::Ref<Engine::GameObject> transformer;

    void DropPassangers() override;
    void DropedCopKillEvent() override { DriverWasKilled = true; }
    void ChangeDropedCopKillEvent() override;

private:
    static const void* TransformerSlotKey();
};

}  // namespace Game::Vehicle
