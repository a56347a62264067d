#pragma once
// The dead camera's one parameter set.
#include "game/camera/Config.h"

namespace Game::Character::Config {

class DeadConfig : public Config {
    ENGINE_COMPONENT(DeadConfig)
public:
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
