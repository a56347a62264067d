#pragma once
// Cars parked at authored spots: when the scene starts they are taken from the pools and left standing there.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Content::Vehicles {

class ParkedCars : public Engine::Behaviour {
    ENGINE_COMPONENT(ParkedCars)
public:
    struct Spot {
        Engine::Ref<Engine::GameObject> car;  // the car's template
        Engine::Vector3 position;
        float heading = 0.0f;  // degrees about the vertical
    };

    std::vector<Spot> Spots;
    // The cars taken for the spots, in spot order.
    std::vector<Engine::Ref<Engine::GameObject>> spawned;

    void Start() override;
};

}  // namespace Content::Vehicles
