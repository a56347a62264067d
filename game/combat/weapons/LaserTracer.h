#pragma once
// The beam of a laser gun: after every shot of the gun on the same object it draws a jagged line from the
// muzzle to the shot's end point, kinked every SegmentLength with a small random offset, and empties it
// LifeTime later. The pooled line is kept for the next shot and handed back when the tracer is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace Game::Weapons {

class RangedWeapon;
class Weapon;

class LaserTracer : public Engine::Behaviour {
    ENGINE_COMPONENT(LaserTracer)
public:
    // Length of a shot that recorded no end point.
    static constexpr float DefaultLength = 100.0f;

    // The pooled line template.
    Engine::Ref<Engine::LineRenderer> LaserPrefab;
    // Distance between the kinks; 0 or less draws a straight line.
    float SegmentLength = 5.0f;
    // Largest sideways and vertical offset of a kink.
    float LaserScatter = 0.2f;
    // Seconds a line stays visible.
    float LifeTime = 0.5f;
    Engine::Ref<RangedWeapon> currentRangedWeapon;
    Engine::Ref<Engine::LineRenderer> currentLaser;
    float lastLaserTime = 0.0f;

    // Handler of the gun's after-attack event.
    void AttackEvent(Weapon* weapon);
    // Draws the line when the tracer is active and enabled.
    virtual void ShootLaser();
    // Builds the line from the muzzle, taking one from the pool into LaserRenderer when it holds none.
    void LineFromMuzzle(const Engine::Transform* currMuzzle, Engine::Ref<Engine::LineRenderer>& LaserRenderer);

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Vector3> points_;
};

}  // namespace Game::Weapons
