/*
 * Builds the single set "Default", which holds just the "Orthographic" flag, switched off.
 */
#include "game/camera/EmptyConfig.h"

namespace Game::Character::Config {

Config::Sets EmptyConfig::BuiltInSets() {
    ParamSet s;
    s.Bool("Orthographic", false);
    Sets sets;
    sets.emplace_back("Default", std::move(s));
    return sets;
}

}  // namespace Game::Character::Config
