/*
 * Moves this object to the target's position each frame; rotation is untouched, and without a
 * target it stays put.
 */
#include "game/city/world/ParticleTrail.h"

namespace Game::World {

void ParticleTrail::LateUpdate() {
    if (Engine::Transform* target = Target.Get()) transform()->SetPosition(target->position());
}

}  // namespace Game::World
