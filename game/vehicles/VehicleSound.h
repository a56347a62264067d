#pragma once
// A vehicle's sound set: the engine clips (one per gear, from gear 0) and the gear-shift clip. The car
// controller copies the driven model's clips into it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Game::Vehicle {

class VehicleSound : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleSound)
public:
    std::shared_ptr<Engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<Engine::AudioClip>> EngineSounds;
};

}  // namespace Game::Vehicle
