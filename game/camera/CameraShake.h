#pragma once
// CameraShake: a scene script that jitters its object on the x-y plane (at depth −10) for a while and puts it
// back where it stood.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Game::Character {

class CameraShake : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraShake)
public:
    // Once a frame for `duration` seconds: local position (random ±1 × magnitude, random ±1 × magnitude, −10);
    // then the starting local position again. Start it with StartRoutine.
    Engine::Routine Shake(float duration, float magnitude);
};

}  // namespace Game::Character
