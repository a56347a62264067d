/*
 * Starts "Default" and "Glide" from the same values, both taken from CarConfig::ChaseSet(false).
 */
#include "game/camera/FlyConfig.h"

#include "game/camera/CarConfig.h"

namespace Game::Character::Config {

Config::Sets FlyConfig::BuiltInSets() {
    Sets sets;
    for (const char* name : {"Default", "Glide"}) sets.emplace_back(name, CarConfig::ChaseSet(false));
    return sets;
}

}  // namespace Game::Character::Config
