#pragma once
// Orders ray-cast hits by distance: sorting with it puts the nearest hit first.
#include "engine/physics/RaycastHit.h"

namespace Game::Weapons {

class RayHitComparer {
public:
    virtual ~RayHitComparer() = default;
    // Negative, 0 or positive as a is nearer than, as near as, or farther than b.
    virtual int Compare(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const {
        return a.distance() < b.distance() ? -1 : (a.distance() > b.distance() ? 1 : 0);
    }
    // For standard sorts.
    bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const { return Compare(a, b) < 0; }
};

}  // namespace Game::Weapons
