#pragma once
// The parked roadside cars. Only the removal of a taken car exists so far; the slots and their cars come with
// the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

class RoadSideMainManager2 : public Engine::Behaviour {
    ENGINE_COMPONENT(RoadSideMainManager2)
public:
    // The parked cars, one per roadside slot.
    std::vector<Engine::Ref<Engine::GameObject>> parked;

    // The slot that holds this vehicle object is emptied; nothing when no slot holds it.
    void removeThisVehicle(Engine::GameObject* vehicleObject) {
        auto it = std::find(parked.begin(), parked.end(), vehicleObject);
        if (it != parked.end()) *it = nullptr;
    }
};
