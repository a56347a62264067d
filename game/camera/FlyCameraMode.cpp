/*
 * Adapts the chase camera to flight: the pitch comes from the filtered velocity, and the follow
 * point is either copied from the target in GameUpdate or smoothed in FollowTarget, as "Spring"
 * and the dead zone decide.
 */
#include "game/camera/FlyCameraMode.h"

#include "game/camera/FlyConfig.h"
#include "game/camera/Math.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::Modes {

Config::Config* FlyCameraMode::FindStore() { return GetComponent<Config::FlyConfig>(); }

void FlyCameraMode::Init() {
    ChaseCameraMode::Init();
    if (Config::Config* store = config.Get()) store->LoadDefault();
}

float FlyCameraMode::HomePitch() const {
    const float e = Engine::Quaternion::LookRotation(velocityFilter.value()).eulerAngles().x;
    // Looking 30 degrees up gives an Euler x of 330, so the result is -330 degrees in radians, the
    // same direction as +30.
    return -e * Engine::Mathf::Deg2Rad;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    const Engine::Transform* target = Target.Get();
    if (!config.Get() || !target) return;
    if (Param("Spring") <= 0.0f && DeadZoneIsZero()) targetPos = target->position();
    const float dt = Engine::Time::deltaTime();
    // A frame in which no time passes yields no velocity, so it is left out.
    if (dt > 0.0f) MeasureVelocity(targetPos, dt);
}

void FlyCameraMode::FollowTarget(float dt) {
    if (DeadZoneIsZero())
        targetPos = Utils::Math::SmoothDamp(targetPos, targetFilter.value(), springVelocity, Param("Spring"), Utils::Math::Unbounded, dt);
    else
        PullIntoDeadZone(targetFilter.value(), dt);
}

}  // namespace Game::Character::Modes
