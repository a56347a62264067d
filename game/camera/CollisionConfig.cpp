/*
 * Builds the camera collision's two parameter sets by separate calls, so changing a value in one
 * leaves the other as it was.
 */
#include "game/camera/CollisionConfig.h"

namespace Game::Character::Config {

namespace {

ParamSet MakeSet() {
    ParamSet s;
    s.Range("MinDistance", 0.5f, 0, 10)
        .Range("ReturnSpeed", 0.4f, 0, 1)
        .Range("ClipSpeed", 0.05f, 0, 1)
        .String("IgnoreCollisionTag", "Player")
        .String("TransparentCollisionTag", "CameraTransparent")
        .Range("TargetSphereRadius", 0.5f, 0, 1)
        .Range("RaycastTolerance", 0.5f, 0, 1)
        .Range("TargetClipSpeed", 0.1f, 0, 1)
        .Range("ReturnTargetSpeed", 0.1f, 0, 1)
        .Range("SphereCastRadius", 0.1f, 0, 1)
        .Range("SphereCastTolerance", 0.5f, 0, 1)
        .Selection("CollisionAlgorithm", 0, {"Simple", "Spherical", "Volumetric"})
        .Vector2("ConeRadius", {0.5f, 1.0f})
        .Range("ConeSegments", 3, 3, 10)
        .Range("HeadOffset", 1.6f, 0, 10)
        .Range("NearClipPlane", 0.01f, 0, 1);
    return s;
}

}  // namespace

Config::Sets CollisionConfig::BuiltInSets() {
    Sets sets;
    // "Default" goes in first because Config treats the first set as the reference: its names fill
    // gaps in sets a text adds to, and blending walks its names only.
    sets.emplace_back("Default", MakeSet());
    sets.emplace_back("Transformer", MakeSet());
    return sets;
}

}  // namespace Game::Character::Config
