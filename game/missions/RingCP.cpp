/*
 * Passes this ring's transform to the fly mission manager when a collider tagged Player enters.
 */
#include "game/missions/RingCP.h"

#include "game/missions/FlyMissionManager.h"

#include "engine/physics/Collider.h"

namespace Game::Missions {

void RingCP::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag("Player") && fmm) fmm->ringCollided(transform());
}

}  // namespace Game::Missions
