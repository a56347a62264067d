/*
 * Casts an upper and a lower ray and turns the pair of results into a wall or a wall top.
 * CheckWall keeps state between calls, so its answer also depends on the previous checks and their
 * time. A jump off the wall disables it until the delayed EnableSensors message arrives.
 */
#include "game/hero/ClimbingSensors.h"

#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Game::Character::CharacterController {

void ClimbingSensors::DeclareMessages(Engine::MessageTable& m) { m.Add("EnableSensors", &ClimbingSensors::EnableSensors); }

void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    const float now = Engine::Time::time();
    // After a long gap between checks the old wall must not feed the grace period below.
    if (now - lastCheckTime > 0.5f) prevHasWall = false;
    hasWall = false;
    shouldClimbToTop = false;
    if (disabled) {
        prevHasWall = false;
        return;
    }
    const Engine::Transform* along = playerTransform.Get() ? playerTransform.Get() : transform();
    const Engine::Vector3 forward = along->forward();
    auto ray = [&](const Engine::Ref<Engine::Transform>& from) {
        const Engine::Transform* start = from.Get();
        return start && Engine::Physics::Raycast(start->position(), forward, RaycastLength, HookLayerMask);
    };
    const bool top = ray(TopPoint);
    const bool bottom = ray(BottomPoint);
    shouldClimbToTop = bottom && !top;
    hasWall = top && bottom;
    // With maxNoWallTick at 10, ten missed checks still report a wall and the eleventh does not.
    if (!hasWall && prevHasWall) {
        // The grace counter runs across separate gaps; only running out resets it.
        if (timer < maxNoWallTick) {
            hasWall = true;
            ++timer;
        } else {
            prevHasWall = false;
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    Invoke("EnableSensors", disableTime);
}

}  // namespace Game::Character::CharacterController
