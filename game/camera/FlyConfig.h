#pragma once
// The fly camera's parameter sets, "Default" and "Glide": the vehicle camera's values without
// "DefaultYRotation" (the fly camera's pitch follows the motion). The fly camera rebuilds them from these and
// the text on every activation.
#include "game/camera/Config.h"

namespace Game::Character::Config {

class FlyConfig : public Config {
    ENGINE_COMPONENT(FlyConfig)
public:
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
