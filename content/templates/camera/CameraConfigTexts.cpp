#include "content/templates/camera/CameraConfigTexts.h"

#include "game/camera/Config.h"

#include <string_view>

namespace Content {

namespace {

using Game::Character::Config::Config;

void TuneThirdPerson(Config& c) {
    for (const auto& [set, params] : c.Params) {
        (void)params;
        c.SetVector3(set, "TargetOffset", 0.0f, 1.5f, 0.0f);
        c.SetFloat(set, "Distance", 3.5f);
        c.SetFloat(set, "DefaultYRotation", 10.0f);
        c.SetFloat(set, "AutoYRotation", 0.1f);
    }
    for (const char* aim : {"Aim", "MeleeAim"}) {
        c.SetVector3(aim, "TargetOffset", 0.6f, 1.55f, 0.0f);  // over the right shoulder
        c.SetFloat(aim, "Distance", 2.2f);
    }
    c.SetVector3("Crouch", "TargetOffset", 0.0f, 1.0f, 0.0f);
    c.SetFloat("Sprint", "Distance", 4.0f);
    c.SetFloat("Sprint", "FOV", 65.0f);
    c.SetVector3("Ragdoll", "TargetOffset", 0.0f, 0.5f, 0.0f);
    c.SetFloat("Ragdoll", "Distance", 4.0f);
    c.SetFloat("WallClimb", "Distance", 4.5f);
    c.SetFloat("WallClimb", "DefaultYRotation", 0.0f);
    for (const char* big : {"BigFoot", "MechSpider"}) {
        c.SetVector3(big, "TargetOffset", 0.0f, 3.0f, 0.0f);
        c.SetFloat(big, "Distance", 7.0f);
    }
    c.SetFloat("SuperFly", "Distance", 5.0f);
    c.SetFloat("SuperFly", "FOV", 65.0f);
    c.SetFloat("SuperFlySprint", "Distance", 5.5f);
    c.SetFloat("SuperFlySprint", "FOV", 72.0f);
    c.SetFloat("SuperFlyNearWalls", "Distance", 4.0f);
}

// The look-at point over the roof; the longer the vehicle, the farther back and the higher the view. The
// pull-back with speed is half the built-in one, so a car at full speed is not lost in the distance.
void TuneCar(Config& c) {
    struct Kind {
        const char* set;
        float distance, height, pitch;
    } kinds[] = {{"Default", 5.5f, 1.2f, 10.0f}, {"Bike", 3.8f, 1.3f, 8.0f}, {"Tank", 8.0f, 2.2f, 14.0f},
                 {"Helicopter", 10.0f, 2.0f, 16.0f}};
    for (const Kind& k : kinds) {
        c.SetFloat(k.set, "Distance", k.distance);
        c.SetVector3(k.set, "TargetOffset", 0.0f, k.height, 0.0f);
        c.SetFloat(k.set, "DefaultYRotation", k.pitch);
        c.SetFloat(k.set, "SpeedRollback", 0.015f);
    }
    c.SetFloat("Helicopter", "FOV", 65.0f);
}

// Flying off the rope and gliding: a little farther back and wider than on foot.
void TuneFly(Config& c) {
    c.SetFloat("Default", "Distance", 4.0f);
    c.SetVector3("Default", "TargetOffset", 0.0f, 1.2f, 0.0f);
    c.SetFloat("Default", "FOV", 65.0f);
    c.SetFloat("Glide", "Distance", 4.5f);
    c.SetVector3("Glide", "TargetOffset", 0.0f, 1.0f, 0.0f);
    c.SetFloat("Glide", "FOV", 70.0f);
}

void TuneDead(Config& c) {
    c.SetVector3("Default", "TargetOffset", 0.0f, 0.3f, 0.0f);
    c.SetFloat("Default", "Distance", 4.0f);
    c.SetFloat("Default", "Angle", 40.0f);
}

}  // namespace

void CameraConfigTexts::Tune(Config& store) {
    const std::string_view kind = store.typeName();
    if (kind == "ThirdPersonConfigBIG") TuneThirdPerson(store);
    else if (kind == "DeadConfig") TuneDead(store);
    else if (kind == "CarConfig") TuneCar(store);
    else if (kind == "FlyConfig") TuneFly(store);
}

}  // namespace Content
