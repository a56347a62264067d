#pragma once
// A pooled object that may stay out of its pool when asked back (mission enemies): the pool manager asks every
// one on the object before it takes the object back.
namespace Game::GlobalComponent {

class IPoolReturnGuard {
public:
    virtual ~IPoolReturnGuard() = default;
    // True keeps the object out of the pool. `missionInProgress` is the pool manager's zone-mission switch,
    // `forceDie` the caller's demand that the object go back whatever it is.
    virtual bool StaysOutOfPool(bool missionInProgress, bool forceDie) = 0;
};

}  // namespace Game::GlobalComponent
