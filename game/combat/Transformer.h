#pragma once
// The robot-car form of a transformer hero. Only its form switch exists so far; completed with the combat
// subsystem.
#include "engine/core/Behaviour.h"

enum class TransformerForm { Robot = 0, Car = 1 };

class Transformer : public Engine::Behaviour {
    ENGINE_COMPONENT(Transformer)
public:
    TransformerForm currentForm = TransformerForm::Robot;

    void Init(TransformerForm form) { currentForm = form; }
    void DeInit() {}
    // Turns a car-form hero back into the robot at once.
    void ResetToRobotForm() { currentForm = TransformerForm::Robot; }
};
