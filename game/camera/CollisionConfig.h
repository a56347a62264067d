#pragma once
// The camera collision's parameter sets, "Default" and "Transformer" (equal as built).
#include "game/camera/Config.h"

namespace Game::Character::Config {

class CollisionConfig : public Config {
    ENGINE_COMPONENT(CollisionConfig)
public:
    static Sets BuiltInSets();
    void LoadDefault() override { LoadFrom(BuiltInSets()); }
};

}  // namespace Game::Character::Config
