#pragma once
// The fire-eyes beams: the laser tracer's line from the weapon's muzzle, and a second one from the weapon's
// SecondMuzzle, both emptied LifeTime after a shot. It draws nothing for a weapon that is not a FireEyes.
#include "game/combat/weapons/LaserTracer.h"

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace Game::Weapons {

class FireEyesTracer : public LaserTracer {
    ENGINE_COMPONENT(FireEyesTracer)
public:
    // The second beam's pooled line, or none.
    Engine::Ref<Engine::LineRenderer> secondLaser;

    void ShootLaser() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Game::Weapons
