#pragma once
// The vehicle camera's parameter sets: "Default", "Bike", "Tank" and "Helicopter", built alike (the shipped
// text tunes them per kind of vehicle).
#include "game/camera/Config.h"

namespace Game::Character::Config {

class CarConfig : public Config {
    ENGINE_COMPONENT(CarConfig)
public:
    // One chase camera set with the built-in values; the fly camera's sets have no "DefaultYRotation".
    static ParamSet ChaseSet(bool withDefaultYRotation);
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
