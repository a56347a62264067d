/*
 * Builds the "Default" set whose names DeadCameraMode looks up by string, so a key renamed here
 * must be renamed there too.
 */
#include "game/camera/DeadConfig.h"

namespace Game::Character::Config {

Config::Sets DeadConfig::BuiltInSets() {
    ParamSet s;
    s.Range("FOV", 60, 20, 100)
        .Range("Distance", 2, 0, 10)
        .Range("RotationSpeed", 0.5f, -10, 10)
        .Range("Angle", 50, 0, 80)
        .Vector3("TargetOffset", {0, 0, 0})
        .Bool("Collision", true)
        .Bool("Orthographic", false);
    Sets sets;
    sets.emplace_back("Default", std::move(s));
    return sets;
}

}  // namespace Game::Character::Config
