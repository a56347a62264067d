/*
 * Builds four named parameter sets from one recipe, so they start out different only in name.
 */
#include "game/camera/CarConfig.h"

namespace Game::Character::Config {

ParamSet CarConfig::ChaseSet(bool withDefaultYRotation) {
    ParamSet s;
    // Each Range gives the starting value, then the lowest and the highest: FOV starts at 60
    // within 20 to 100.
    s.Range("FOV", 60, 20, 100)
        .Range("Distance", 2, 0, 10)
        .Range("RotationSpeedX", 8, 0, 10)
        .Range("RotationSpeedY", 5, 0, 10)
        .Range("RotationYMax", 80, 0, 80)
        .Range("RotationYMin", -80, -80, 0)
        .Vector3("TargetOffset", {0, 0, 0})
        .Range("FollowCoef", 1, 0, 10)
        .Range("Spring", 0, 0, 1);
    // Optional, so a caller can build the same set without this one parameter; the built-in sets
    // include it.
    if (withDefaultYRotation) s.Range("DefaultYRotation", 0, -80, 80);
    s.Range("AutoYRotation", 0, 0, 1)
        .Vector2("DeadZone", {0, 0})
        .Range("WhenRotateSpeed", 20, 0, 300)
        .Range("SpeedRollback", 0.03f, 0.001f, 1)
        .Range("AutoResetTimeout", 1, 0, 360)
        .Range("AutoTurnMinSpeed", 5, 0.1f, 720)
        .Range("AutoTurnMaxSpeed", 180, 1, 720)
        .Range("AutoTurnAcceleration", 1.1f, 1, 10)
        .Bool("AutoReset", true)
        .Bool("Orthographic", false);
    return s;
}

Config::Sets CarConfig::BuiltInSets() {
    Sets sets;
    for (const char* name : {"Default", "Bike", "Tank", "Helicopter"}) sets.emplace_back(name, ChaseSet(true));
    return sets;
}

}  // namespace Game::Character::Config
