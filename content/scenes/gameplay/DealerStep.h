#pragma once
// Where the car dealer's yard lies: a side of a park, inside its pavement, clear of the park's trees.
#include "content/city/CityLayout.h"

#include "engine/math/Vector3.h"

namespace Content {

struct DealerYard {
    bool found = false;
    City::Area area;    // the paved yard
    float yaw = 0.0f;   // the cars' heading: towards the road the yard opens on
};

// The yard of the default city nearest `near`; none found when no park has a clear side.
DealerYard FindDealerYard(const Engine::Vector3& near);

}  // namespace Content
