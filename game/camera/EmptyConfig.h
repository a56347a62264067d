#pragma once
// The empty camera's one parameter set.
#include "game/camera/Config.h"

namespace Game::Character::Config {

class EmptyConfig : public Config {
    ENGINE_COMPONENT(EmptyConfig)
public:
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
