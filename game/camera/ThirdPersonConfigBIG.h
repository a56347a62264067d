#pragma once
// The third-person camera's parameter sets: "Default" and eleven variants for the hero's movement states.
#include "game/camera/Config.h"

namespace Game::Character::Config {

class ThirdPersonConfigBIG : public Config {
    ENGINE_COMPONENT(ThirdPersonConfigBIG)
public:
    // The built-in sets, in order.
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
