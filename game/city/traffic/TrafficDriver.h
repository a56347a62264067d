#pragma once
// The traffic AI of a vehicle driven by the city. Only the hand-over of a vehicle's removal exists so far; the
// driving itself comes with the traffic work.
#include "engine/core/Behaviour.h"

namespace Game::Traffic {

class TrafficDriver : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficDriver)
public:
    // The driven vehicle goes back to its pool (the traffic manager's out-of-range removal).
    void DestroyVehicle();
};

}  // namespace Game::Traffic
