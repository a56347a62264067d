#include "game/camera/VehicleCameraMode.h"

#include "game/camera/CarConfig.h"
#include "game/camera/Math.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Game::Character::Modes {

Config::Config* VehicleCameraMode::FindStore() { return GetComponent<Config::CarConfig>(); }

float VehicleCameraMode::HomePitch() const { return -Param("DefaultYRotation") * Engine::Mathf::Deg2Rad; }

void VehicleCameraMode::UpdateTargetVelocity() {
    const float dt = Engine::Time::deltaTime();
    if (dt > 0.0f) MeasureVelocity(Target->position(), dt);
}

void VehicleCameraMode::FollowTarget(float dt) {
    UpdateTargetDummy();
    UpdateTargetVelocity();
    const Engine::Vector3 position = Target->position();
    if (DeadZoneIsZero()) {
        targetPos = Utils::Math::SmoothDamp(lastTargetPos, position, springVelocity, Param("Spring"), Utils::Math::Unbounded, dt);
        lastTargetPos = targetPos;
        return;
    }
    // The follow point lags inside the zone, but the speed is the target's own: measured from its last place,
    // not from where the zone began.
    lastTargetPos = position;
    PullIntoDeadZone(targetFilter.value(), dt);
}

}  // namespace Game::Character::Modes
