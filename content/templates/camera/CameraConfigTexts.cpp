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
}

}  // namespace Content
