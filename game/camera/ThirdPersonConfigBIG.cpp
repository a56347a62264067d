/*
 * Builds the camera's twelve named parameter sets from one template. MakeSet gives each parameter
 * its value and bounds and takes only the field of view, follow strength and pitch limits from a
 * Variant, so a change to another value there reaches every set.
 */
#include "game/camera/ThirdPersonConfigBIG.h"

namespace Game::Character::Config {

namespace {

// The defaults describe the normal camera, and an initializer with fewer values keeps the rest:
// Variant{40, 0} still has pitch limits of 80 and −80.
struct Variant {
    float fov = 60.0f;
    float followCoef = 1.0f;
    float pitchMax = 80.0f;
    float pitchMin = -80.0f;
};

ParamSet MakeSet(const Variant& v) {
    ParamSet s;
    s.Range("FOV", v.fov, 20, 100)
        .Range("Distance", 2, 0, 10)
        .Range("RotationSpeedX", 8, 0, 10)
        .Range("RotationSpeedY", 5, 0, 10)
        .Range("RotationYMax", v.pitchMax, 0, 80)
        .Range("RotationYMin", v.pitchMin, -80, 0)
        .Vector3("TargetOffset", {0, 0, 0})
        .Range("FollowCoef", v.followCoef, 0, 10)
        .Range("Spring", 0, 0, 1)
        .Range("DefaultYRotation", 0, -80, 80)
        .Range("AutoYRotation", 0, 0, 1)
        .Vector2("DeadZone", {0, 0})
        .Bool("Orthographic", false);
    return s;
}

}  // namespace

Config::Sets ThirdPersonConfigBIG::BuiltInSets() {
    const Variant normal;
    const Variant aim{40.0f, 0.0f};
    // A followCoef of 0 cancels the sideways swing, since UpdateFollow multiplies by it.
    const Variant noFollow{60.0f, 0.0f};
    // Pitch is held to 50 degrees either way instead of 80.
    const Variant nearWalls{60.0f, 0.0f, 50.0f, -50.0f};
    Sets sets;
    sets.emplace_back("Default", MakeSet(normal));
    sets.emplace_back("Crouch", MakeSet(normal));
    sets.emplace_back("Aim", MakeSet(aim));
    sets.emplace_back("Sprint", MakeSet(normal));
    sets.emplace_back("Ragdoll", MakeSet(normal));
    sets.emplace_back("MeleeAim", MakeSet(aim));
    sets.emplace_back("WallClimb", MakeSet(noFollow));
    sets.emplace_back("BigFoot", MakeSet(noFollow));
    sets.emplace_back("MechSpider", MakeSet(noFollow));
    sets.emplace_back("SuperFly", MakeSet(noFollow));
    sets.emplace_back("SuperFlySprint", MakeSet(noFollow));
    sets.emplace_back("SuperFlyNearWalls", MakeSet(nearWalls));
    return sets;
}

}  // namespace Game::Character::Config
